#include "platform/controls/control_look.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_window.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/text.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

constexpr char16_t kPasswordCharacter = u'\u2022';
constexpr TextFormat kLineFormat = DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP;

/// A parent that sets only the background must not end up with text that cannot be read on it.
void KeepTextReadable(DeviceContext& dc, ColorRef background)
{
    if (IsLight(background) && dc.GetState().text_color == GetSysColor(COLOR_WINDOWTEXT))
        dc.SetTextColor(GetSysColor(COLOR_WINDOW));
}

void PaintSelected(DeviceContext& dc, std::u16string_view line, const Rect& line_rect, const Rect& selected)
{
    const SavedDC saved(dc);
    dc.IntersectClipRect(selected);
    FillRect(dc, selected, CreateSolidBrush(GetSysColor(COLOR_HIGHLIGHT)));
    dc.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    DrawText(dc, line, line_rect, kLineFormat);
}

} // namespace

Rect EditWindow::GetTextRect() const
{
    Rect rect = GetClientRect(GetWindow());
    if (HasStyle(WS_BORDER))
        rect = rect.Inflated(-BorderUnits(3), -BorderUnits(2));
    if (!HasStyle(ES_MULTILINE)) {
        const int height = GetFont().GetMetrics().height;
        rect.top += (rect.Height() - height) / 2;
        rect.bottom = rect.top + height;
    }
    return rect;
}

EditLayout EditWindow::MakeLayout() const
{
    const std::u16string& text = buffer_.GetText();
    const int width = std::max(GetTextRect().Width() - BorderUnits(), 1);
    return {GetFont(), HasStyle(ES_PASSWORD) ? std::u16string(text.size(), kPasswordCharacter) : text,
            HasStyle(ES_MULTILINE) ? std::optional(width) : std::nullopt};
}

/// Whatever the auto-scroll styles say: our face is wider than a handheld's, and no input is to be refused
/// for that.
void EditWindow::ScrollToCaret()
{
    const EditLayout layout = MakeLayout();
    const Rect view = GetTextRect();
    const Point caret = layout.Locate(buffer_.GetCaret());
    const auto follow = [](int scroll, int position, int content, int room) {
        return std::max(std::min({std::max(scroll, position - room), position, content - room}), 0);
    };
    const int width = HasStyle(ES_MULTILINE) ? 0 : layout.GetSize().width;
    const int line = layout.GetLineHeight();
    scroll_ = {follow(scroll_.x, caret.x, width, view.Width() - BorderUnits()),
               follow(scroll_.y, caret.y, layout.GetSize().height - line, view.Height() - line)};
    InvalidateRect(GetWindow());
}

void EditWindow::Paint()
{
    PaintDC dc = BeginPaint(GetWindow());
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    const LResult answer = SendMessage(GetParent(GetWindow()), WM_CTLCOLOREDIT,
                                       ToLParam(static_cast<DeviceContext*>(&dc)), ToLParam(GetWindow()));
    const ColorRef background = BrushFrom(answer).color.value_or(dc.GetState().bk_color);
    KeepTextReadable(dc, background);
    if (HasStyle(WS_DISABLED))
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));

    const Rect client = GetClientRect(GetWindow());
    FillRect(dc, client, CreateSolidBrush(background));
    if (HasStyle(WS_BORDER)) {
        dc.SelectPen(
            CreatePen(1, GetSysColor(GetFocus() == GetWindow() ? COLOR_HIGHLIGHT : COLOR_WINDOWFRAME)));
        dc.SelectBrush(kNullBrush);
        Rectangle(dc, client);
    }
    dc.IntersectClipRect(GetTextRect());
    dc.SetViewportOrg(GetTextRect().TopLeft() - scroll_);
    dc.SetBkMode(BkMode::Transparent);
    dc.SelectFont(GetFont());
    PaintText(dc);
}

void EditWindow::PaintText(DeviceContext& dc) const
{
    const EditLayout layout = MakeLayout();
    const int height = layout.GetLineHeight();
    const bool has_focus = GetFocus() == GetWindow();
    int top = 0;
    for (const EditLayout::Line& line : layout.GetLines()) {
        const Rect rect{0, top, line.offsets.back(), top + height};
        const Rect selected{line.OffsetOf(buffer_.GetSelectionStart()), rect.top,
                            line.OffsetOf(buffer_.GetSelectionEnd()), rect.bottom};
        DrawText(dc, line.text, rect, kLineFormat);
        if (!selected.IsEmpty() && (has_focus || HasStyle(ES_NOHIDESEL)))
            PaintSelected(dc, line.text, rect, selected);
        top += height;
    }
    if (has_focus && !buffer_.HasSelection()) {
        const Rect caret = Rect::At(layout.Locate(buffer_.GetCaret()), {BorderUnits(), height});
        FillRect(dc, caret, CreateSolidBrush(dc.GetState().text_color));
    }
}

} // namespace orvane::platform
