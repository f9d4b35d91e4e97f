/*
 * Paints a text control afresh from the window's own text, font and style on each WM_PAINT, and
 * keeps no copy of them. A new text or image message only marks the window for repainting before
 * the base class handles it.
 */
#include "platform/controls/static_text.h"

#include "platform/controls/control_look.h"
#include "platform/graphics/text.h"
#include "platform/window/paint.h"

namespace orvane::platform {

LResult StaticWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_PAINT) {
        Paint();
        return 0;
    }
    if (message == WM_SETTEXT || message == STM_SETIMAGE)
        InvalidateRect(GetWindow());
    return NativeControl::OnMessage(message, wparam, lparam);
}

void StaticWindow::Paint() const
{
    PaintDC dc = BeginPaint(GetWindow());
    PaintStaticBackground(dc, GetWindow());
    dc.SelectFont(GetFont());
    // Vertical centring works only together with DT_SINGLELINE, so the wrapped form starts at the
    // top.
    const TextFormat lines =
        HasStyle(SS_CENTERIMAGE) ? DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS : DT_WORDBREAK;
    // DT_NOPREFIX shows an ampersand as itself.
    DrawText(dc, GetWindowText(GetWindow()), GetClientRect(GetWindow()),
             lines | DT_NOPREFIX | (HasStyle(SS_RIGHT) ? DT_RIGHT : DT_LEFT));
}

} // namespace orvane::platform
