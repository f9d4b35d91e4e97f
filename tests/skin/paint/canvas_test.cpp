/*
 * Checks what the canvas and the fill and image styles write, pixel by pixel, on a surface of 12
 * by 12. `Load` and `Image` put a small skin with known bitmaps in place and blacken the surface,
 * the test draws, and `At` or `Row` reads the result back. The last test draws through a canvas
 * bound to a window instead and looks at the device's screen.
 */
#include "skin/paint/canvas.h"

#include "imaging/image_buffer.h"
#include "platform/window/paint.h"
#include "platform/window/window.h"
#include "skin/loading/skin.h"
#include "skin/style/resource_styles.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/skin/test_package.h"

#include <gtest/gtest.h>

namespace orvane::skin {
namespace {

constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr ColorRef kMagenta = Rgb(255, 0, 255);
constexpr Size kSize{12, 12};

/// Draws on black. In the strip "digits.bmp", column x has the colour that `Row` writes as the digit x.
class Canvas : public testing::Test {
protected:
    Canvas()
    {
        // The canvas draws straight into this picture, which is therefore declared before it and
        // outlives it.
        picture_.Create(kSize, 16);
        canvas_.emplace(picture_);
    }

    // Steps of 16 survive the rounding to 16-bit pixels, so `Row` can recover the digit: 2 is
    // green 48, and 48 / 16 - 1 is 2 again.
    static ColorRef Digit(int digit) { return Rgb(0, (digit + 1) * 16, 0); }

    // Loads a new skin on each call, so a style returned by an earlier call must not be used
    // afterwards.
    CImageStyle& Image(const std::string& attributes)
    {
        Load(R"(<image name="i" )" + attributes + "/>");
        return *skin_.FindElementStyle<CImageStyle>("i", SkinElementType::Image);
    }

    void Load(const std::string& elements)
    {
        std::vector<ColorRef> digits;
        for (int digit = 0; digit < 8; ++digit)
            digits.push_back(Digit(digit));
        // The palette index is the column, which gives each column one colour from top to bottom.
        const auto column = [](Point at) { return at.x; };
        device_.WriteFile(
            u"\\a.tpk",
            test::MakePackage({
                {u"digits.bmp", test::MakePaletteBitmap({8, 2}, column, digits)},
                {u"keyed.bmp", test::MakePaletteBitmap({2, 1}, column, std::array{kMagenta, kRed})},
                {u"mask.bmp", test::MakePaletteBitmap({3, 3},
                                                      [](Point at) {
                                                          return std::array{0, 255, 128}[at.x];
                                                      })},
            }));
        skin_.LoadSkinText(R"(<application vga="1">)" + elements + "</application>", u"\\a");
        // An empty rect means the whole surface. Anything drawn before the load is lost here.
        canvas_->FillAlpha({}, 0);
    }

    // The point must lie on the surface, as the pointer is not checked.
    Pixel565 At(Point at) const { return *canvas_->GetPixelPtr(at); }

    // Writes '.' for black and '#' for white; other pixels are judged by their green alone, so one
    // without green, such as pure red, comes out as '/'.
    std::string Row(int y) const
    {
        std::string row;
        for (int x = 0; x < kSize.width; ++x) {
            const Pixel565 pixel = At({x, y});
            row += pixel == 0               ? '.'
                   : pixel == To565(kWhite) ? '#'
                                            : char('0' + GreenOf(From565(pixel)) / 16 - 1);
        }
        return row;
    }

