/*
 * Fills areas of the canvas by two routes. FillAlpha and DarkenRect cut their rect to the clip and
 * rewrite 565 pixels in place, and DrawFrame is built on FillAlpha; gradients, text and rounded
 * corners go through the device context, which carries the same clip. FillRoundRect uses both
 * routes for one shape. Gradients are refused where CanUseGradient says no, so callers must look
 * at the answer.
 */
#include "foundation/device/os_version.h"
#include "imaging/pixels/blit565.h"
#include "platform/graphics/drawing.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "skin/paint/canvas.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kCornerRadiusUnits = 4;

template <typename Change>
void ChangePixels(imaging::Rows565 rows, Size size, Change change)
{
    for (int y = 0; y < size.height; ++y)
        std::transform(rows[y], rows[y] + size.width, rows[y], change);
}

/// What each level of a channel becomes, shifted to the channel's place in a pixel.
template <std::size_t Levels>
void FillBlendTable(std::array<Pixel565, Levels>& table, int shift, int grey, int alpha)
{
    // The step brings a level to the scale of 0 to 255: 8 for 32 levels, 4 for 64. Level 16 of 32
    // with alpha 128 and grey 200 gives 164, stored as 20. The blend never passes 255, so no
    // channel spills into its neighbour.
    constexpr int kStep = 256 / Levels;
    for (int level = 0; level < static_cast<int>(Levels); ++level) {
        const int blended = (level * kStep * alpha + grey * (256 - alpha)) / 256;
        table[level] = static_cast<Pixel565>(blended / kStep << shift);
    }
}

} // namespace

Rect CCanvas::ClipToVisible(std::optional<Rect> rect) const
{
    return rect ? rect->Intersection(GetClip()) : GetClip();
}

void CCanvas::DrawFrame(const Rect& rect, ColorRef color, int thickness)
{
    const auto [left, top, right, bottom] = rect;
    if (top == bottom)
        return FillAlpha(Rect{left, top, right, top + 1}, color);
    if (left == right)
        return FillAlpha(Rect{left, top, left + 1, bottom}, color);

    // Cutting each band to the rect holds a thickness greater than the rect inside it. The bands
    // overlap at the corners, which does not show because the default alpha fills solidly.
    for (const Rect& band :
         {Rect{left, top, right, top + thickness}, Rect{left, top, left + thickness, bottom},
          Rect{left, bottom - thickness, right, bottom}, Rect{right - thickness, top, right, bottom}})
        FillAlpha(band.Intersection(rect), color);
}

const CCanvas::BlendTables& CCanvas::GetBlendTables(ColorRef color, int alpha)
{
    const int grey = (RedOf(color) + GreenOf(color) + BlueOf(color)) / 3;
    // The tables are rebuilt only for a new grey or alpha. The initial -1 matches neither, so the
    // first call builds them.
    if (blend_tables_.grey != grey || blend_tables_.alpha != alpha) {
        blend_tables_.grey = grey;
        blend_tables_.alpha = alpha;
        FillBlendTable(blend_tables_.red, 11, grey, alpha);
        FillBlendTable(blend_tables_.green, 5, grey, alpha);
        FillBlendTable(blend_tables_.blue, 0, grey, alpha);
    }
    return blend_tables_;
}

void CCanvas::FillAlpha(std::optional<Rect> rect, ColorRef color, int alpha)
{
    const Rect area = ClipToVisible(rect);
    if (area.IsEmpty())
        return;
    if (alpha < 1 || alpha > 255)
        return imaging::FillRect565(GetRows(area.TopLeft()), color, area.GetSize());

    const BlendTables& tables = GetBlendTables(color, alpha);
    ChangePixels(GetRows(area.TopLeft()), area.GetSize(), [&tables](Pixel565 pixel) -> Pixel565 {
        return tables.red[pixel >> 11] | tables.green[pixel >> 5 & 0x3F] | tables.blue[pixel & 0x1F];
    });
}

void CCanvas::DarkenRect(std::optional<Rect> rect, int amount)
{
    const Rect area = ClipToVisible(rect);
    if (area.IsEmpty())
        return;

    // The share runs from 0 to 31, so an amount under 8 changes nothing and 128 takes half off: a
    // blue of 20 becomes 10.
    const unsigned share = std::clamp(amount, 0, 255) / 8;
    const auto darken = [share](unsigned pixel, unsigned channels) {
        const unsigned value = pixel & channels;
        return (value - value * share / 32) & channels;
    };
    // Red and blue go through one multiplication, as the green bits between them catch the
    // fraction of red and the mask drops it. Green needs a pass of its own.
    ChangePixels(GetRows(area.TopLeft()), area.GetSize(), [darken](Pixel565 pixel) {
        return static_cast<Pixel565>(darken(pixel, kMasks565.red | kMasks565.blue) |
                                     darken(pixel, kMasks565.green));
    });
}

void CCanvas::FillRoundRect(const Rect& rect, ColorRef color, Corners rounded)
{
    if (rect.IsEmpty())
        return;
    // At most half the shorter side, or the corner circles would stick out of the rect.
    const int radius = std::min({BorderUnits(kCornerRadiusUnits), rect.Width() / 2, rect.Height() / 2});
    const auto [left, top, right, bottom] = rect;

    const SavedDC saved(dc_);
    dc_.SelectPen(CreatePen(1, color));
    dc_.SelectBrush(CreateSolidBrush(color));
    // Answers how far the band beside the corner has to stay away from it.
    const auto draw_corner = [&](Corner corner, Point at) {
        if (!rounded.Has(corner))
            return 0;
        Ellipse(dc_, Rect::At(at, {2 * radius, 2 * radius}));
        return radius;
    };
    const Point far{right - 2 * radius, bottom - 2 * radius};
    const int top_left = draw_corner(Corner::TopLeft, {left, top});
    const int top_right = draw_corner(Corner::TopRight, {far.x, top});
    const int bottom_left = draw_corner(Corner::BottomLeft, {left, far.y});
    const int bottom_right = draw_corner(Corner::BottomRight, far);

    // Three upright bands fill what the circles leave. With a radius of 4 and only the top left
    // corner rounded, the left band starts 4 lower and the other two run the full height.
    FillAlpha(Rect{left, top + top_left, left + radius, bottom - bottom_left}, color);
    FillAlpha(Rect{left + radius, top, right - radius, bottom}, color);
    FillAlpha(Rect{right - radius, top + top_right, right, bottom - bottom_right}, color);
}

bool CCanvas::FillGradient(const Rect& rect, ColorRef from, ColorRef to, int type)
{
    // With no bitmap selected there is nothing to draw on, so the answer is false. The qualifier
    // is needed because the member hides the free function.
    return dc_.GetBitmap() && skin::FillGradient(dc_, rect, from, to, type);
}

int CCanvas::DrawText(std::u16string_view text, const Rect& rect, TextFormat format)
{
    return platform::DrawText(dc_, text, rect, format);
}

bool CanUseGradient()
{
    // The display driver of that family's large screens cannot be trusted with gradients.
    static const bool usable =
        foundation::IsCe5OrLater() &&
        (GetScreenSize().width < 480 || GetOemInfo().find(u"Axim") == std::u16string::npos);
    return usable;
}

bool FillGradient(DeviceContext& dc, const Rect& rect, ColorRef from, ColorRef to, int type)
{
    if (!CanUseGradient())
        return false;
    GradientFill(dc, rect, from, to, type == 0 ? GradientDirection::Vertical : GradientDirection::Horizontal);
    return true;
}

} // namespace orvane::skin
