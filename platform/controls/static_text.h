#pragma once

#include "platform/controls/native_control.h"

namespace orvane::platform {

inline constexpr std::u16string_view kStaticClass = u"STATIC";

inline constexpr WindowStyle SS_RIGHT = 0x0002;
/// One line in the middle of the control's height; without it the text is wrapped, from the top.
inline constexpr WindowStyle SS_CENTERIMAGE = 0x0200;

/// Our statics hold no picture, so this only repaints.
inline constexpr MessageId STM_SETIMAGE = 0x0172;

/// Shows the window's text in the colours that the parent gives in `WM_CTLCOLORSTATIC`.
class StaticWindow final : public NativeControl {
public:
    StaticWindow(WindowHandle window, const CreateStruct&) : NativeControl(window) {}

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    void Paint() const;
};

} // namespace orvane::platform
