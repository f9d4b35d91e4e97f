/*
 * Takes the place of the dialogs of a file operation, without showing any. A test sets `goes_on`
 * and `cancelled` to steer the operation, and afterwards reads what was reported from the other
 * fields. Confirmations are always answered with yes.
 */
#pragma once

#include "shell/engine/file_op_dialogs.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

/// Goes on after an error or stops, as told, and cancels when told to.
class ScriptedDialogs : public shell::FileOpDialogs {
public:
    class Progress : public shell::CProgress {
    public:
        explicit Progress(const bool& cancelled) : cancelled_(cancelled) {}
        bool Create(std::int64_t, shell::ProgressBars) override { return true; }
        // Gives the same answer as `Pump`, so a cancel is seen at whichever of the two is called
        // next.
        bool SetValue(shell::ProgressId, std::int64_t, std::int64_t) override { return cancelled_; }
        void SetText(shell::ProgressId, std::u16string_view) override {}
        bool Pump() override { return cancelled_; }
        bool Close() override { return true; }
        bool HasTwoBars() const override { return true; }

    private:
        // A reference, not a copy: setting `cancelled` while an operation runs takes effect on
        // progress that is already open. The `ScriptedDialogs` must therefore outlive it.
        const bool& cancelled_;
    };

    std::unique_ptr<shell::CProgress> OpenProgress(std::int64_t, shell::ProgressBars) override
    {
        has_shown_progress = true;
        return std::make_unique<Progress>(cancelled);
    }
    shell::PromptReply Confirm(shell::FileOpPrompt& prompt, const shell::FileOpConfirm&) override
    {
        // Clears whatever the caller left in the answer, so that only the returned reply counts.
        prompt.answer = {};
        return shell::PromptReply::Yes;
    }
    bool ConfirmRomOverwrite(std::u16string_view) override { return true; }
    // Each error adds one entry to both `explanations` and `failures`, so equal indexes speak of
    // the same error. The path is copied into a string that the list owns.
    bool ReportError(const shell::FileError& error) override
    {
        ++errors;
        explanations.push_back(error.explanation);
        failures.push_back({std::u16string(error.path), error.error});
        return goes_on;
    }
    void Inform(int, std::u16string_view text) override { informed.emplace_back(text); }

    bool goes_on = true;
    bool cancelled = false;
    bool has_shown_progress = false;
    int errors = 0;
    std::vector<std::u16string> explanations;
    std::vector<std::pair<std::u16string, ErrorCode>> failures;
    std::vector<std::u16string> informed;
};

} // namespace orvane::test
