/*
 * Draws single texts for the list cells, with dots where they do not fit and with the typed part
 * marked. All functions measure and draw with the font already selected in the device context, so
 * the caller must select it first.
 */
#include "skin/list/list_text.h"

#include "foundation/device/os_version.h"
#include "platform/window/metrics.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr std::u16string_view kDots = u"...";
// The flags that place or wrap a text within its rect. They are removed when a text is drawn in
// pieces, since each piece has its place worked out beforehand.
constexpr TextFormat kLineLayout = DT_CENTER | DT_RIGHT | DT_WORDBREAK;

void DrawMatch(DeviceContext& dc, std::u16string_view match, const Rect& rect, TextFormat format)
{
    // Restores the colours and the background mode, so that the rest of the text is drawn as
    // before.
    const SavedDC saved(dc);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(GetSysColor(COLOR_MENUTEXT));
    dc.SetTextColor(GetSysColor(COLOR_WINDOW));
    DrawTextEllipsis(dc, match, rect, format);
}

} // namespace

void DrawTextEllipsis(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    if (foundation::IsCe5OrLater())
        DrawText(dc, text, rect, format | DT_END_ELLIPSIS);
    else
        DrawTextWithDots(dc, text, rect, format);
}

void DrawTextWithDots(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    const Font font = dc.GetState().font;
    if (GetTextExtent(font, text).width <= rect.Width()) {
        DrawText(dc, text, rect, format);
        return;
    }
    // In a rect from 0 to 100 with dots 9 wide, the text is cut off at 91 and the dots fill 91 to
    // 100. The text must run from the left here, or its beginning would be lost.
    const int split = rect.right - GetTextExtent(font, kDots).width;
    const TextFormat plain = format & ~kLineLayout;
    DrawText(dc, text, Rect{rect.left, rect.top, split, rect.bottom}, plain);
    DrawText(dc, kDots, Rect{split, rect.top, rect.right, rect.bottom}, plain | DT_RIGHT);
}

void DrawTextWithMatch(DeviceContext& dc, std::u16string_view text, std::size_t length, Rect rect,
                       TextFormat format)
{
    const Font font = dc.GetState().font;
    const std::u16string_view match = text.substr(0, length);
    const int match_width = GetTextExtent(font, match).width;
    // Alignment is done by hand, as the two pieces must stay together. A text of 60 in a rect of
    // 100 leaves 40: aligned right it starts 40 in, centred 20. A text that is too long leaves 0
    // and starts at the left.
    const int spare = std::max(rect.Width() - GetTextExtent(font, text).width, 0);
    if (format & DT_RIGHT)
        rect.left += spare;
    else if (format & DT_CENTER)
        rect.left += spare / 2;

    const TextFormat one_line = (format & ~kLineLayout) | DT_SINGLELINE;
    DrawMatch(dc, match, rect, one_line);
    rect.left += match_width;
    if (!rect.IsEmpty())
        DrawTextEllipsis(dc, text.substr(match.size()), rect, one_line);
}

} // namespace orvane::skin
