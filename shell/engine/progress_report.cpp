#include "shell/engine/progress_report.h"

#include "foundation/device/keep_awake.h"
#include "platform/window/screen.h"

#include <algorithm>
#include <utility>

namespace orvane::shell {
namespace {

constexpr std::int64_t kFullBar = 100;

} // namespace

ProgressReport::~ProgressReport()
{
    if (!dialog_)
        return;
    dialog_->Close();
    foundation::SetKeepAwake(false);
    dialog_->Pump();
}

bool ProgressReport::Start(std::unique_ptr<CProgress> dialog, std::uint64_t step)
{
    dialog_ = std::move(dialog);
    step_ = step;
    if (dialog_->HasTwoBars())
        dialog_->SetValue(PROGRESS_RANGE_BAR2, kFullBar, kFullBar);
    const bool is_cancelled = dialog_->Pump();
    foundation::SetKeepAwake(true);
    platform::SystemIdleTimerReset();
    return is_cancelled;
}

bool ProgressReport::ShowPaths(std::u16string_view source, std::u16string_view target)
{
    if (!dialog_)
        return false;
    if (!source.empty())
        dialog_->SetText(PROGRESS_TEXT_SOURCE, source);
    if (!target.empty())
        dialog_->SetText(PROGRESS_TEXT_TARGET, target);
    return dialog_->Pump();
}

bool ProgressReport::CountFile(std::u16string_view source, std::u16string_view target)
{
    if (dialog_)
        dialog_->SetValue(PROGRESS_STEP_BAR1, 1, CProgress::kRelative);
    return ShowPaths(source, target);
}

bool ProgressReport::BeginFile(std::u16string_view source, std::u16string_view target, std::uint64_t size)
{
    if (!dialog_)
        return false;
    remaining_ = size;
    unreported_ = 0;
    second_bar_follows_ = size > step_ && dialog_->HasTwoBars();
    const ProgressId file_bar = dialog_->HasTwoBars() ? PROGRESS_RANGE_BAR2 : PROGRESS_RANGE_BAR1;
    if (size > step_)
        dialog_->SetValue(file_bar, 0, static_cast<std::int64_t>(size));
    else
        dialog_->SetValue(file_bar, kFullBar, kFullBar);
    return ShowPaths(source, target);
}

bool ProgressReport::AddBytes(std::uint64_t bytes)
{
    if (!dialog_)
        return false;
    dialog_->SetValue(PROGRESS_ADD_BYTES, static_cast<std::int64_t>(bytes), 0);
    remaining_ -= std::min(bytes, remaining_);
    unreported_ += bytes;
    if (unreported_ <= step_ && remaining_ > 0)
        return false;
    return StepBars(std::exchange(unreported_, 0)) || dialog_->Pump();
}

bool ProgressReport::SkipFile(std::uint64_t size)
{
    return dialog_ && StepBars(size);
}

bool ProgressReport::StepBars(std::uint64_t bytes)
{
    const auto step = static_cast<std::int64_t>(bytes);
    return dialog_->SetValue(PROGRESS_STEP_BAR1, step, CProgress::kRelative) ||
           (second_bar_follows_ && dialog_->SetValue(PROGRESS_STEP_BAR2, step, CProgress::kRelative));
}

} // namespace orvane::shell
