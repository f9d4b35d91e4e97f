#pragma once

#include "platform/graphics/device_context.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// `DT_` bits. Those that are not named here are ignored.
using TextFormat = std::uint32_t;

inline constexpr TextFormat DT_TOP = 0;
inline constexpr TextFormat DT_LEFT = 0;
inline constexpr TextFormat DT_CENTER = 0x1;
inline constexpr TextFormat DT_RIGHT = 0x2;
/// This and `DT_BOTTOM` act only with `DT_SINGLELINE`.
inline constexpr TextFormat DT_VCENTER = 0x4;
inline constexpr TextFormat DT_BOTTOM = 0x8;
/// Breaks at spaces, and inside a word that is wider than the rectangle.
inline constexpr TextFormat DT_WORDBREAK = 0x10;
inline constexpr TextFormat DT_SINGLELINE = 0x20;
inline constexpr TextFormat DT_NOCLIP = 0x100;
inline constexpr TextFormat DT_CALCRECT = 0x400;
/// Without it "&&" is one ampersand and a single one is dropped.
inline constexpr TextFormat DT_NOPREFIX = 0x800;
inline constexpr TextFormat DT_END_ELLIPSIS = 0x8000;

/// Draws with the context's font and colours. With `DT_CALCRECT` nothing is drawn, and the right and bottom
/// edges of `rect` move to fit the text. Answers the distance from the top of `rect` to the text's bottom.
int DrawText(DeviceContext& dc, std::u16string_view text, Rect& rect, TextFormat format);
int DrawText(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format);

/// One line, taken literally and without a background, turned counter-clockwise by 0, 90, 180 or 270 degrees
/// about its top-left corner, which is at `origin`.
void DrawTurnedText(DeviceContext& dc, std::u16string_view text, Point origin, int degrees);

/// Of one line, taken literally.
Size GetTextExtent(Font font, std::u16string_view text);

/// The x of every position in one line, from before the first code unit to after the last.
std::vector<int> GetCaretOffsets(Font font, std::u16string_view text);

/// The lines that `DT_WORDBREAK` makes, as views into `text`: always at least one. A line keeps the spaces
/// that it was broken at, but not its line break.
std::vector<std::u16string_view> BreakLines(Font font, std::u16string_view text, int width);

} // namespace orvane::platform
