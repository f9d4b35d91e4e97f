#pragma once

#include "platform/graphics/text.h"

namespace orvane::skin {

/// `DrawText` that ends a text which is too long in "...".
void DrawTextEllipsis(platform::DeviceContext& dc, std::u16string_view text, const Rect& rect,
                      platform::TextFormat format);

/// The same for a system whose `DrawText` has no `DT_END_ELLIPSIS`.
void DrawTextWithDots(platform::DeviceContext& dc, std::u16string_view text, const Rect& rect,
                      platform::TextFormat format);

/// `DrawTextEllipsis` with the first `length` characters marked in inverse colours.
void DrawTextWithMatch(platform::DeviceContext& dc, std::u16string_view text, std::size_t length, Rect rect,
                       platform::TextFormat format);

} // namespace orvane::skin
