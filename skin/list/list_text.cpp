#include "skin/list/list_text.h"

#include "platform/window/metrics.h"

namespace orvane::skin {

using namespace platform;

namespace {

void DrawMatch(DeviceContext& dc, std::u16string_view match, const Rect& rect, TextFormat format)
{
    const SavedDC saved(dc);
    dc.SetBkMode(BkMode::Opaque);
    dc.SetBkColor(GetSysColor(COLOR_MENUTEXT));
    dc.SetTextColor(GetSysColor(COLOR_WINDOW));
    DrawTextEllipsis(dc, match, rect, format);
}

} // namespace

void DrawTextEllipsis(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    DrawText(dc, text, rect, format | DT_END_ELLIPSIS);
}

void DrawTextWithMatch(DeviceContext& dc, std::u16string_view text, std::size_t length, Rect rect,
                       TextFormat format)
{
    const Font font = dc.GetState().font;
    const std::u16string_view match = text.substr(0, length);
    const int match_width = GetTextExtent(font, match).width;
    const int spare = std::max(rect.Width() - GetTextExtent(font, text).width, 0);
    if (format & DT_RIGHT)
        rect.left += spare;
    else if (format & DT_CENTER)
        rect.left += spare / 2;

    const TextFormat one_line = (format & ~(DT_CENTER | DT_RIGHT | DT_WORDBREAK)) | DT_SINGLELINE;
    DrawMatch(dc, match, rect, one_line);
    rect.left += match_width;
    if (!rect.IsEmpty())
        DrawTextEllipsis(dc, text.substr(match.size()), rect, one_line);
}

} // namespace orvane::skin
