/*
 * Builds a bar of soft keys along the bottom of the screen from a resource, and passes their
 * commands on. The bar is a top-level window with the dialog as its parent, which is how
 * PressSoftKey finds it again. Keys are addressed by their position among the bar's children, so
 * deleting one shifts those after it.
 */
#include "platform/dialogs/menu_bar.h"

#include "platform/controls/button.h"
#include "platform/controls/control_look.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

/// In border units: that of the task bar, which is what dialogs leave free at their bottom.
constexpr int kBarHeight = 26;

WindowHandle GetKey(WindowHandle bar, std::size_t position)
{
    const std::vector<WindowHandle> keys = GetChildWindows(bar);
    return position < keys.size() ? keys[position] : WindowHandle{};
}

void LayOut(WindowHandle bar)
{
    const Size screen = GetScreenSize();
    const int height = BorderUnits(kBarHeight);
    MoveWindow(bar, {0, screen.height - height, screen.width, screen.height});
    const std::vector<WindowHandle> keys = GetChildWindows(bar);
    // At least one key is assumed, to avoid dividing by zero when the last has been deleted. The
    // division rounds down: seven keys on 240 pixels get 34 each, and 2 pixels stay free at the
    // right.
    const int width = screen.width / std::max(static_cast<int>(keys.size()), 1);
    int left = 0;
    for (const WindowHandle key : keys)
        MoveWindow(key, Rect::At({std::exchange(left, left + width), 0}, {width, height}));
}

} // namespace

WindowHandle SHCreateMenuBar(const MenuBarInfo& info)
{
    const auto resource = info.module.LoadResource("menubar", info.id);
    if (!resource || !IsWindow(info.parent))
        return {};
    // This copy lasts only for the call, so the new window has to take what it needs from it while
    // being created.
    MenuBarInfo param = info;
    const WindowHandle bar = CreateWindowEx({.class_name = MenuBarWindow::kClass,
                                             .style = WS_POPUP | WS_VISIBLE,
                                             .ex_style = WS_EX_NOACTIVATE,
                                             .rect = Rect{},
                                             .parent = info.parent,
                                             .param = &param});
    // The text follows the first equals sign: "5=Menu" gives "Menu". In a line without one, find
    // returns npos, adding 1 wraps to 0, and the whole line becomes the text.
    for (const std::string_view line : SplitContentLines(AsText(*resource))) {
        CreateWindowEx({.class_name = kButtonClass,
                        .text = FromUtf8(Trim(line.substr(line.find('=') + 1))),
                        .style = WS_CHILD | WS_VISIBLE | BS_SOFTKEY,
                        .parent = bar,
                        .id = ToInt(line)});
    }
    // Has to wait until the keys exist, because their number determines the width of each.
    LayOut(bar);
    return bar;
}

void PressSoftKey(WindowHandle dialog, KeyCode key)
{
    for (const WindowHandle window : GetChildWindows({})) {
        if (GetParent(window) == dialog && GetClassName(window) == MenuBarWindow::kClass) {
            // VK_F1 presses the first key, and any other code the second.
            SendMessage(GetKey(window, key == VK_F1 ? 0 : 1), BM_CLICK);
            return;
        }
    }
}

LResult MenuBarWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT: {
        PaintDC dc = BeginPaint(GetWindow());
        FillSysColor(dc, GetClientRect(GetWindow()), COLOR_WINDOW);
        return 0;
    }
    case WM_CTLCOLORSTATIC:
        return ToLResult(CreateSolidBrush(GetSysColor(COLOR_WINDOW)));
    case WM_COMMAND:
        // The bar gives its own handle as the sender, so the receiver does not see the button's.
        return SendMessage(commanded_, WM_COMMAND, wparam, ToLParam(GetWindow()));
    case TB_DELETEBUTTON:
        // The key is gone before the layout below counts the rest, so the others widen to fill the
        // bar: of two keys 120 pixels wide, the remaining one gets 240.
        DestroyWindow(GetKey(GetWindow(), wparam));
        [[fallthrough]];
    case WM_SETTINGCHANGE:
        LayOut(GetWindow());
        return 0;
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

} // namespace orvane::platform
