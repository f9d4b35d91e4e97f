/*
 * Frames pictures as small squares and stacks them into one thumbnail, and shrinks such a stack
 * for a smaller cell. The caller's `PictureSource` decodes a layer, `LoadFramed` brings it to
 * RGB565 and frames it, and `DrawStack` paints the layers from back to front so that later ones
 * cover earlier ones. A stack starts out filled with the key colour, and what no layer covers
 * keeps it. `ShrinkKeyedThumbnail` relies on that to tell picture from gap.
 */
#include "catalog/thumbnails/stacked_thumbnail.h"

#include "catalog/items/thumbnail_size.h"
#include "catalog/thumbnails/thumb_adapter.h"
#include "foundation/text/debug_trace.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageResult;
using platform::BorderUnits;

namespace {

// In border units.
constexpr Size kStackSize{80, 50};
constexpr int kFramedSide = 40;
constexpr int kFrameWidth = 2;
constexpr int kSingleMargin = 6;

constexpr double kTiltDegrees = 7;
constexpr platform::Milliseconds kTraceThreshold = 2;

// The values serve both as the index given to the source and as a threshold on the count: `count >
// Back` means that there are at least three pictures.
enum Layer { Front, Middle, Back };

bool CreateKeyed(CImageBuffer& picture, Size size)
{
    if (!picture.Create(size, platform::kScreenBitsPerPixel))
        return false;
    skin::CBitmapCanvas(picture.GetDesc()).FillAlpha(std::nullopt, kThumbnailKeyColor);
    return true;
}

bool LoadFramed(CImageBuffer& picture, const PictureSource& source, Layer layer, ColorRef background)
{
    if (!source(picture, layer) || !ConvertToScreenDepth(picture))
        return false;
    MakeFramedThumbnail(picture, background);
    return true;
}

void DrawTilted(const CImageBuffer& framed, CImageBuffer& stack, Point at)
{
    // The side to which the front picture leans is chosen anew at each call, so two stacks of the
    // same pictures can differ.
    const double degrees = platform::Rand() % 2 == 0 ? -kTiltDegrees : kTiltDegrees;
    if (const auto tilted = CThumbAdapter().Rotate(ToArgbBuffer(framed), degrees))
        BlendArgbOnto(static_cast<const ArgbBuffer&>(*tilted), stack, at);
}

// Expects a count of at least two. In a stack of 80 by 50, `top` is 50 / 20 = 2 and `back_top` is
// 250 / 33 = 7.
void DrawStack(CImageBuffer& stack, int count, const PictureSource& source, ColorRef background)
{
    const Size size = stack.GetSize();
    const int top = size.height / 20;
    const int back_top = size.height * 5 / 33;
    // Without a back picture, because there are two or because the third fails to decode, the
    // middle one takes the place at the right edge. With frames 40 wide in a stack of 80 that is x
    // = 40; behind it a back picture would move it to (80 - 40) / 2 = 20.
    int middle_left = size.width - GetFramedSize().width;

    skin::CBitmapCanvas canvas(stack.GetDesc());
    CImageBuffer framed;
    if (count > Back && LoadFramed(framed, source, Back, background)) {
        canvas.DrawImage({size.width - framed.GetWidth(), back_top}, framed.GetView());
        middle_left = (size.width - framed.GetWidth()) / 2;
    }
    if (LoadFramed(framed, source, Middle, background))
        canvas.DrawImage({middle_left, top}, framed.GetView());
    if (LoadFramed(framed, source, Front, background))
        DrawTilted(framed, stack, {0, top});
}

/// Cut to its middle; but the middle of a strip, such as one of icons, may hold nothing of it, so that it is
/// fitted instead, as its own cell fits it, and within the frame, which would hide its ends. The bands beside
/// it are of the colour that its own transparent parts show.
bool MakeSquare(const CImageBuffer& picture, CImageBuffer& square, ColorRef background)
{
    const Size side = GetFramedSize();
    if (!IsPanorama(picture.GetSize()))
        return imaging::ResizeImage(picture, square, side, imaging::ImageLoadFlag::Fill,
                                    imaging::CenterVertically::Yes);
    // The black line and the white border, on both sides. With a border of 2 pixels that is 2 * (1
    // + 2) = 6, which leaves 34 of a square of 40.
    const int framed_edges = 2 * (1 + BorderUnits(kFrameWidth));
    CImageBuffer fitted;
    if (!imaging::ResizeImage(picture, fitted, {side.width - framed_edges, side.height - framed_edges},
                              imaging::ImageLoadFlag::Fit) ||
        !ConvertToScreenDepth(fitted) || !square.Create(side, platform::kScreenBitsPerPixel))
        return false;
    skin::CBitmapCanvas canvas(square.GetDesc());
    canvas.FillAlpha(std::nullopt, background);
    // Centred both ways: a strip fitted to 34 by 10 lies at (3, 15) in a square of 40.
    canvas.DrawImage({(side.width - fitted.GetWidth()) / 2, (side.height - fitted.GetHeight()) / 2},
                     fitted.GetView());
    return true;
}

} // namespace

Size GetStackSize()
{
    return {BorderUnits(kStackSize.width), BorderUnits(kStackSize.height)};
}

