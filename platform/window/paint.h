#pragma once

#include "platform/graphics/device_context.h"
#include "platform/window/types.h"

#include <optional>

namespace orvane::platform {

/// Draws on the screen in a window's client coordinates. Destroying it releases it, and shows what was drawn.
class WindowDC : public DeviceContext {
public:
    /// With no window, the whole screen.
    explicit WindowDC(WindowHandle window);
    ~WindowDC() override;

    /// False when the window is gone: nothing is drawn then.
    explicit operator bool() const;

    void OnDrawn(const Rect& area, bool is_frame) override;

protected:
    Point GetDeviceOrigin() const override;
    void LimitToVisible(Region& pixels) const override;

private:
    WindowHandle window_;
    bool has_drawn_ = false;
};

/// The context of one `WM_PAINT`, clipped to what was invalid. Destroying it ends the painting.
class PaintDC : public WindowDC {
public:
    explicit PaintDC(WindowHandle window);

    const Rect& GetPaintRect() const { return paint_rect_; }

    void OnDrawn(const Rect& area, bool is_frame) override;

protected:
    void LimitToVisible(Region& pixels) const override;

private:
    Rect paint_rect_;
};

inline WindowDC GetDC(WindowHandle window)
{
    return WindowDC(window);
}

/// Validates the window, and sends `WM_ERASEBKGND` when that was asked for.
inline PaintDC BeginPaint(WindowHandle window)
{
    return PaintDC(window);
}

enum class Erase { No, Yes };

/// With no rectangle, the whole window. Children under it are invalidated too.
void InvalidateRect(WindowHandle window, std::optional<Rect> rect = {}, Erase erase = Erase::No);
void ValidateRect(WindowHandle window, std::optional<Rect> rect = {});
/// The bounds of what is invalid; empty when nothing is.
Rect GetUpdateRect(WindowHandle window);

/// Paints what is invalid in the window and its children now, and shows it.
void UpdateWindow(WindowHandle window);

/// A brush as the answer to a `WM_CTLCOLOR` message, and back.
constexpr LResult ToLResult(Brush brush)
{
    return brush.color ? LResult{1} << 24 | (*brush.color & 0xFFFFFF) : 0;
}
constexpr Brush BrushFrom(LResult result)
{
    return result >> 24 == 1 ? CreateSolidBrush(static_cast<ColorRef>(result & 0xFFFFFF)) : kNullBrush;
}

} // namespace orvane::platform
