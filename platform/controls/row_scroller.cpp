/*
 * Maps between rows and points through one scroll offset, which only ScrollTo changes and which it
 * holds within the rows. SetLayout has to come first; then a drag moves the offset at once, while
 * a tap or a key merely answers a row. Nothing here repaints or keeps a selection, so both are
 * left to the caller.
 */
#include "platform/controls/row_scroller.h"

#include "platform/controls/control_look.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"

#include <cstdlib>

namespace orvane::platform {
namespace {

constexpr int kTapSlackUnits = 6;

} // namespace

void RowScroller::SetLayout(const Rect& area, int row_height, int row_count)
{
    area_ = area;
    row_height_ = row_height;
    row_count_ = row_count;
    // The old offset may lie past the end of the new layout, so it is limited again.
    ScrollTo(offset_);
}

Rect RowScroller::GetRowRect(int row) const
{
    return Rect::At({area_.left, area_.top + row * row_height_ - offset_}, {area_.Width(), row_height_});
}

std::pair<int, int> RowScroller::GetVisibleRows() const
{
    // Both ends count rows that show in part. With rows of 20, an area of 50 and an offset of 30,
    // this gives 1 and 99 / 20 = 4, so rows 1 to 3.
    return {offset_ / row_height_,
            std::min((offset_ + area_.Height() + row_height_ - 1) / row_height_, row_count_)};
}

void RowScroller::EnsureVisible(int row)
{
    // The top edge is applied last, so it wins when a row is taller than the area.
    ScrollTo(std::min(std::max(offset_, (row + 1) * row_height_ - area_.Height()), row * row_height_));
}

std::optional<int> RowScroller::OnStylus(MessageId message, Point point)
{
    if (message == WM_LBUTTONDOWN)
        stroke_ = Stroke{point, offset_};
    if (!stroke_)
        return {};
    const int moved = point.y - stroke_->start.y;
    // Once a drag, a stroke stays one, even if it returns to where it began.
    stroke_->is_drag |= std::abs(moved) > BorderUnits(kTapSlackUnits);
    if (stroke_->is_drag)
        ScrollTo(stroke_->start_offset - moved);
    if (message != WM_LBUTTONUP)
        return {};

    const Stroke ended = *std::exchange(stroke_, {});
    const int row = (ended.start.y - area_.top + offset_) / row_height_;
    return !ended.is_drag && area_.Contains(ended.start) && row < row_count_ ? std::optional(row)
                                                                             : std::nullopt;
}

std::optional<int> RowScroller::GetRowAfterKey(KeyCode key, std::optional<int> row) const
{
    const int page = std::max(area_.Height() / row_height_, 1);
    const std::pair<KeyCode, int> steps[] = {{VK_UP, -1},     {VK_DOWN, 1},           {VK_PRIOR, -page},
                                             {VK_NEXT, page}, {VK_HOME, -row_count_}, {VK_END, row_count_}};
    for (const auto& [step_key, step] : steps) {
        // Without a current row the count starts at -1, so down leads to row 0.
        if (step_key == key && row_count_ > 0)
            return std::clamp(row.value_or(-1) + step, 0, row_count_ - 1);
    }
    return {};
}

void RowScroller::PaintIndicator(DeviceContext& dc) const
{
    PaintScrollThumb(dc, area_, row_count_ * row_height_, offset_, GetSysColor(COLOR_SCROLLBAR));
}

void RowScroller::ScrollTo(int offset)
{
    offset_ = std::clamp(offset, 0, std::max(row_count_ * row_height_ - area_.Height(), 0));
}

} // namespace orvane::platform
