/*
 * Keeps an off-screen surface and the mapping from client coordinates to its pixels. A begin
 * provides the surface and aims viewport, origin and clip; BlitToWindow must come before the
 * outermost End, after which the bitmap is no longer selected. UsePixels swaps pointer, stride,
 * size and bitmap together and resets the viewport, so callers set theirs afterwards. One origin
 * serves both the device context and the direct pixel access, which keeps the two drawing routes
 * aligned.
 */
#include "skin/paint/canvas.h"

#include "imaging/pixels/bitmap_view.h"
#include "imaging/pixels/blit565.h"
#include "platform/graphics/blit.h"
#include "platform/system/clock.h"
#include "platform/window/metrics.h"
#include "platform/window/window.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kCanvasBits = 16;

} // namespace

// The surface is kept while both of its sides suffice: 240 by 320 also serves 100 by 50. If a new
// one cannot be made, the old one is already gone and the canvas has no pixels.
bool CCanvas::EnsureBitmap(std::optional<Rect> area)
{
    const Size wanted = area ? area->GetSize() : GetScreenSize();
    if (HasPixels() && size_.width >= wanted.width && size_.height >= wanted.height) {
        screen_sized_ = screen_sized_ || !area;
        return true;
    }

    ReleaseBitmap();
    if (!surface_.Create(wanted, kCanvasBits))
        return false;
    UsePixels(imaging::InitBitmapView(surface_));
    screen_sized_ = wanted == GetScreenSize();
    return true;
}

void CCanvas::UsePixels(const imaging::BitmapView& picture)
{
    const auto rows = picture.GetRows().As<Pixel565>();
    top_left_ = rows.first;
    stride_ = static_cast<int>(rows.stride);
    size_ = picture.GetSize();
    bitmap_ = picture.bitmap;
    dc_.SelectBitmap(IsBegun() ? bitmap_ : nullptr);
    viewport_ = Rect::OfSize(size_);
    SetOrigin({});
}

void CCanvas::ReleaseBitmap()
{
    // The device context has to let go of the bitmap first, as GDI does not delete a bitmap that
    // is still selected.
    UsePixels({});
    surface_.Reset();
    screen_sized_ = false;
}

void CCanvas::AttachPicture(const imaging::BitmapView& picture)
{
    if (picture.BitsPerPixel() != kCanvasBits)
        return;
    StartDrawing();
    UsePixels(picture);
    // The drawing calls would count from the corner of the whole picture, not of the part.
    if (picture.GetSize() != Size{picture.header->width, picture.header->height})
        dc_.SelectBitmap(bitmap_ = nullptr);
}

CBitmapCanvas::CBitmapCanvas(foundation::ImageDesc& picture) : CBitmapCanvas(imaging::InitBitmapView(picture))
{
}

void CCanvas::StartDrawing()
{
    nesting_ = 1;
    dc_.SetState({.bk_mode = BkMode::Transparent});
    dc_.SelectBitmap(bitmap_);
}

DeviceContext* CCanvas::BeginOnDC(const DeviceContext* dc, const Rect& area)
{
    if (IsBegun()) {
        ++nesting_;
        return &dc_;
    }
    if (!dc || !EnsureBitmap(area))
        return nullptr;
    StartDrawing();
    viewport_ = area;
    // An area at (30, 40) gives the origin (-30, -40), so the client point (30, 40) lands on pixel
    // (0, 0).
    SetOrigin(-area.TopLeft());
    return &dc_;
}

DeviceContext* CCanvas::BeginOnWindow(WindowHandle window, std::optional<Rect> area)
{
    if (IsBegun()) {
        ++nesting_;
        return &dc_;
    }
    if (!IsWindow(window))
        return nullptr;
    // SetViewport returns at once on a canvas that is not begun, so this must come first.
    StartDrawing();
    SetViewport(window);
    // Outside the area the surface keeps the last frame, which popups and animations copy from.
    SetClip(area);
    return &dc_;
}

void CCanvas::End(ReleaseSurface release)
{
    if (IsBegun() && --nesting_ == 0) {
        dc_.SelectBitmap(nullptr);
        SetClip();
    }
    if (release == ReleaseSurface::Yes)
        ReleaseBitmap();
}

Rect CCanvas::SetViewport(WindowHandle window, std::optional<Rect> area)
{
    const Rect previous = viewport_;
    if (!IsBegun())
        return previous;

    // A surface of the screen's size holds everything at its place on the screen, and follows that size.
    const Rect viewport = area.value_or(GetClientRect(window));
    // Read before EnsureBitmap, which may rewrite the flag when it replaces the surface.
    const bool follows_screen = screen_sized_;
    EnsureBitmap(follows_screen ? std::nullopt : std::optional(viewport));
    viewport_ = viewport;
    SetOrigin(follows_screen ? ClientToScreen(window, {}) : -viewport.TopLeft());
    return previous;
}

void CCanvas::SetOrigin(Point origin)
{
    origin_ = origin;
    dc_.SetViewportOrg(origin);
    SetClip();
}

Rect CCanvas::SetClip(std::optional<Rect> clip)
{
    const Rect previous = GetClip();
    // The clip may reach past the viewport but never past the surface. The pixel loops rely on
    // that, as GetPixelPtr checks nothing.
    clip_ = clip.value_or(viewport_).Offset(origin_).Intersection(Rect::OfSize(size_));
    dc_.SelectClipRgn(clip_);
    return previous;
}

void CCanvas::BlitToWindow(DeviceContext& window_dc)
{
    if (!IsBegun())
        return;
    BitBlt(window_dc, viewport_, dc_, viewport_.TopLeft());
    last_blit_tick_ = GetTickCount();
}

bool CCanvas::CopyRegion(foundation::OwnedDib& picture, std::optional<Rect> area) const
{
    const Rect surface = Rect::OfSize(size_).Offset(-origin_);
    const Rect wanted = area.value_or(surface);
    if (!HasPixels() || wanted.IsEmpty())
        return false;

    const bool reusable = picture.GetSize() == wanted.GetSize() && picture.BitsPerPixel() == kCanvasBits;
    if (!reusable && !picture.Create(wanted.GetSize(), kCanvasBits))
        return false;

    const imaging::Rows565 copy = imaging::GetRows(picture).As<Pixel565>();
    const Rect present = wanted.Intersection(surface);
    // Blackened only when part of the area is missing. With the surface starting at column 0 and
    // the area at -10, the copy begins at column 10 of the picture.
    if (present != wanted)
        imaging::FillRect565(copy, Rgb(0, 0, 0), wanted.GetSize());
    if (!present.IsEmpty())
        imaging::Blit565(copy.From(present.TopLeft() - wanted.TopLeft()), GetRows(present.TopLeft()),
                         present.GetSize());
    return true;
}

} // namespace orvane::skin
