#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace orvane::shell {

/// What `CProgress::SetValue` and `CProgress::SetText` act on.
enum class ProgressId {
    PROGRESS_ADD_BYTES = 32688,   ///< Adds `value` bytes to the speed meter.
    PROGRESS_RESET_SPEED = 32689, ///< Restarts the meter; a non-zero `value` is its new interval in ms.
    PROGRESS_STEP_BAR2 = 32690,   ///< Like `PROGRESS_STEP_BAR1`.
    PROGRESS_RANGE_BAR2 = 32691,  ///< Like `PROGRESS_RANGE_BAR1`.
    PROGRESS_STEP_BAR1 = 32692,   ///< Moves to `value`, or by it with `CProgress::kRelative` as `extra`.
    PROGRESS_RANGE_BAR1 = 32693,  ///< Position `value` of the range `extra`, or of `CProgress::kKeepRange`.
    PROGRESS_TEXT_TARGET = 32694, ///< The second text line.
    PROGRESS_TEXT_SOURCE = 32695, ///< The first text line.
    PROGRESS_TEXT_LABEL2 = 32696, ///< The label of the second line; a colon is added.
    PROGRESS_TEXT_LABEL1 = 32697, ///< The label of the first line; a colon is added.
    PROGRESS_TEXT_TITLE = 32698,
};
using enum ProgressId;

enum class ProgressBars { One, Two };

/// How a long operation on the UI thread shows its progress and learns that the user cancelled it. Nothing
/// repaints, and the Cancel button is dead, between two calls of `Pump`. Destroying the object closes it.
class CProgress {
public:
    static constexpr std::int64_t kAbsolute = 0;
    static constexpr std::int64_t kRelative = 1;
    static constexpr std::int64_t kKeepRange = -1;

    virtual ~CProgress() = default;

    /// Shows the dialog over the main frame, its first bar at 0 of `total`. False when it cannot be shown.
    virtual bool Create(std::int64_t total, ProgressBars bars) = 0;

    /// Answers whether the user has cancelled.
    virtual bool SetValue(ProgressId id, std::int64_t value, std::int64_t extra) = 0;

    /// An empty text clears the field.
    virtual void SetText(ProgressId id, std::u16string_view text) = 0;

    /// Repaints and dispatches the waiting messages. Answers whether the user has cancelled.
    virtual bool Pump() = 0;

    /// Answers whether a dialog was open.
    virtual bool Close() = 0;

    virtual bool HasTwoBars() const = 0;
};

/// An open progress dialog; null without an active view or when the skin has no layout for it.
std::unique_ptr<CProgress> CreateProgress(std::int64_t total, ProgressBars bars);

} // namespace orvane::shell
