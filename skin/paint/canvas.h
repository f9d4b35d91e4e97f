#pragma once

#include "foundation/memory/dib.h"
#include "imaging/pixels/rows.h"
#include "platform/graphics/device_context.h"
#include "platform/graphics/text.h"
#include "platform/window/types.h"
#include "skin/paint/image_blit.h"

#include <array>
#include <optional>

namespace orvane::skin {

enum class Corner : std::uint32_t {
    TopLeft = 0x1000000,
    TopRight = 0x2000000,
    BottomLeft = 0x4000000,
    BottomRight = 0x8000000,
};
using Corners = Flags<Corner>;

inline constexpr Corners kAllCorners{Corner::TopLeft, Corner::TopRight, Corner::BottomLeft,
                                     Corner::BottomRight};

enum class ReleaseSurface : bool { No, Yes };

/// An off-screen RGB565 surface, drawn into through a device context or straight into its pixels. Rects and
/// points are in the client coordinates of the window that it was begun on. Drawing stays inside the clip
/// rect, and does nothing while there are no pixels.
class CCanvas {
public:
    CCanvas() = default;
    CCanvas(const CCanvas&) = delete;
    CCanvas& operator=(const CCanvas&) = delete;
    virtual ~CCanvas() = default;

    // The surface

    /// Makes a surface for the area, or for the screen, unless the present one is large enough.
    bool EnsureBitmap(std::optional<Rect> area = {});
    void ReleaseBitmap();
    bool HasPixels() const { return top_left_ != nullptr; }
    Size GetSurfaceSize() const { return size_; }

    /// Begins nest, and only the outermost acts. One that answers null needs no `End`.
    platform::DeviceContext* BeginOnDC(const platform::DeviceContext* dc, const Rect& area);
    /// Drawing is clipped to `area` when there is one.
    platform::DeviceContext* BeginOnWindow(platform::WindowHandle window, std::optional<Rect> area = {});
    void End(ReleaseSurface release = ReleaseSurface::No);
    bool IsBegun() const { return nesting_ > 0; }
    /// Draws nothing unless the canvas is begun, but always measures text. Text has no background at first.
    platform::DeviceContext& GetDC() { return dc_; }

    /// Aims a begun canvas at an area of the window, or at all of it. Answers the area before.
    Rect SetViewport(platform::WindowHandle window, std::optional<Rect> area = {});
    /// Without a rect, the whole viewport. Answers the clip before. See also `ClipScope`.
    Rect SetClip(std::optional<Rect> clip = {});
    Rect GetClip() const { return clip_.Offset(-origin_); }

    /// Copies the viewport of a begun canvas to the window.
    void BlitToWindow(platform::DeviceContext& window_dc);
    std::uint32_t GetLastBlitTick() const { return last_blit_tick_; }
    /// Makes the picture a copy of the area, or of the whole surface. What lies outside the surface is black.
    bool CopyRegion(foundation::OwnedDib& picture, std::optional<Rect> area = {}) const;

    /// For code with pixel loops of its own, which must keep within `GetClip`. The point is not checked.
    Pixel565* GetPixelPtr(Point at) const
    {
        return top_left_ + (at.y + origin_.y) * std::ptrdiff_t{stride_} + (at.x + origin_.x);
    }
    /// In pixels, from one row to the row below it: negative, as the rows are stored bottom-up.
    int GetStride() const { return stride_; }
    imaging::Rows<Pixel565> GetRows(Point from) const { return {GetPixelPtr(from), stride_}; }

    // Fills. Without a rect they cover the clip rect.

    /// Inside the rect. A rect without height or width gives a line of one pixel.
    void DrawFrame(const Rect& rect, ColorRef color, int thickness = 1);
    /// With an alpha of 1 to 255, every pixel keeps that many 256ths of itself and takes the rest from the
    /// colour's grey level. Any other alpha fills with the colour.
    void FillAlpha(std::optional<Rect> rect, ColorRef color, int alpha = 0);
    void FillRoundRect(const Rect& rect, ColorRef color, Corners rounded);
    /// Takes `amount` 256ths, in steps of eight, off every channel.
    void DarkenRect(std::optional<Rect> rect, int amount);
    /// Type 0 runs from top to bottom, any other from left to right. False where gradients cannot be drawn.
    bool FillGradient(const Rect& rect, ColorRef from, ColorRef to, int type);

