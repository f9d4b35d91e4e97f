/*
 * Owns the windows by id and links them into sibling lists ordered from bottom to top. Hit tests,
 * visible regions and raising all rest on that order. Rectangles are relative to the parent, while
 * invalid areas are kept relative to their own window. Changes to the set of windows take the
 * mutex, so that Exists can be asked from another thread.
 */
#include "platform/window/detail/window_tree.h"

namespace orvane::platform::detail {
namespace {

/// Beyond this, painting the bounds is cheaper than keeping the pieces.
constexpr std::size_t kMostInvalidPieces = 16;

Window* FindAt(const std::vector<Window*>& windows, Point point)
{
    // Backwards, since the last sibling lies on top.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) {
        Window& window = **it;
        // A disabled child lets the point through to what lies beneath it. A disabled top-level
        // window is still hit, so it covers those below.
        if (!window.IsShown() || !window.rect.Contains(point) || (window.parent && !window.IsEnabled()))
            continue;
        Window* child = FindAt(window.children, point - window.rect.TopLeft());
        return child ? child : &window;
    }
    return nullptr;
}

Window* FindFirstInvalid(const std::vector<Window*>& windows)
{
    // A parent comes before its children, so that they are painted over it.
    for (Window* window : windows) {
        if (!window->IsShown())
            continue;
        if (!window->invalid.IsEmpty())
            return window;
        if (Window* child = FindFirstInvalid(window->children))
            return child;
    }
    return nullptr;
}

} // namespace

Window* WindowTree::Find(WindowHandle handle) const
{
    const auto found = windows_.find(handle.id);
    return found != windows_.end() ? found->second.get() : nullptr;
}

bool WindowTree::Exists(WindowHandle handle) const
{
    const std::lock_guard lock(mutex_);
    return windows_.contains(handle.id);
}

Window& WindowTree::Add(Window* parent)
{
    const std::lock_guard lock(mutex_);
    // Ids count on even through Clear, so an old handle does not find a newer window.
    const WindowHandle handle{++last_id_};
    Window& window = *(windows_[handle.id] = std::make_unique<Window>());
    window.handle = handle;
    window.parent = parent;
    GetSiblings(window).push_back(&window);
    return window;
}

void WindowTree::Remove(Window& window)
{
    const std::lock_guard lock(mutex_);
    // Children are not removed along with it, so they must be gone before; their parent pointers
    // would dangle.
    std::erase(GetSiblings(window), &window);
    const std::uint32_t id = window.handle.id;
    windows_.erase(id);
}

void WindowTree::Raise(Window& window)
{
    std::vector<Window*>& siblings = GetSiblings(window);
    if (siblings.back() == &window)
        return;
    std::erase(siblings, &window);
    siblings.push_back(&window);
    Invalidate(window, window.GetScreenRect(), true);
    // Walks a copy, because raising an owned window reorders the list. Owned windows thus end up
    // above their owner.
    for (Window* other : std::vector(siblings)) {
        if (other->owner == window.handle)
            Raise(*other);
    }
}

void WindowTree::Clear()
{
    const std::lock_guard lock(mutex_);
    top_level_.clear();
    windows_.clear();
}

Region WindowTree::GetVisibleRegion(const Window& window) const
{
    if (!window.IsVisible())
        return {};
    Region region = window.GetScreenRect();
    const auto subtract = [&](auto first, auto last) {
        for (; first != last; ++first) {
            if ((*first)->IsShown())
                region.Subtract((*first)->GetScreenRect());
        }
    };
    // Children cover their parent, so their area is not the window's own.
    subtract(window.children.begin(), window.children.end());
    for (const Window* level = &window; level; level = level->parent) {
        const std::vector<Window*>& siblings = level->parent ? level->parent->children : top_level_;
        // Only siblings after this one lie above it. Repeated for each ancestor, as whatever
        // covers a parent covers its children too.
        subtract(std::find(siblings.begin(), siblings.end(), level) + 1, siblings.end());
        if (level->parent)
            region.Intersect(level->parent->GetScreenRect());
    }
    return region;
}

Window* WindowTree::HitTest(Point point) const
{
    return FindAt(top_level_, point);
}

void WindowTree::Invalidate(Window& window, const Rect& area, bool erase)
{
    const Rect rect = window.GetScreenRect();
    const Rect part = area.Intersection(rect);
    if (part.IsEmpty() || !window.IsVisible())
        return;
    // For a window at (10, 20), a screen area starting at (15, 30) is stored starting at (5, 10).
    window.invalid.Add(part.Offset(-rect.TopLeft()));
    if (window.invalid.GetRects().size() > kMostInvalidPieces)
        window.invalid = window.invalid.GetBounds();
    // Once asked for, erasing is not cancelled by a later call without it.
    window.needs_erase |= erase;
    for (Window* child : window.children)
        Invalidate(*child, part, erase);
}

void WindowTree::InvalidateScreen(const Rect& area)
{
    for (Window* window : top_level_)
        Invalidate(*window, area, true);
}

Window* WindowTree::FindInvalid(WindowHandle below) const
{
    if (!below)
        return FindFirstInvalid(top_level_);
    Window* window = Find(below);
    // The search itself checks only this window and those below it, so hidden ancestors are ruled
    // out here.
    return window && window->IsVisible() ? FindFirstInvalid({window}) : nullptr;
}

std::vector<Window*>& WindowTree::GetSiblings(const Window& window)
{
    return window.parent ? window.parent->children : top_level_;
}

} // namespace orvane::platform::detail