Size GetFramedSize()
{
    return {BorderUnits(kFramedSide), BorderUnits(kFramedSide)};
}

void MakeFramedThumbnail(CImageBuffer& picture, ColorRef background)
{
    const platform::Milliseconds start = platform::GetTickCount();
    CImageBuffer square;
    // A picture that already has the framed size, or is composed, is not cut again. If the cutting
    // fails, the picture keeps its own size and is framed at that.
    if (picture.GetSize() != GetFramedSize() && !picture.GetState().Has(imaging::ImageStateFlag::Composed) &&
        MakeSquare(picture, square, background))
        picture.MoveFrom(square);
    // The resized or untouched picture can still have another depth, so this comes before the
    // canvas is opened on it.
    if (!ConvertToScreenDepth(picture))
        return;

    skin::CBitmapCanvas canvas(picture.GetDesc());
    const Rect edge = Rect::OfSize(picture.GetSize());
    // Both frames are painted over the picture's outermost pixels, so its size does not grow. The
    // white one is inset by the single pixel of the black line.
    canvas.DrawFrame(edge, Rgb(0, 0, 0));
    canvas.DrawFrame(edge.Inflated(-1, -1), Rgb(255, 255, 255), BorderUnits(kFrameWidth));

    if (const auto elapsed = platform::GetTickCount() - start; elapsed >= kTraceThreshold)
        foundation::DebugTrace(u"%S : %d\n", "MakeThumbnail", elapsed);
}

// Builds the result in a buffer of its own, so `picture` stays as it was when an error is
// returned. Layers that fail to decode are no error: a stack without one is all key colour, and
// still `IMG_OK`.
ImageResult ComposeStackedThumbnail(CImageBuffer& picture, int count, const PictureSource& source, Size size,
                                    ColorRef background)
{
    if (count <= 0)
        return imaging::IMGERR_NO_IMAGE;

    CImageBuffer stack;
    if (count > 1) {
        if (!CreateKeyed(stack, size))
            return imaging::IMGERR_NO_MEMORY;
        DrawStack(stack, count, source, background);
    } else if (!LoadFramed(stack, source, Front, background)) {
        // A single picture that gives no pixels becomes an empty keyed square, a little lower than
        // a stack: 50 - 6 = 44 at one pixel per border unit.
        const int side = size.height - BorderUnits(kSingleMargin);
        if (!CreateKeyed(stack, {side, side}))
            return imaging::IMGERR_NO_MEMORY;
    }
    picture.MoveFrom(stack);
    // `Composed` also keeps `MakeFramedThumbnail` from cutting the result, should it be passed
    // there.
    picture.GetState().Set(kStackedThumbnailState);
    return imaging::IMG_OK;
}

bool ShrinkKeyedThumbnail(const imaging::BitmapView& thumbnail, Size size, CImageBuffer& color,
                          CImageBuffer& alpha)
{
    const Size from = thumbnail.GetSize();
    // The spans below need a source at least as large as the target in both directions; one of the
    // two may be equal.
    if (thumbnail.BitsPerPixel() != platform::kScreenBitsPerPixel || size.IsEmpty() ||
        size.width > from.width || size.height > from.height || size == from)
        return false;
    if (!color.Create(size, platform::kScreenBitsPerPixel) || !alpha.Create(size, 8))
        return false;

    const Pixel565 key = To565(kThumbnailKeyColor);
    const auto source = thumbnail.GetRows().As<const Pixel565>();
    const auto colors = color.GetView().GetRows().As<Pixel565>();
    const auto opacities = alpha.GetView().GetRows();
    // Source pixels [first, end) of each target pixel, along one direction.
    const auto span = [](int target, int to, int from) {
        // Neighbouring spans meet without gap or overlap: 5 pixels shrunk to 2 give [0, 2) and [2,
        // 5). The lower bound of one pixel keeps `all` from being zero.
        const int first = target * from / to;
        return std::pair{first, std::max((target + 1) * from / to, first + 1)};
    };
    for (int y = 0; y < size.height; ++y) {
        const auto [top, bottom] = span(y, size.height, from.height);
        for (int x = 0; x < size.width; ++x) {
            const auto [left, right] = span(x, size.width, from.width);
            int red = 0, green = 0, blue = 0, covered = 0;
            for (int v = top; v < bottom; ++v) {
                for (int u = left; u < right; ++u) {
                    const Pixel565 pixel = source[v][u];
                    if (pixel == key)
                        continue;
                    red += pixel >> 11;
                    green += pixel >> 5 & 0x3F;
                    blue += pixel & 0x1F;
                    ++covered;
                }
            }
            // Opacity counts the key pixels too, while the colour is divided by `covered` alone,
            // so that no key colour bleeds into the edges. With 3 of 4 pixels covered, the opacity
            // is 3 * 255 / 4 = 191 and the colour is the mean of those 3.
            const int all = (bottom - top) * (right - left);
            opacities[y][x] = static_cast<std::uint8_t>(covered * 255 / all);
            colors[y][x] =
                covered == 0
                    ? 0
                    : static_cast<Pixel565>((red / covered) << 11 | (green / covered) << 5 | blue / covered);
        }
    }
    return true;
}

} // namespace orvane::catalog