    test::ScriptedDevice device_{{240, 320}};
    CSkinFactory skin_;
    foundation::OwnedDib picture_;
    std::optional<CBitmapCanvas> canvas_;
};

TEST_F(Canvas, FillsMixWithWhatIsThere)
{
    const std::pair<std::function<void()>, Pixel565> cases[] = {
        {[&] { canvas_->FillAlpha({}, kRed, 0); }, To565(kRed)},
        {[&] { canvas_->FillAlpha({}, kRed, 256); }, To565(kRed)},
        {[&] { canvas_->FillAlpha({}, 0, 128); }, Pack565(124, 126, 124)},
        {[&] { canvas_->FillAlpha({}, kRed, 64); }, Pack565(125, 126, 125)},
        {[&] { canvas_->DarkenRect({}, 7); }, To565(kWhite)},
        {[&] { canvas_->DarkenRect({}, 128); }, Pack565(120, 124, 128)},
    };
    for (const auto& [fill, pixel] : cases) {
        // White again before each case, so that no fill works on the result of the last one.
        canvas_->FillAlpha({}, kWhite);
        fill();
        EXPECT_EQ(At({11, 11}), pixel);
    }
}

TEST_F(Canvas, GradientFillsRunDownOrAcrossWithinTheClip)
{
    Load(R"(<fill name="down" color="#000000" gradient="#F0F0F0"/>
            <fill name="across" color="#000000" gradient="#F0F0F0" gradientType="1"/>)");
    const auto fill = [&](std::string_view name, std::optional<Rect> clip = {}) {
        // Blue first, so that a pixel the fill misses differs from any grey.
        canvas_->FillAlpha({}, kBlue);
        const auto* style = skin_.FindElementStyle<CFillStyle>(name, SkinElementType::Fill);
        // A failure leaves just this lambda, and the checks after the call still run.
        ASSERT_TRUE(style && style->FillRect(*canvas_, Rect::OfSize(kSize), clip)) << name;
    };
    // Compares red with blue because both have 5 bits in a pixel; green has 6 and may round
    // differently.
    const auto grey = [&](Point at) {
        const ColorRef color = From565(At(at));
        EXPECT_EQ(BlueOf(color), RedOf(color)) << at.x << "," << at.y;
        return int{RedOf(color)};
    };

    fill("down");
    // The ends are given some room, since dithering and 16-bit colour keep them from being exact.
    EXPECT_LT(grey({0, 0}), 16);
    EXPECT_LT(grey({0, 0}), grey({0, 6}));
    EXPECT_LT(grey({0, 6}), grey({0, 11}));
    EXPECT_GT(grey({0, 11}), 0xF0 - 32);
    // The dither's pattern repeats every 4 pixels.
    for (const int y : {0, 6, 11})
        EXPECT_EQ(At({1, y}), At({9, y})) << "along a row the colour stays";

    fill("across");
    EXPECT_LT(grey({0, 0}), grey({6, 0}));
    EXPECT_LT(grey({6, 0}), grey({11, 0}));
    for (const int x : {0, 6, 11})
        EXPECT_EQ(At({x, 1}), At({x, 9})) << "down a column the colour stays";

    // The clip ends before x = 6, so column 5 is the last to be filled.
    fill("down", Rect{0, 0, 6, 12});
    EXPECT_EQ(At({6, 11}), To565(kBlue)) << "outside the clip";
    EXPECT_NE(At({5, 11}), To565(kBlue));
}

TEST_F(Canvas, FramesAndRoundedFillsKeepToTheirRectAndTheClip)
{
    {
        // Lets columns 0 to 8 through and ends with the block, so the rounded fill below has the
        // full surface again.
        const ClipScope clip(*canvas_, {-5, -5, 9, 50});
        canvas_->DrawFrame({1, 1, 10, 7}, kWhite, 2);
        // Without height the frame is a line one pixel thick, and the clip cuts its far ends.
        canvas_->DrawFrame({-100, 9, 100, 9}, kWhite);
    }
    // In row 3 the left edge shows both of its pixels, 1 and 2, but of the right edge, 8 and 9,
    // the clip leaves one.
    EXPECT_EQ(Row(0) + Row(2) + Row(3) + Row(6) + Row(7) + Row(9), "............"
                                                                   ".########..."
                                                                   ".##.....#..."
                                                                   ".########..."
                                                                   "............"
                                                                   "#########...");

    canvas_->FillAlpha({}, 0);
    // The two corners not named stay square and are filled to the last pixel, and the rounding
    // does not reach in as far as (2, 2).
    canvas_->FillRoundRect(Rect::OfSize(kSize), kWhite, {Corner::TopLeft, Corner::BottomRight});
    EXPECT_EQ(std::tuple(At({0, 0}), At({11, 11})), std::tuple(0, 0));
    for (const Point filled : {Point{11, 0}, {0, 11}, {2, 2}, {9, 9}, {0, 5}, {6, 6}})
        EXPECT_EQ(At(filled), To565(kWhite)) << filled.x << "," << filled.y;
}

TEST_F(Canvas, ImagesAreCutAlignedAndStretched)
{
    // The picture is 8 wide. In a rect of 4 its middle is shown, from column (8 - 4) / 2 = 2. A
    // list of 4 cells makes each 2 wide, so cell 3 is "67"; index 4 is past the end and shows cell
    // 0, and 100 cells leave no width to draw. Repeating column 2 over a width of 12 adds 4 copies
    // of it; a mask of 3 drops columns 3 and 4 as well and makes up for them with column 2.
    const struct {
        std::string attributes;
        // An empty rect gives just the position, and the picture keeps its own size.
        Rect rect;
        std::string row;
        // Leaves the choice to the `imgindex` attribute; a number given here overrides it, as in
        // the case that asks for cell 2 and gets "45".
        int index = CImageStyle::kOwnIndex;
    } cases[] = {
        {"", {1, 0, 1, 0}, ".01234567..."},
        {"", {-3, 0, 20, 5}, "34567......."},
        {"", {9, -1, 20, 5}, ".........012"},
        {"", {0, 0, 4, 2}, "2345........"},
        {R"(flags="cache,CENTER")", {0, -1, 12, 3}, "..01234567.."},
        {R"(imgList="4,1" imgindex="3")", {}, "67.........."},
        {R"(imgList="0x4,1" imgindex="3")", {}, "45..........", 2},
        {R"(imgList="4,1" imgindex="3")", {}, "01..........", 4},
        {R"(imgList="100,1")", {}, "............"},
        {R"(repeat="2,-1")", {0, 0, 12, 9}, "012222234567"},
        {R"(repeat="2,0")", {-3, -50, 9, 9}, "222234567..."},
        {R"(repeat="2,-1" repeatmask="3,1")", {0, 0, 12, 9}, "012222222567"},
        {R"(repeat="2,-1")", {0, 0, 6, 9}, "012567......"},
        {R"(repeat="2,-1")", {0, 0, 3, 9}, "567........."},
        {R"(repeat="99,-1")", {0, 0, 10, 9}, "0123456777.."},
        {R"(repeat="-1,0")", {0, 0, 12, 9}, "01234567...."},
        {R"(repeat="abc")", {0, 0, 10, 9}, "0001234567.."},
    };
    for (const auto& [attributes, rect, row, index] : cases) {
        Image(R"(source="digits.bmp" )" + attributes).DrawDefault(*canvas_, rect, index);
        EXPECT_EQ(Row(0), row) << attributes << " at " << rect.left;
    }
}

TEST_F(Canvas, AlphaPlanesBlendEveryRowWithItsOwnBackground)
{
    // Stretched to 12, the mask has 0 in column 0, 255 in columns 1 to 10 and 128 in column 11.
    CImageStyle& panel = Image(R"(source_a="mask.bmp" colorize="#FF0000" repeat="1,1")");
    // Rows 6 to 11 turn blue and the rest stay black, so the half-covered column must give two
    // different mixtures.
    canvas_->FillAlpha(Rect{0, 6, 12, 12}, kBlue);
    panel.DrawDefault(*canvas_, Rect::OfSize(kSize));
    EXPECT_EQ(At({0, 8}), To565(kBlue));
    EXPECT_EQ(At({5, 8}), To565(kRed));
    EXPECT_EQ(At({11, 3}), Pack565(127, 0, 0));
    EXPECT_EQ(At({11, 8}), Pack565(127, 0, 127));

    Image(R"(source_a="mask.bmp" colorize="#FF0000" opacity="50")").DrawDefault(*canvas_, {});
    // Column 1 is fully covered, so opacity 50 alone halves the red; the tolerance allows for
    // rounding.
    EXPECT_NEAR(RedOf(From565(At({1, 0}))), 127, 16);

    // The plane is the smaller of the two.
    Image(R"(source="digits.bmp" source_a="mask.bmp")").DrawDefault(*canvas_, {});
    EXPECT_NE(At({1, 0}), 0);
    // The first point has alpha 0, the second lies beyond the mask's 3 columns, and the third is
    // below the picture's 2 rows.
    EXPECT_EQ(std::tuple(At({0, 0}), At({3, 0}), At({1, 2})), std::tuple(0, 0, 0));
}

TEST_F(Canvas, KeyColorsShowTheBackgroundAndTintsMixIn)
{
    CImageStyle& keyed = Image(R"(source="keyed.bmp" transColor="#FF00FF")");
    keyed.DrawDefault(*canvas_, {});
    EXPECT_EQ(std::tuple(At({0, 0}), At({1, 0})), std::tuple(0, To565(kRed)));

    // The tint changes the red pixel by half and leaves the keyed one undrawn.
    keyed.Draw(*canvas_, {}, 0, {}, {.tint = kBlue, .strength = 50});
    EXPECT_EQ(std::tuple(At({0, 0}), At({1, 0})), std::tuple(0, Pack565(128, 0, 126)));

    keyed.SetKeyColor(kBlue);
    keyed.DrawDefault(*canvas_, {});
    // The keyed pixel is now painted in the new colour, where it showed the black beneath before.
    EXPECT_EQ(At({0, 0}), To565(kBlue));
}

TEST_F(Canvas, BlitImageRefusesWhatItCannotCopyPixelForPixel)
{
    imaging::CImageBuffer picture;
    for (const int bits : {1, 4, 8, 16, 24, 32}) {
        picture.Create({5, 5}, bits);
        const imaging::BitmapView view = picture.GetView();
        // Reaching past the surface is no reason to refuse, as this rect does; a depth of 32 bits
        // is.
        EXPECT_EQ(canvas_->BlitImage({9, 9, 20, 20}, {.color = &view}), bits != 32) << bits;
        // Refused at each depth, because 4 by 4 pixels would have to shrink to 2 by 2.
        EXPECT_FALSE(canvas_->BlitImage({0, 0, 2, 2}, {.color = &view, .source = Rect{0, 0, 4, 4}})) << bits;
        EXPECT_EQ(canvas_->BlitImage({0, 0, 5, 5}, {.alpha = &view}), bits == 8) << bits;
        EXPECT_EQ(CBitmapCanvas(view).HasPixels(), bits == 16) << bits;
    }
}

TEST_F(Canvas, CopyRegionIsBlackOutsideTheSurface)
{
    canvas_->FillAlpha({}, kWhite);
    foundation::OwnedDib copy;
    ASSERT_TRUE(canvas_->CopyRegion(copy, Rect{0, 0, 4, 4}));
    // Reuses the picture that the first copy left white, so old pixels would show wherever this
    // one fails to write. Row -1 and columns 12 and 13 are off the surface, which leaves two white
    // pixels at the start of the second row.
    ASSERT_TRUE(canvas_->CopyRegion(copy, Rect{10, -1, 14, 3}));
    canvas_->FillAlpha({}, 0);
    canvas_->DrawImage({}, imaging::InitBitmapView(copy));
    EXPECT_EQ(Row(0) + Row(1), "............"
                               "##..........");
}

TEST_F(Canvas, DrawsInAWindowsCoordinatesUntilTheLastEnd)
{
    using namespace platform;
    RegisterClass({.name = u"Plain", .procedure = DefWindowProc});
    const WindowHandle window =
        CreateWindowEx({.class_name = u"Plain", .style = WS_VISIBLE, .rect = Rect{0, 26, 100, 76}});
    device_.Settle();
    for (const bool screen_sized : {true, false}) {
        // A different colour on each pass, so the second cannot succeed on what the first left on
        // the screen.
        const ColorRef color = screen_sized ? kRed : kBlue;
        CCanvas canvas;
        if (screen_sized)
            canvas.EnsureBitmap();
        ASSERT_TRUE(canvas.BeginOnWindow(window, Rect{0, 0, 10, 10}));
        // Nested in the first call, whose rect of 10 by 10 still limits the drawing; the single
        // `End` that follows leaves the canvas begun.
        ASSERT_TRUE(canvas.BeginOnWindow(window));
        canvas.End();
        canvas.FillAlpha({}, color);
        {
            WindowDC dc(window);
            canvas.BlitToWindow(dc);
        }
        canvas.End();
        device_.Settle();

        EXPECT_FALSE(canvas.IsBegun());
        // A bitmap ensured beforehand has the size of the screen, otherwise the surface takes the
        // window's 100 by 50.
        EXPECT_EQ(canvas.GetSurfaceSize(), (screen_sized ? Size{240, 320} : Size{100, 50}));
        // The device is asked in screen coordinates: the window starts at y = 26, so its pixel (9,
        // 0) is found at (9, 26).
        EXPECT_EQ(device_.ColorAt({9, 26}), color);
        EXPECT_NE(device_.ColorAt({10, 26}), color);
        EXPECT_NE(device_.ColorAt({9, 25}), color);
    }
    DestroyWindow(window);
    // The handle is now stale, and beginning on it must fail.
    EXPECT_FALSE(CCanvas().BeginOnWindow(window));
}

} // namespace
} // namespace orvane::skin
