#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"
#include "platform/graphics/font.h"
#include "platform/graphics/region.h"

#include <optional>
#include <utility>

namespace orvane::platform {

class Bitmap;

/// Pens and brushes are plain values. One without a colour (`Pen{}`, `Brush{}`) is the null one: it draws
/// nothing.
struct Pen {
    std::optional<ColorRef> color;
    int width = 1;

    friend bool operator==(const Pen&, const Pen&) = default;
};

struct Brush {
    std::optional<ColorRef> color;

    friend bool operator==(const Brush&, const Brush&) = default;
};

inline constexpr Pen kNullPen{};
inline constexpr Brush kNullBrush{};

constexpr Pen CreatePen(int width, ColorRef color)
{
    return {color, width};
}
constexpr Brush CreateSolidBrush(ColorRef color)
{
    return {color};
}

/// Whether text is drawn over its background colour.
enum class BkMode { Transparent, Opaque };

/// What pens and brushes do to a pixel: `R2_NOT` inverts it, so that drawing twice restores it.
enum RasterOp2 { R2_COPYPEN, R2_NOT };

/// A bitmap to draw into and the tools to draw with; drawing.h, blit.h and text.h do the drawing. A memory
/// context is simply constructed, on any thread; platform/window/paint.h gives those of windows. Every setter
/// answers the value that it replaced.
class DeviceContext {
public:
    struct State {
        Pen pen{Rgb(0, 0, 0)};
        Brush brush{Rgb(255, 255, 255)};
        Font font;
        ColorRef text_color = Rgb(0, 0, 0);
        ColorRef bk_color = Rgb(255, 255, 255);
        BkMode bk_mode = BkMode::Opaque;
        RasterOp2 rop2 = R2_COPYPEN;
        Point viewport_org;
        std::optional<Region> clip;
    };

    /// Without a bitmap it draws nothing, but measures text.
    DeviceContext() = default;
    explicit DeviceContext(Bitmap* bitmap) : bitmap_(bitmap) {}
    explicit DeviceContext(Bitmap& bitmap) : bitmap_(&bitmap) {}
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;
    virtual ~DeviceContext() = default;

    /// The bitmap stays the caller's, and must live for as long as it is drawn into.
    Bitmap* SelectBitmap(Bitmap* bitmap) { return std::exchange(bitmap_, bitmap); }
    Pen SelectPen(Pen pen) { return std::exchange(state_.pen, pen); }
    Brush SelectBrush(Brush brush) { return std::exchange(state_.brush, brush); }
    Font SelectFont(Font font) { return std::exchange(state_.font, font); }
    ColorRef SetTextColor(ColorRef color) { return std::exchange(state_.text_color, color); }
    ColorRef SetBkColor(ColorRef color) { return std::exchange(state_.bk_color, color); }
    BkMode SetBkMode(BkMode mode) { return std::exchange(state_.bk_mode, mode); }
    RasterOp2 SetROP2(RasterOp2 operation) { return std::exchange(state_.rop2, operation); }

    /// The offset that is added to every coordinate given to a drawing call.
    Point SetViewportOrg(Point origin) { return std::exchange(state_.viewport_org, origin); }

    /// The region (a `Rect` converts to one) is not moved by the viewport origin. None clips nothing.
    std::optional<Region> SelectClipRgn(std::optional<Region> clip)
    {
        return std::exchange(state_.clip, std::move(clip));
    }

    /// In drawing coordinates.
    void IntersectClipRect(const Rect& rect);

    Bitmap* GetBitmap() const { return bitmap_; }
    const State& GetState() const { return state_; }
    void SetState(State state) { state_ = std::move(state); }

    /// From drawing coordinates to the bitmap's pixels.
    Point GetPixelOffset() const { return state_.viewport_org + GetDeviceOrigin(); }

    /// The pixels of `area` (of the bitmap) that may be drawn.
    Region GetDrawable(const Rect& area) const;

    /// Drawing calls report the pixels that they changed; `is_frame` when they copied a finished picture.
    virtual void OnDrawn(const Rect& /*area*/, bool /*is_frame*/) {}

protected:
    virtual Point GetDeviceOrigin() const { return {}; }
    virtual void LimitToVisible(Region& /*pixels*/) const {}

private:
    Bitmap* bitmap_ = nullptr;
    State state_;
};

/// Puts a context's tools, colours, origin and clip back when the scope ends.
class [[nodiscard]] SavedDC {
public:
    explicit SavedDC(DeviceContext& dc) : dc_(dc), state_(dc.GetState()) {}
    SavedDC(const SavedDC&) = delete;
    SavedDC& operator=(const SavedDC&) = delete;
    ~SavedDC() { dc_.SetState(std::move(state_)); }

private:
    DeviceContext& dc_;
    DeviceContext::State state_;
};

} // namespace orvane::platform
