/*
 * Checks how a picture is laid into a 240 by 320 view: which zoom factor and rotation result, how
 * far it may be panned, and how rectangles map between picture and view. The transform cases build
 * a CViewTransform from a size, zoom and rotation and read the result back, with ClampPan called
 * first where the position matters. The last test calls the free geometry helpers directly, and
 * its numbers pin down their rounding.
 */
#include "skin/view/view_transform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace orvane::skin {
namespace {

constexpr Rect kView{0, 0, 240, 320};

TEST(ViewTransform, ResolvesModesForTheTurnedPicture)
{
    const struct {
        double zoom;
        int rotation;
        double factor;
    } cases[] = {
        {kZoomFit, 0, 0.24}, {kZoomFill, 0, 0.64}, {kZoomFit, 90, 0.32}, {kZoomFill, 270, 0.48},
        {-3, 180, 0.24},     {-4, 0, 0.64},        {-5, 0, 0.24},        {-1.5, 0, 1.0},
    };
    // A factor is view size over picture size after the turn. At 90 degrees 1000x500 becomes
    // 500x1000, giving 240/500 = 0.48 and 320/1000 = 0.32: fit takes the smaller, fill the larger.
    for (const auto& [zoom, rotation, factor] : cases)
        EXPECT_DOUBLE_EQ(CViewTransform(kView, {1000, 500, zoom, rotation}).GetZoom(), factor) << zoom;

    const CViewTransform transform(kView, {1000, 500});
    EXPECT_EQ(transform.ClampZoom(5.0), 1.0);
    // Below the lower limit the mode kZoomFill itself comes back, not a computed factor.
    EXPECT_EQ(transform.ClampZoom(0.01), kZoomFill);
    EXPECT_EQ(transform.ClampZoom(0.7), 0.7);
}

TEST(ViewTransform, TurnsAutomaticallyOnlyALargePictureThatLiesAcross)
{
    const struct {
        Size picture;
        int requested;
        int rotation;
    } cases[] = {
        {{1000, 500}, kRotateAutoLeft, 90},
        {{1000, 500}, kRotateAutoRight, 270},
        {{200, 100}, kRotateAutoLeft, 0},
        {{500, 1000}, kRotateAutoLeft, 0},
        {{1000, 500}, -50, 0},
        {{1000, 500}, -90, 270},
        {{1000, 500}, 45, 0},
    };
    // 200x100 already fits the view and 500x1000 already stands upright, so neither is turned. -90
    // wraps to 270, while -50 and 45 fall back to 0.
    for (const auto& [picture, requested, rotation] : cases)
        EXPECT_EQ(CViewTransform(kView, {picture.width, picture.height, 1, requested}).GetRotation(),
                  rotation);
}

TEST(ViewTransform, ClampingCentresASmallPictureAndClosesTheGapsOfALargeOne)
{
    // The odd sizes leave half pixels when centred, and the centre must come out the same at each
    // rotation. 401x403 exceeds the view whichever way it is turned.
    for (const int rotation : {0, 90, 180, 270}) {
        for (const Point pan : {Point{900, -700}, Point{-900, 700}}) {
            CViewTransform small(kView, {101, 51, 1, rotation});
            small.SetPanOffset(pan);
            small.ClampPan();
            EXPECT_EQ(small.GetContentViewRect().Center(), kView.Center()) << rotation;

            CViewTransform large(kView, {401, 403, 1, rotation});
            large.SetPanOffset(pan);
            large.ClampPan();
            const Rect picture = large.GetContentViewRect();
            EXPECT_TRUE(picture.Contains(kView));
            EXPECT_TRUE(picture.left == kView.left || picture.right == kView.right);
        }
    }
}

TEST(ViewTransform, MapsRectsBothWays)
{
    // Zoomed and turned, the picture is 120x200 and centred at (120, 160), so it starts at (60,
    // 60). The 10x20 corner becomes 40x20 there.
    const CViewTransform transform(kView, {100, 60, 2.0, 90});
    // The picture's top-right corner has come to the top left.
    EXPECT_EQ(transform.ContentToView({90, 0, 100, 20}), (Rect{60, 60, 100, 80}));
    EXPECT_EQ(transform.ViewToContent({60, 60, 100, 80}), (Rect{90, 0, 100, 20}));
}

TEST(ViewTransform, SurvivesDamagedZoomsAndEmptyPictures)
{
    for (const double zoom : {0.0, 1e300, std::nan(""), kZoomFit}) {
        for (const int side : {0, 60000}) {
            CViewTransform transform(kView, {side, side, zoom, 180});
            transform.ClampPan();
            EXPECT_GT(transform.GetZoom(), 0);
            // An empty picture has an empty rectangle, which needs the margin of one pixel to
            // contain the centre.
            EXPECT_TRUE(transform.GetContentViewRect().Inflated(1, 1).Contains(kView.Center()));
        }
    }
}

TEST(ViewGeometry, RotatesInterpolatesAndCovers)
{
    Point points[] = {{15, 5}, {5, 8}};
    // An offset (dx, dy) from the pivot becomes (dy, -dx): (10, 0) turns into (0, -10), which is
    // anticlockwise with y pointing down.
    RotatePoints(points, 90, {5, 5});
    EXPECT_EQ(points[0], (Point{5, -5}));
    EXPECT_EQ(points[1], (Point{8, 5}));
    // Halves go away from zero here, -1.5 to -2 and 0.5 to 1, whereas LerpRect below brings 12.5
    // to 12 and -2.5 to -2.
    EXPECT_EQ(ScaleRect({-3, -1, 1, 3}, 0.5), (Rect{-2, -1, 1, 2}));
    EXPECT_EQ(LerpRect({0, 0, 10, 10}, {-5, 5, 15, 0}, 0.5), (Rect{-2, 2, 12, 5}));
    // The 60x60 box is covered at the picture's 4:3 shape: 80x60 around the same centre (40, 40).
    // An empty picture gives the box back.
    EXPECT_EQ(GetCoverRect({10, 10, 70, 70}, {400, 300}), (Rect{0, 10, 80, 70}));
    EXPECT_EQ(GetCoverRect({10, 10, 70, 70}, {300, 400}), (Rect{10, 0, 70, 80}));
    EXPECT_EQ(GetCoverRect({10, 10, 70, 70}, {}), (Rect{10, 10, 70, 70}));
}

} // namespace
} // namespace orvane::skin
