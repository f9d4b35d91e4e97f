#pragma once

#include "platform/graphics/device_context.h"
#include "platform/window/types.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Windows belong to the UI thread; only `IsWindow` may be asked from another. They have no frame or caption,
// so the client area is the whole window, and they never draw over their children or the siblings above them.

namespace orvane::platform {

/// `WS_` bits, and in the low word those of the window's class.
using WindowStyle = std::uint32_t;

inline constexpr WindowStyle WS_POPUP = 0x80000000;
inline constexpr WindowStyle WS_CHILD = 0x40000000;
inline constexpr WindowStyle WS_VISIBLE = 0x10000000;
inline constexpr WindowStyle WS_DISABLED = 0x08000000;
/// A control that has it draws a thin line just inside its edge.
inline constexpr WindowStyle WS_BORDER = 0x00800000;
inline constexpr WindowStyle WS_GROUP = 0x00020000;
inline constexpr WindowStyle WS_TABSTOP = 0x00010000;

inline constexpr WindowStyle WS_EX_CAPTIONOKBTN = 0x80000000;
/// Showing or tapping the window leaves the activation and the focus where they are.
inline constexpr WindowStyle WS_EX_NOACTIVATE = 0x08000000;
/// The focused control of this dialog is outlined. The first key pressed in it sets this.
inline constexpr WindowStyle WS_EX_SHOWFOCUS = 0x00000002;

inline constexpr std::uint32_t CS_VREDRAW = 0x1;
inline constexpr std::uint32_t CS_HREDRAW = 0x2;
inline constexpr std::uint32_t CS_DBLCLKS = 0x8;
inline constexpr std::uint32_t CS_PARENTDC = 0x80;

struct WindowClass {
    /// Compared without case.
    std::u16string name;
    WindowProcedure procedure = nullptr;
    std::uint32_t style = 0;
    /// What the default `WM_ERASEBKGND` fills with.
    Brush background;
};

/// False when the name is taken.
bool RegisterClass(const WindowClass& window_class);
bool UnregisterClass(std::u16string_view name);

struct CreateStruct {
    std::u16string_view class_name;
    std::u16string_view text;
    WindowStyle style = 0;
    WindowStyle ex_style = 0;
    /// In the parent's coordinates. With none, the whole screen. A top-level window that covers the screen
    /// follows its size.
    std::optional<Rect> rect;
    /// The parent of a `WS_CHILD` window, else the owner.
    WindowHandle parent;
    int id = 0;
    void* param = nullptr;
};

/// No window when the class is unknown, the parent is gone or `WM_CREATE` refuses.
WindowHandle CreateWindowEx(const CreateStruct& create);

/// `WM_DESTROY` goes to the window and then to its children; it can be sent messages until that is over.
bool DestroyWindow(WindowHandle window);
bool IsWindow(WindowHandle window);

/// Destroys its window, if that still exists.
class OwnedWindow {
public:
    OwnedWindow() = default;
    explicit OwnedWindow(WindowHandle window) : window_(window) {}
    OwnedWindow(OwnedWindow&& other) noexcept : window_(std::exchange(other.window_, {})) {}
    OwnedWindow& operator=(OwnedWindow other) noexcept
    {
        std::swap(window_, other.window_);
        return *this;
    }
    ~OwnedWindow() { DestroyWindow(window_); }

    WindowHandle get() const { return window_; }
    explicit operator bool() const { return static_cast<bool>(window_); }

private:
    WindowHandle window_;
};

LResult DefWindowProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam);

/// A null procedure is `DefWindowProc`.
LResult CallWindowProc(WindowProcedure procedure, WindowHandle window, MessageId message, WParam wparam,
                       LParam lparam);

/// Subclasses the window, and answers the procedure that it had.
WindowProcedure SetWindowProc(WindowHandle window, WindowProcedure procedure);

void* GetWindowUserData(WindowHandle window);
void SetWindowUserData(WindowHandle window, void* data);

enum WindowLong { GWL_STYLE, GWL_EXSTYLE, GWL_ID };
std::uint32_t GetWindowLong(WindowHandle window, WindowLong index);
/// Answers the previous value.
std::uint32_t SetWindowLong(WindowHandle window, WindowLong index, std::uint32_t value);

std::u16string GetClassName(WindowHandle window);
std::u16string GetWindowText(WindowHandle window);
void SetWindowText(WindowHandle window, std::u16string_view text);
std::optional<Font> GetWindowFont(WindowHandle window);
void SetWindowFont(WindowHandle window, Font font, bool repaint = true);

/// The parent, or a top-level window's owner.
WindowHandle GetParent(WindowHandle window);
/// Whether `window` lies anywhere below `parent`.
bool IsChild(WindowHandle parent, WindowHandle window);
/// From the bottom to the top, which is at first the order of creation. With no window, the top-level ones.
std::vector<WindowHandle> GetChildWindows(WindowHandle window);
WindowHandle GetDlgItem(WindowHandle parent, int id);

Rect GetClientRect(WindowHandle window);
/// In screen coordinates.
Rect GetWindowRect(WindowHandle window);
Point ClientToScreen(WindowHandle window, Point point);
Point ScreenToClient(WindowHandle window, Point point);

inline constexpr std::uint32_t SWP_NOSIZE = 0x1;
inline constexpr std::uint32_t SWP_NOMOVE = 0x2;
/// Without it the window is raised above its siblings.
inline constexpr std::uint32_t SWP_NOZORDER = 0x4;
inline constexpr std::uint32_t SWP_NOACTIVATE = 0x10;
inline constexpr std::uint32_t SWP_FRAMECHANGED = 0x20;

/// The rectangle is in the parent's coordinates. What it uncovers is repainted.
void SetWindowPos(WindowHandle window, const Rect& rect, std::uint32_t flags);
void MoveWindow(WindowHandle window, const Rect& rect);

enum ShowCommand { SW_HIDE, SW_SHOW };
void ShowWindow(WindowHandle window, ShowCommand command);
/// Whether the window and all its parents are shown.
bool IsWindowVisible(WindowHandle window);
void EnableWindow(WindowHandle window, bool enable);
bool IsWindowEnabled(WindowHandle window);

/// Answers the window that had it, as does `SetCapture`.
WindowHandle SetFocus(WindowHandle window);
WindowHandle GetFocus();

/// A whole stroke always goes to the window that was pressed. The capture adds the presses that fall outside
/// the captor's top-level window; inside it, a press goes to what the user sees there.
WindowHandle SetCapture(WindowHandle window);
WindowHandle GetCapture();
void ReleaseCapture();

/// A top-level window of this program, or of another that runs on the same device. The handle of another
/// program's window serves for `SetForegroundWindow` only.
WindowHandle FindWindow(std::u16string_view class_name);
/// What a program finds when it claims a class of top-level windows.
struct WindowClassClaim {
    bool is_ours = false;
    /// When it is not: the window of the program that has it and runs, this one's or another's; none when
    /// another was on its way out and did not end in the time that a program has to end.
    WindowHandle running;
};
/// Takes the class of top-level windows for this program on the device of that root folder, before any
/// window of it is made and before the device has been read, in one step that no other program on the device
/// can come between. The class stays this program's to its end, also once its windows are gone: a claim that
/// meets a program on its way out waits for it to end.
WindowClassClaim ClaimWindowClass(std::u16string_view class_name, std::string_view device_root);
bool SetForegroundWindow(WindowHandle window);
WindowHandle GetActiveWindow();
/// The active window; none while another program is in front.
WindowHandle GetForegroundWindow();

} // namespace orvane::platform
