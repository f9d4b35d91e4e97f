#pragma once

#include "platform/window/messages.h"
#include "platform/window/window.h"

#include <memory>

namespace orvane::platform {

/// The object behind a window of a built-in class. The window owns it, and leaves its user data to the
/// program.
class NativeControl {
public:
    explicit NativeControl(WindowHandle window) : window_(window) {}
    virtual ~NativeControl() = default;

    /// The procedure of a class whose windows each get a `Control(window, create_struct)`.
    template <typename Control>
    static LResult Procedure(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
    {
        if (message == WM_CREATE)
            Bind(window, std::make_shared<Control>(window, *PointerFrom<const CreateStruct>(lparam)));
        return Deliver(window, message, wparam, lparam);
    }

    /// Null for a window that is gone, or of another class.
    template <typename Control>
    static std::shared_ptr<Control> Find(WindowHandle window)
    {
        return std::dynamic_pointer_cast<Control>(Of(window));
    }

protected:
    /// Keeps the font and repaints on `WM_ENABLE`; the rest is `DefWindowProc`. The object outlives this call
    /// even if the window does not.
    virtual LResult OnMessage(MessageId message, WParam wparam, LParam lparam);

    WindowHandle GetWindow() const { return window_; }
    Font GetFont() const { return font_.value_or(GetSystemFont()); }
    bool HasStyle(WindowStyle style) const { return (GetWindowLong(window_, GWL_STYLE) & style) != 0; }

    /// Sends the parent `WM_COMMAND` with the control's id and the code.
    void NotifyParent(int code) const;

private:
    static std::shared_ptr<NativeControl> Of(WindowHandle window);
    static void Bind(WindowHandle window, std::shared_ptr<NativeControl> control);
    static LResult Deliver(WindowHandle window, MessageId message, WParam wparam, LParam lparam);

    WindowHandle window_;
    std::optional<Font> font_;
};

} // namespace orvane::platform
