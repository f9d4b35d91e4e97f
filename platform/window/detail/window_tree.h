#pragma once

#include "platform/window/window.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace orvane::platform {
class NativeControl;
}

namespace orvane::platform::detail {

/// Any message that is sent can destroy any window, so a pointer to one is never kept across `SendMessage`.
struct Window {
    WindowHandle handle;
    WindowClass window_class;
    WindowProcedure procedure = nullptr;
    WindowStyle style = 0;
    WindowStyle ex_style = 0;
    int id = 0;
    void* user_data = nullptr;
    std::u16string text;
    /// For the built-in classes.
    std::shared_ptr<NativeControl> control;

    /// Null for a top-level window.
    Window* parent = nullptr;
    WindowHandle owner;
    /// From the bottom to the top.
    std::vector<Window*> children;
    /// In the parent's coordinates.
    Rect rect;

    Region invalid;
    bool needs_erase = false;
    bool is_dying = false;
    /// Of a top-level window: where the focus returns to when it is activated.
    WindowHandle last_focus;

    bool IsShown() const { return (style & WS_VISIBLE) != 0; }
    bool IsVisible() const { return IsShown() && (!parent || parent->IsVisible()); }
    bool IsEnabled() const { return (style & WS_DISABLED) == 0; }
    Rect GetScreenRect() const { return parent ? rect.Offset(parent->GetScreenRect().TopLeft()) : rect; }
    Window& GetTopLevel() { return parent ? parent->GetTopLevel() : *this; }
};

class WindowTree {
public:
    Window* Find(WindowHandle handle) const;
    /// For any thread.
    bool Exists(WindowHandle handle) const;

    /// Above its siblings.
    Window& Add(Window* parent);
    /// Its children must have gone first.
    void Remove(Window& window);
    void Raise(Window& window);
    void Clear();

    const std::vector<Window*>& GetTopLevel() const { return top_level_; }

    /// The pixels of the screen that show the window itself.
    Region GetVisibleRegion(const Window& window) const;
    Window* HitTest(Point point) const;

    /// Marks the window and everything that lies on it there. The area is in screen coordinates.
    void Invalidate(Window& window, const Rect& area, bool erase);
    void InvalidateScreen(const Rect& area);

    /// Parents come before their children.
    Window* FindInvalid(WindowHandle below = {}) const;

private:
    std::vector<Window*>& GetSiblings(const Window& window);

    /// The UI thread takes it to change the map, other threads to read it.
    mutable std::mutex mutex_;
    std::unordered_map<std::uint32_t, std::unique_ptr<Window>> windows_;
    std::vector<Window*> top_level_;
    std::uint32_t last_id_ = 0;
};

} // namespace orvane::platform::detail
