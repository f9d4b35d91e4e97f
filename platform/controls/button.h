#pragma once

#include "platform/controls/native_control.h"

namespace orvane::platform {

inline constexpr std::u16string_view kButtonClass = u"BUTTON";

/// The kinds of button, one of which is in the style's low bits.
inline constexpr WindowStyle BS_PUSHBUTTON = 0x0;
inline constexpr WindowStyle BS_DEFPUSHBUTTON = 0x1;
inline constexpr WindowStyle BS_AUTOCHECKBOX = 0x3;
/// A key of a menu bar: only its text shows, and it never takes the focus.
inline constexpr WindowStyle BS_SOFTKEY = 0xF;

inline constexpr MessageId BM_GETCHECK = 0x00F0;
/// wParam: one of the states below; any other value clears the box.
inline constexpr MessageId BM_SETCHECK = 0x00F1;
inline constexpr MessageId BM_CLICK = 0x00F5;

// The states of a check box. Only code sets the third, which says "some are, some are not"; a click leaves
// it ticked.
inline constexpr WParam BST_UNCHECKED = 0;
inline constexpr WParam BST_CHECKED = 1;
inline constexpr WParam BST_INDETERMINATE = 2;

/// The notification code of the `WM_COMMAND` that the parent is sent.
inline constexpr int BN_CLICKED = 0;

/// A push button or a check box. A release inside it clicks it, as does the space key.
class ButtonWindow final : public NativeControl {
public:
    ButtonWindow(WindowHandle window, const CreateStruct& create);

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    void OnStylus(MessageId message, Point point);
    void Click();
    void Paint() const;
    void PaintPushButton(DeviceContext& dc) const;
    void PaintCheckBox(DeviceContext& dc) const;

    WindowStyle kind_;
    WParam check_ = BST_UNCHECKED;
    bool is_tracking_ = false;
    bool is_pressed_ = false;
};

} // namespace orvane::platform
