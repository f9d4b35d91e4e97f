/*
 * Measures the text once, on construction, into lines with a caret offset for each position, then
 * maps positions to points and back. A changed text, font or width needs a new layout.
 */
#include "platform/controls/edit_layout.h"

#include "platform/graphics/text.h"

#include <cstdlib>

namespace orvane::platform {

// The height is at least 1 because FindPosition divides by it.
EditLayout::EditLayout(Font font, std::u16string_view text, std::optional<int> wrap_width)
    : line_height_(std::max(font.GetMetrics().height, 1))
{
    for (const std::u16string_view line :
         wrap_width ? BreakLines(font, text, *wrap_width) : std::vector{text}) {
        // Relies on the lines being views into the text itself.
        const auto start = static_cast<std::size_t>(line.data() - text.data());
        lines_.push_back({start, std::u16string(line), GetCaretOffsets(font, line)});
    }
}

Size EditLayout::GetSize() const
{
    int width = 0;
    for (const Line& line : lines_)
        width = std::max(width, line.offsets.back());
    return {width, static_cast<int>(lines_.size()) * line_height_};
}

Point EditLayout::Locate(std::size_t position) const
{
    // Searching from the last line puts a position shared by two wrapped lines on the later one.
    std::size_t index = lines_.size() - 1;
    while (lines_[index].start > position)
        --index;
    return {lines_[index].OffsetOf(position), static_cast<int>(index) * line_height_};
}

std::size_t EditLayout::FindPosition(Point point) const
{
    // Points above the text go to the first line, and points below it to the last.
    const std::size_t index = std::min<std::size_t>(std::max(point.y, 0) / line_height_, lines_.size() - 1);
    const Line& line = lines_[index];
    // The end of a wrapped line is the start of the next, and would put the caret there.
    const bool is_wrapped = index + 1 < lines_.size() && lines_[index + 1].start == line.End();
    // With offsets 0, 10 and 20, an x of 14 finds 10. A tie goes to the earlier position.
    const auto nearest =
        std::min_element(line.offsets.begin(), line.offsets.end() - is_wrapped,
                         [&](int a, int b) { return std::abs(a - point.x) < std::abs(b - point.x); });
    return line.start + static_cast<std::size_t>(nearest - line.offsets.begin());
}

} // namespace orvane::platform
