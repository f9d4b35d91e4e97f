/*
 * Decides whether a delete or an overwrite may go ahead, and asks the user only where the settings
 * leave something open. Confirm first turns the settings into a set of bits that need no question;
 * if they cover the prompt's kind, no dialog appears. Otherwise the outcome of the dialog travels
 * back in the reply and in the prompt itself, through its kind and its answer.
 */
#include "shell/dialogs/prompt_ui.h"

#include "foundation/device/message_pump.h"
#include "foundation/device/wait_cursor.h"
#include "platform/window/window.h"
#include "shell/dialogs/prompt_dialog.h"
#include "skin/window/skin_window.h"

namespace orvane::shell {

using namespace platform;
using foundation::CWaitCursor;

namespace {

/// The bits of the kind that the user does not want to be asked about.
PromptKind AnswerFromSettings(PromptKind kind, const FileOpConfirm& settings)
{
    constexpr PromptKind kProtected{PromptBit::InRom, PromptBit::ReadOnly};
    PromptKind answer;
    // One setting covers both bits, so either of them in the kind brings both into the answer.
    answer.Set(kProtected, !settings.confirm_read_only && kind.HasAny(kProtected));
    if (kind.Has(PromptBit::Delete)) {
        answer.Set(PromptBit::NotEmpty, !settings.confirm_non_empty_folder && kind.Has(PromptBit::NotEmpty));
        answer.Set(PromptBit::Delete, !settings.confirm_delete);
        // These bits say how to delete and ask nothing, but they are part of the kind, which the
        // answer could not cover without them.
        answer.Set(kind & PromptKind{PromptBit::Permanent, PromptBit::UseRecycleBin});
    } else {
        answer.Set(PromptBit::Overwrite, !settings.confirm_overwrite);
    }
    return answer;
}

PromptOutcome Ask(const FileOpPrompt& prompt)
{
    CWaitCursor cursor(CWaitCursor::ShowNow::No);
    cursor.Hide();
    // Closing the dialog may leave another window in front, so the earlier one is remembered and
    // brought back.
    const WindowHandle foreground = GetForegroundWindow();
    const PromptOutcome outcome = RunPromptDialog(skin::GetActiveView(), prompt);
    if (foreground && foreground != GetForegroundWindow())
        SetForegroundWindow(foreground);
    return outcome;
}

class CPromptUI final : public IPromptUI {
public:
    // Nothing to free: the one object is a static in GetPromptUI.
    void Release() override {}

    PromptReply Confirm(FileOpPrompt& prompt, const FileOpConfirm& settings) override
    {
        prompt.answer = AnswerFromSettings(prompt.kind, settings);
        // With a kind of Delete and ReadOnly, and settings that waive just the delete question,
        // ReadOnly is missing from the answer and the dialog opens.
        if (prompt.answer.Has(prompt.kind))
            return PromptReply::Yes;

        const PromptOutcome outcome = Ask(prompt);
        foundation::PumpPendingMessages();
        prompt.kind.Set(PromptBit::UseRecycleBin, outcome.use_recycle_bin);
        // Has to follow the update of the bin bit, so that the lasting answer includes the user's
        // choice of bin.
        if (outcome.for_all)
            prompt.answer = prompt.kind;

        switch (outcome.choice) {
        case PromptChoice::Act:
            return PromptReply::Yes;
        case PromptChoice::Resume:
            return PromptReply::Resume;
        case PromptChoice::Skip:
            // What the settings allow must not be refused from now on, just because one file is skipped.
            if (!outcome.for_all)
                prompt.answer = {};
            return PromptReply::No;
        case PromptChoice::Cancel:
            break;
        }
        prompt.answer = FileOpPrompt::kCancelled;
        return PromptReply::No;
    }
};

} // namespace

IPromptUI& GetPromptUI()
{
    static CPromptUI prompt;
    return prompt;
}

} // namespace orvane::shell
