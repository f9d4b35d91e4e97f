#include "platform/controls/popup_menu.h"

#include "platform/controls/menu_window.h"
#include "platform/window/keys.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

/// An item's id, or 0 for the whole menu dismissed. None while this level is still open or has only been
/// left.
using Choice = std::optional<int>;

Rect PlaceOnScreen(Point at, Size size)
{
    const Size screen = GetScreenSize();
    return Rect::At(
        {std::clamp(at.x, 0, screen.width - size.width), std::clamp(at.y, 0, screen.height - size.height)},
        size);
}

/// Runs one level. It takes the input from the queue before it is dispatched, so the focus stays where it is.
class MenuTracker {
public:
    MenuTracker(const Menu& items, Point at, WindowHandle owner)
        : owner_(owner), screen_(GetScreenSize()), panel_(MenuPanel::For(items)),
          window_(CreateWindowEx({.class_name = MenuWindow::kClass,
                                  .style = WS_POPUP | WS_VISIBLE,
                                  .ex_style = WS_EX_NOACTIVATE,
                                  .rect = PlaceOnScreen(at, panel_.size),
                                  .parent = owner,
                                  .param = &panel_}))
    {
    }

    Choice Run()
    {
        Message message;
        while (!choice_ && !is_left_) {
            if (!GetMessage(message) || !IsWindow(window_.get()))
                return 0;
            if (message.message >= WM_MOUSEFIRST && message.message <= WM_MOUSELAST)
                OnStylus(message.message, ScreenToClient(window_.get(), message.point));
            else if (message.message == WM_KEYDOWN)
                OnKey(static_cast<KeyCode>(message.wparam));
            else if (message.message < WM_KEYFIRST || message.message > WM_KEYLAST)
                DispatchMessage(message);
            if (GetScreenSize() != screen_)
                return 0;
        }
        return choice_;
    }

private:
    void OnStylus(MessageId message, Point point)
    {
        const bool is_press = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
        // The press that opened the menu may still be down, and its release chooses nothing.
        is_pressed_ |= is_press;
        if (!is_pressed_)
            return;
        if (is_press)
            began_outside_ = !Rect::OfSize(panel_.size).Contains(point);
        Highlight(FindRow(point));
        if (message != WM_LBUTTONUP)
            return;
        is_pressed_ = false;
        is_left_ = began_outside_ && !panel_.highlighted;
        ChooseHighlighted();
    }

    void OnKey(KeyCode key)
    {
        const bool has_submenu = panel_.highlighted && !panel_.items[*panel_.highlighted].submenu.empty();
        if (key == VK_UP || key == VK_DOWN)
            StepHighlight(key == VK_DOWN);
        else if (key == VK_RETURN || (key == VK_RIGHT && has_submenu))
            ChooseHighlighted();
        else if (key == VK_ESCAPE || key == VK_BACK || key == VK_LEFT)
            is_left_ = true;
    }

    std::optional<std::size_t> FindRow(Point point) const
    {
        for (std::size_t index = 0; index < panel_.items.size(); ++index) {
            if (panel_.CanChoose(index) && panel_.GetRowRect(index).Contains(point))
                return index;
        }
        return {};
    }

    void StepHighlight(bool down)
    {
        const std::size_t count = panel_.items.size();
        std::size_t index = panel_.highlighted.value_or(down ? count - 1 : 0);
        for (std::size_t tried = 0; tried < count; ++tried) {
            index = (index + (down ? 1 : count - 1)) % count;
            if (panel_.CanChoose(index))
                return Highlight(index);
        }
    }

    void Highlight(std::optional<std::size_t> index)
    {
        if (std::exchange(panel_.highlighted, index) != index)
            InvalidateRect(window_.get());
    }

    void ChooseHighlighted()
    {
        if (!panel_.highlighted)
            return;
        const MenuItem& item = panel_.items[*panel_.highlighted];
        const Rect row = panel_.GetRowRect(*panel_.highlighted);
        if (item.submenu.empty())
            choice_ = item.id;
        else
            choice_ =
                MenuTracker(item.submenu, ClientToScreen(window_.get(), {row.right, row.top}), owner_).Run();
    }

    WindowHandle owner_;
    Size screen_;
    MenuPanel panel_;
    OwnedWindow window_;
    Choice choice_;
    bool is_left_ = false;
    bool is_pressed_ = false;
    bool began_outside_ = false;
};

} // namespace

int TrackPopupMenu(Menu menu, Point at, WindowHandle owner)
{
    SendMessage(owner, WM_INITMENUPOPUP, ToLParam(&menu));
    return menu.empty() ? 0 : MenuTracker(menu, at, owner).Run().value_or(0);
}

} // namespace orvane::platform
