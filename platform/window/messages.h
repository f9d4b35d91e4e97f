#pragma once

#include "platform/window/types.h"

namespace orvane::platform {

inline constexpr MessageId WM_NULL = 0x0000;
/// lParam: the `CreateStruct`. An answer of -1 refuses the window.
inline constexpr MessageId WM_CREATE = 0x0001;
inline constexpr MessageId WM_DESTROY = 0x0002;
inline constexpr MessageId WM_MOVE = 0x0003;
/// lParam: the new size.
inline constexpr MessageId WM_SIZE = 0x0005;
/// wParam: `WA_ACTIVE` or `WA_INACTIVE`.
inline constexpr MessageId WM_ACTIVATE = 0x0006;
/// wParam of both: the other window.
inline constexpr MessageId WM_SETFOCUS = 0x0007;
inline constexpr MessageId WM_KILLFOCUS = 0x0008;
inline constexpr MessageId WM_ENABLE = 0x000A;
/// lParam: a `const std::u16string_view`. `SetWindowText` sends it.
inline constexpr MessageId WM_SETTEXT = 0x000C;
inline constexpr MessageId WM_PAINT = 0x000F;
inline constexpr MessageId WM_CLOSE = 0x0010;
inline constexpr MessageId WM_QUIT = 0x0012;
/// wParam: the `DeviceContext`.
inline constexpr MessageId WM_ERASEBKGND = 0x0014;
/// wParam: `SPI_SETSIPINFO` or `SETTINGCHANGE_RESET`.
inline constexpr MessageId WM_SETTINGCHANGE = 0x001A;
inline constexpr MessageId WM_DRAWITEM = 0x002B;
inline constexpr MessageId WM_MEASUREITEM = 0x002C;
/// wParam: a `const Font`; lParam: whether to repaint. `SetWindowFont` sends it.
inline constexpr MessageId WM_SETFONT = 0x0030;
/// Answers the window's `const Font`, or null. `GetWindowFont` sends it.
inline constexpr MessageId WM_GETFONT = 0x0031;
/// wParam: the control's id; lParam: a record that begins with a `NotifyHeader`.
inline constexpr MessageId WM_NOTIFY = 0x004E;
inline constexpr MessageId WM_HELP = 0x0053;
/// wParam: `ICON_SMALL` or `ICON_BIG`; lParam: a `const Icon`, which need not outlive the call.
inline constexpr MessageId WM_SETICON = 0x0080;
inline constexpr MessageId WM_NCACTIVATE = 0x0086;
inline constexpr MessageId WM_GETDLGCODE = 0x0087;

inline constexpr MessageId WM_KEYFIRST = 0x0100;
/// wParam: the `VK_` code; lParam has `kKeyRepeatBit` when the key was down already.
inline constexpr MessageId WM_KEYDOWN = 0x0100;
inline constexpr MessageId WM_KEYUP = 0x0101;
/// wParam: one UTF-16 code unit.
inline constexpr MessageId WM_CHAR = 0x0102;
inline constexpr MessageId WM_KEYLAST = 0x0108;

inline constexpr MessageId WM_INITDIALOG = 0x0110;
/// wParam: the id and, in the high word, the notification code.
inline constexpr MessageId WM_COMMAND = 0x0111;
/// wParam: the timer's id.
inline constexpr MessageId WM_TIMER = 0x0113;
inline constexpr MessageId WM_HSCROLL = 0x0114;
inline constexpr MessageId WM_VSCROLL = 0x0115;
/// wParam: the `Menu`, which the owner may still change.
inline constexpr MessageId WM_INITMENUPOPUP = 0x0117;
inline constexpr MessageId WM_SYSTIMER = 0x0118;
/// Both: wParam is the `DeviceContext`, lParam the control. Answer with `ToLResult(brush)`, or 0.
inline constexpr MessageId WM_CTLCOLOREDIT = 0x0133;
inline constexpr MessageId WM_CTLCOLORSTATIC = 0x0138;

/// Stylus messages carry the point in client coordinates in lParam. It moves only while it is down.
inline constexpr MessageId WM_MOUSEFIRST = 0x0200;
inline constexpr MessageId WM_MOUSEMOVE = 0x0200;
inline constexpr MessageId WM_LBUTTONDOWN = 0x0201;
inline constexpr MessageId WM_LBUTTONUP = 0x0202;
/// Only for classes with `CS_DBLCLKS`.
inline constexpr MessageId WM_LBUTTONDBLCLK = 0x0203;
inline constexpr MessageId WM_MOUSELAST = 0x020D;
/// lParam: the window that has the capture now.
inline constexpr MessageId WM_CAPTURECHANGED = 0x0215;

inline constexpr MessageId WM_CUT = 0x0300;
inline constexpr MessageId WM_COPY = 0x0301;
inline constexpr MessageId WM_PASTE = 0x0302;
inline constexpr MessageId WM_CLEAR = 0x0303;
/// The soft keys, `VK_F1` and `VK_F2`. lParam: `MOD_KEYUP` or 0 and, in the high word, the key.
inline constexpr MessageId WM_HOTKEY = 0x0312;
inline constexpr MessageId WM_HIBERNATE = 0x03FF;
inline constexpr MessageId WM_USER = 0x0400;
inline constexpr MessageId WM_APP = 0x8000;

inline constexpr WParam WA_INACTIVE = 0;
inline constexpr WParam WA_ACTIVE = 1;
inline constexpr WParam SIZE_RESTORED = 0;
inline constexpr WParam SIZE_MINIMIZED = 1;
inline constexpr WParam MK_LBUTTON = 1;
inline constexpr WParam ICON_SMALL = 0;
inline constexpr WParam ICON_BIG = 1;
/// The input panel came up or went down.
inline constexpr WParam SPI_SETSIPINFO = 0xE0;
/// The screen changed its size.
inline constexpr WParam SETTINGCHANGE_RESET = 0x3002;
inline constexpr LParam kKeyRepeatBit = 0x40000000;
inline constexpr int MOD_KEYUP = 0x1000;

inline constexpr LResult DLGC_WANTARROWS = 0x1;
inline constexpr LResult DLGC_WANTALLKEYS = 0x4;
inline constexpr LResult DLGC_UNDEFPUSHBUTTON = 0x20;
inline constexpr LResult DLGC_WANTCHARS = 0x80;

/// The standard commands.
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDCLOSE = 8;

struct NotifyHeader {
    WindowHandle from;
    int id = 0;
    int code = 0;
};

} // namespace orvane::platform
