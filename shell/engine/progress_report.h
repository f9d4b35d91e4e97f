#pragma once

#include "shell/dialogs/progress.h"

namespace orvane::shell {

/// Drives the progress dialog of a run, which need not have one, and keeps the device awake while it is open.
/// A call that answers tells whether the user has cancelled.
class ProgressReport {
public:
    ProgressReport() = default;
    ProgressReport(const ProgressReport&) = delete;
    ProgressReport& operator=(const ProgressReport&) = delete;
    ~ProgressReport();

    /// Takes a dialog whose texts are set. Files of at most `step` bytes do not move a bar of their own, and
    /// larger ones move it that much at a time.
    bool Start(std::unique_ptr<CProgress> dialog, std::uint64_t step);

    CProgress* GetDialog() const { return dialog_.get(); }

    /// A line without a text stays as it is.
    bool ShowPaths(std::u16string_view source, std::u16string_view target);

    /// For runs that count files.
    bool CountFile(std::u16string_view source, std::u16string_view target = {});

    // For runs that count bytes.
    bool BeginFile(std::u16string_view source, std::u16string_view target, std::uint64_t size);
    bool AddBytes(std::uint64_t bytes);
    bool SkipFile(std::uint64_t size);

private:
    bool StepBars(std::uint64_t bytes);

    std::unique_ptr<CProgress> dialog_;
    std::uint64_t step_ = 0;
    std::uint64_t remaining_ = 0;
    std::uint64_t unreported_ = 0;
    bool second_bar_follows_ = false;
};

} // namespace orvane::shell
