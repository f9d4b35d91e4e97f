#pragma once

#include "platform/base/geometry.h"
#include "platform/graphics/font.h"

#include <optional>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// Where each position of an edit window's text lies, counted from the text's top-left corner.
class EditLayout {
public:
    struct Line {
        std::size_t start;
        std::u16string text;
        std::vector<int> offsets;

        std::size_t End() const { return start + text.size(); }
        /// Of the nearest position that is on this line.
        int OffsetOf(std::size_t position) const
        {
            return offsets[std::clamp(position, start, End()) - start];
        }
    };

    /// Without a width to wrap at, the text is one line whatever it holds.
    EditLayout(Font font, std::u16string_view text, std::optional<int> wrap_width);

    const std::vector<Line>& GetLines() const { return lines_; }
    int GetLineHeight() const { return line_height_; }
    Size GetSize() const;

    /// The top of the caret.
    Point Locate(std::size_t position) const;
    std::size_t FindPosition(Point point) const;

private:
    std::vector<Line> lines_;
    int line_height_;
};

} // namespace orvane::platform
