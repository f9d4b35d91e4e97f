#include "platform/controls/native_control.h"

#include "platform/window/detail/window_system.h"
#include "platform/window/paint.h"

namespace orvane::platform {

void NativeControl::Bind(WindowHandle window, std::shared_ptr<NativeControl> control)
{
    detail::FindWindowRecord(window)->control = std::move(control);
}

std::shared_ptr<NativeControl> NativeControl::Of(WindowHandle window)
{
    const detail::Window* record = detail::FindWindowRecord(window);
    return record ? record->control : nullptr;
}

LResult NativeControl::Deliver(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    const std::shared_ptr<NativeControl> control = Of(window);
    return control ? control->OnMessage(message, wparam, lparam)
                   : DefWindowProc(window, message, wparam, lparam);
}

LResult NativeControl::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_SETFONT:
        font_ = wparam ? std::optional(*PointerFrom<const Font>(wparam)) : std::nullopt;
        if (lparam)
            InvalidateRect(window_);
        return 0;
    case WM_GETFONT:
        return font_ ? ToLParam(&*font_) : 0;
    case WM_ENABLE:
        InvalidateRect(window_);
        return 0;
    default:
        return DefWindowProc(window_, message, wparam, lparam);
    }
}

void NativeControl::NotifyParent(int code) const
{
    const auto id = static_cast<int>(GetWindowLong(window_, GWL_ID));
    SendMessage(GetParent(window_), WM_COMMAND, MakeWParam(id, code), ToLParam(window_));
}

} // namespace orvane::platform