    /// With the font and the colour of the device context.
    int DrawText(std::u16string_view text, const Rect& rect, platform::TextFormat format);

    // Pictures. All answer whether they drew.

    /// Unscaled, at most the picture's size. A source rect that does not fit the visible part of the
    /// destination is refused.
    bool BlitImage(const Rect& destination, const ImageBlitParams& params);
    /// Fills the destination by repeating the picture's column and row at `repeat`. A negative coordinate
    /// leaves that direction at the picture's size. The rest of `band` is left out.
    bool BlitImageStretched(const Rect& destination, const ImageBlitParams& params, Point repeat,
                            Size band = {1, 1});
    /// The picture, or its part `source`, unscaled with its corner at the point.
    bool DrawImage(Point at, const imaging::BitmapView& picture, std::optional<Rect> source = {},
                   const ImageEffects& effects = {});
    /// Either view may be empty.
    bool DrawImageAlpha(Point at, const imaging::BitmapView& picture, const imaging::BitmapView& alpha,
                        std::optional<Rect> source = {}, const ImageEffects& effects = {});
    /// What is left to draw of `source` when its corner is put at the point; nothing when it is out of sight.
    std::optional<BlitArea> ClipBlitRect(Point at, const Rect& source, std::optional<Rect> clip = {}) const;

protected:
    /// Draws into somebody else's pixels from now on, and counts as begun.
    void AttachPicture(const imaging::BitmapView& picture);

private:
    /// What `FillAlpha` makes of each channel's values, already shifted into place.
    struct BlendTables {
        int grey = -1;
        int alpha = -1;
        std::array<Pixel565, 32> red{};
        std::array<Pixel565, 64> green{};
        std::array<Pixel565, 32> blue{};
    };

    void UsePixels(const imaging::BitmapView& picture);
    void StartDrawing();
    void SetOrigin(Point origin);
    Rect ClipToVisible(std::optional<Rect> rect) const;
    const BlendTables& GetBlendTables(ColorRef color, int alpha);
    const std::uint32_t* ChoosePalette(const ImageBlitParams& params);

    foundation::OwnedDib surface_;
    platform::BitmapHandle bitmap_ = nullptr;
    Pixel565* top_left_ = nullptr;
    int stride_ = 0;
    Size size_;
    bool screen_sized_ = false;

    platform::DeviceContext dc_;
    int nesting_ = 0;
    Point origin_; ///< from client coordinates to pixels
    Rect viewport_;
    Rect clip_; ///< in pixels, and always inside the surface
    std::uint32_t last_blit_tick_ = 0;

    BlendTables blend_tables_;
    TintedPalette tinted_palette_;
};

/// A canvas over an RGB565 picture, which must outlive it. A picture of another depth leaves it without
/// pixels.
class CBitmapCanvas : public CCanvas {
public:
    CBitmapCanvas() = default;
    explicit CBitmapCanvas(const imaging::BitmapView& picture) { AttachPicture(picture); }
    explicit CBitmapCanvas(foundation::ImageDesc& picture);
};

/// Narrows the clip until the scope ends.
class [[nodiscard]] ClipScope {
public:
    ClipScope(CCanvas& canvas, const Rect& clip)
        : canvas_(canvas), previous_(canvas.SetClip(canvas.GetClip().Intersection(clip)))
    {
    }
    ClipScope(const ClipScope&) = delete;
    ClipScope& operator=(const ClipScope&) = delete;
    ~ClipScope() { canvas_.SetClip(previous_); }

private:
    CCanvas& canvas_;
    Rect previous_;
};

/// Decided at the first call.
bool CanUseGradient();
/// As `CCanvas::FillGradient`, on any device context.
bool FillGradient(platform::DeviceContext& dc, const Rect& rect, ColorRef from, ColorRef to, int type);

} // namespace orvane::skin
