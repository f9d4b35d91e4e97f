// A small program on the real display, which says on its standard output what happens to it.

#include "platform/base/scope_guard.h"
#include "platform/controls/edit.h"
#include "platform/controls/popup_menu.h"
#include "platform/graphics/drawing.h"
#include "platform/graphics/icon.h"
#include "platform/graphics/text.h"
#include "platform/system/device.h"
#include "platform/text/convert.h"
#include "platform/window/gesture.h"
#include "platform/window/messages.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <thread>

// Last: Xlib defines macros, such as Success, that our headers use as names.
#include <X11/Xlib.h>

namespace {

using namespace orvane::platform;

constexpr char16_t kWindowClass[] = u"ScreenProbe";
/// With PROBE_FOREGROUND set, the probe says when it goes to the background and comes back, once it is ready.
bool says_foreground = false;

void Say(const std::string& line)
{
    // The flush in endl matters: a reader at the other end of a pipe sees each line when it
    // happens, not when the buffer fills.
    std::cout << line << std::endl;
}

std::string Describe(Point point)
{
    return std::to_string(point.x) + " " + std::to_string(point.y);
}

void Paint(WindowHandle window)
{
    PaintDC dc = BeginPaint(window);
    FillRect(dc, GetClientRect(window), CreateSolidBrush(Rgb(0, 0, 255)));
    dc.SetBkMode(BkMode::Transparent);
    dc.SetTextColor(Rgb(255, 255, 0));
    DrawText(dc, u"Orvane", Rect{0, 0, 200, 40}, DT_SINGLELINE);
}

void OnPress(WindowHandle window, Point point)
{
    // Returns only once the press is decided, so the line for a tap comes after the gesture and
    // not at the press itself.
    if (SHRecognizeGesture(window, point) != GN_CONTEXTMENU)
        return Say("tap " + Describe(point));
    // Said before the menu opens, because TrackPopupMenu comes back only when the menu has closed.
    // Choosing the single item gives 1.
    Say("menu");
    Say("chose " + std::to_string(TrackPopupMenu({{1, u"One"}}, point, window)));
}

/// With PROBE_STUCK set, the probe stands for a program whose way out never ends.
void EndOfWindow()
{
    Say("destroyed");
    // The variable does not change while the program runs, so once set it keeps the window
    // procedure here for good.
    while (std::getenv("PROBE_STUCK"))
        std::this_thread::sleep_for(std::chrono::seconds(1));
}

LResult ProbeProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_PAINT)
        Paint(window);
    else if (message == WM_SIZE && GetFocus())
        Say("size " + Describe(PointFrom(lparam)));
    else if (message == WM_LBUTTONDOWN)
        OnPress(window, PointFrom(lparam));
    else if (message == WM_KEYDOWN)
        Say("key " + std::to_string(wparam) + " after " + ToUtf8(GetWindowText(GetFocus())));
    else if (message == WM_ACTIVATE && says_foreground)
        Say(GetForegroundWindow() ? "foreground" : "background");
    else if (message == WM_DESTROY)
        EndOfWindow();
    // Reached after the reports above too, so reporting a message does not replace its default
    // handling.
    return DefWindowProc(window, message, wparam, lparam);
}

void Run()
{
    RegisterClass({kWindowClass, ProbeProc});
    const WindowHandle window =
        CreateWindowEx({.class_name = kWindowClass, .text = u"Probe", .style = WS_VISIBLE});
    const Icon icon = LoadIcon(101).value();
    // Passes the address of a local, which stays valid because Run does not return before its loop
    // has ended.
    SendMessage(window, WM_SETICON, ICON_BIG, ToLParam(&icon));
    SetFocus(CreateWindowEx({.class_name = kEditClass,
                             .style = WS_CHILD | WS_VISIBLE | WS_BORDER,
                             .rect = Rect{10, 50, 230, 100},
                             .parent = window}));
    // Paints now, so a reader that sees "ready" can already look at the picture.
    UpdateWindow(window);
    Say("ready");
    says_foreground = std::getenv("PROBE_FOREGROUND") != nullptr;
    for (Message message; GetMessage(message);) {
        // Turns key presses into the character messages that the edit control needs for typing.
        TranslateMessage(message);
        DispatchMessage(message);
    }
}

/// With PROBE_LATE_X_ERROR set, the probe stands for a wake that reached its window after the window had
/// gone, on a connection that hears of it only once the screen is closed.
class LateXError {
public:
    // Without the variable, or when no connection can be opened, display_ is null and the other
    // methods do nothing.
    LateXError() : display_(std::getenv("PROBE_LATE_X_ERROR") ? XOpenDisplay(nullptr) : nullptr, Close) {}

    void FindWindow()
    {
        // Must run while the window still exists, since it is looked up by the title that Run
        // gives it.
        if (display_)
            window_ = FindNamed(DefaultRootWindow(display_.get()), "Probe");
    }

    void Send()
    {
        if (!window_)
            return;
        XEvent event{};
        event.xclient = {.type = ClientMessage, .window = window_, .format = 32};
        // With an empty event mask the event goes to the client that created the window. That
        // window has gone by now, so the server answers with an error.
        XSendEvent(display_.get(), window_, False, NoEventMask, &event);
        // Waits until the server has dealt with the event, so the error arrives here. Xlib's
        // default handler would end the process, so "sent" appears only if another one is in
        // force.
        XSync(display_.get(), False);
        Say("sent");
    }

private:
    static void Close(Display* display)
    {
        if (display)
            XCloseDisplay(display);
    }

    ::Window FindNamed(::Window parent, const char* name)
    {
        ::Window root = 0, parent_of = 0, *children = nullptr;
        unsigned count = 0;
        // On failure there is no list of children to free. Only direct children are searched, so a
        // window nested deeper is not found.
        if (!XQueryTree(display_.get(), parent, &root, &parent_of, &children, &count))
            return 0;
        ::Window found = 0;
        for (unsigned i = 0; i < count && !found; ++i) {
            char* title = nullptr;
            if (XFetchName(display_.get(), children[i], &title) && title && std::strcmp(title, name) == 0)
                found = children[i];
            XFree(title);
        }
        XFree(children);
        return found;
    }

    std::unique_ptr<Display, void (*)(Display*)> display_;
    ::Window window_ = 0;
};

} // namespace

int main()
{
    if (const auto failure = StartDevice(DeviceConfig::FromEnvironment()))
        return ReportStartFailure(*failure);
    // Covers the returns below, including the one for a second instance.
    const ScopeGuard stop_device(StopDevice);
    // A second instance only brings the first to the front and ends without opening a screen.
    if (const WindowHandle running = FindWindow(kWindowClass)) {
        Say(SetForegroundWindow(running) ? "raised the other" : "could not raise the other");
        return 0;
    }
    LateXError late_error;
    if (const auto failure = OpenScreen())
        return ReportStartFailure(*failure);
    Run();
    // Read before the screen is closed, so the exit status tells how the run itself ended.
    const int status = WasScreenLost() ? EXIT_FAILURE : EXIT_SUCCESS;
    // The order is the point of this sequence: find the window, close the screen so that it goes,
    // then send to the id that is left.
    late_error.FindWindow();
    CloseScreen();
    late_error.Send();
    return status;
}
