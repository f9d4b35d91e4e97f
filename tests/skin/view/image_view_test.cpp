/*
 * Shows pictures in an image view on a simulated device and compares the pixels of the screen with
 * what a picture should give at its zoom, turn and place. A test adds pictures to the source
 * first, as showing the view resets it to the current one, and then pans, zooms, pages or uses the
 * stylus. Much of it rests on the two ways of drawing, a fast one for movement and a smooth one
 * for rest. A chequered picture tells them apart, since it turns grey only when smoothed.
 */
#include "foundation/memory/allocator.h"
#include "platform/window/queue.h"
#include "skin/view/image_view.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/skin/picture_source.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;
using testing::Each;
using testing::ElementsAre;

constexpr int IDC_VIEW = 20;
constexpr ControlBinding kBindings[] = {{SkinElementType::ImageView, "", IDC_VIEW}};
constexpr Rect kScreen{0, 0, 240, 320};
constexpr ColorRef kBlack = Rgb(0, 0, 0);
constexpr ColorRef kWhite = Rgb(255, 255, 255);
constexpr ColorRef kRed = Rgb(255, 0, 0);
constexpr ColorRef kBlue = Rgb(0, 0, 255);
constexpr Pixel565 kGrey = Pack565(128, 128, 128);

/// Unlike its neighbours', and never black.
ColorRef ColorOf(int x, int y)
{
    // The lowest bit is set whatever the position, and it is part of the blue, so a pixel of the
    // picture cannot pass for the black around it.
    return From565(static_cast<Pixel565>((x * 7919 + y * 104729 + x * y * 31) | 1));
}

/// Averaged it is grey all over; sampled it is black or white.
std::unique_ptr<imaging::CImageBuffer> MakeChequers(Size size)
{
    return test::MakePicture(size, 24, [](int x, int y) { return (x + y) % 2 ? kWhite : kBlack; });
}

/// While it is the program's allocator, it refuses work areas of 4 KiB and more, which leaves the smooth
/// scaler unable to start while the fast one still can. It lives for good, as blocks remember where they came
/// from.
class ScarceMemory final : public foundation::CMemAllocator {
public:
    static void Begin()
    {
        // It is built by the first call and keeps the allocator in charge at that moment, to which
        // it passes on whatever it does not refuse.
        static ScarceMemory instance(foundation::GetAllocator());
        foundation::SetCurrentAllocator(&instance);
    }
    static void End() { foundation::SetCurrentAllocator(nullptr); }

    bool CreateDibBitmap(foundation::ImageDesc& picture, int width, int height, int bits_per_pixel,
                         const foundation::DibColors& colors) override
    {
        // Bitmaps are let through at any size, so that it is the scaler's work area that fails and
        // not the picture.
        return plenty_.CreateDibBitmap(picture, width, height, bits_per_pixel, colors);
    }
    void FreeDibBitmap(foundation::ImageDesc& picture) override { plenty_.FreeDibBitmap(picture); }
    void* Alloc(std::size_t size) override { return size < kLimit ? plenty_.Alloc(size) : nullptr; }
    void* Realloc(void* block, std::size_t size) override
    {
        // A refusal does not touch the old block, which stays valid and still belongs to the
        // caller.
        return size < kLimit ? plenty_.Realloc(block, size) : nullptr;
    }
    void Free(void* block) override { plenty_.Free(block); }
    void* AlignedAlloc(std::size_t size, std::size_t alignment) override
    {
        return size < kLimit ? plenty_.AlignedAlloc(size, alignment) : nullptr;
    }
    void AlignedFree(void* block) override { plenty_.AlignedFree(block); }
    void SetLowMemoryHandler(foundation::LowMemoryHandler handler, void* context) override
    {
        plenty_.SetLowMemoryHandler(handler, context);
    }

private:
    static constexpr std::size_t kLimit = 4096;

    explicit ScarceMemory(foundation::CMemAllocator& plenty) : plenty_(plenty) {}

    foundation::CMemAllocator& plenty_;
};

/// The pixel of an upright picture that turning it counter-clockwise brings to the point.
Point TurnBack(Point point, Size upright, int rotation)
{
    // The point is relative to the top left corner of the turned picture. If an upright picture of
    // 4 by 3 is turned by 90, the point 0,0 gives 3,0: its top right pixel has moved to the top
    // left.
    switch (rotation) {
    case 90:
        return {upright.width - 1 - point.y, point.x};
    case 180:
        return {upright.width - 1 - point.x, upright.height - 1 - point.y};
    case 270:
        return {point.y, upright.height - 1 - point.x};
    default:
        return point;
    }
}

class ImageView : public testing::Test {
protected:
    void TearDown() override
    {
        // Closing comes first, so that the view has given back what it borrowed before the count
        // is checked.
        device.Close();
        EXPECT_EQ(source.lent, 0);
    }

    void Show(std::string_view elements = "<imageview/>")
    {
        device.ShowElements(elements, kBindings);
        view = &device.Get<CImageView>(IDC_VIEW);
        view->SetSource(&source);
        // The range is wide enough for the zooms set by the tests, up to 21 / 3 = 7, to be taken
        // as they are.
        view->SetZoomRange(0.01, 100);
        view->SetHighQuality(true);
        view->ResetView();
        device.Settle();
    }

    Rect GetPlace() const { return view->GetTransform().GetContentViewRect(); }

    /// The screen must be black but for the picture, whose scaled, upright pixels the function gives.
    testing::AssertionResult ShowsExactly(const test::PixelFunction& scaled)
    {
        device.Settle();
        const Rect place = GetPlace();
        const int rotation = view->GetRotation();
        // On its side, the picture takes up a place whose width is its upright height, so the size
        // is swapped back before points are turned.
        const Size upright = rotation % 180 == 0 ? place.GetSize() : place.GetSize().Transposed();
        const std::vector<Pixel565> pixels = device.GetPixels();
        for (int i = 0; i < std::ssize(pixels); ++i) {
            const Point at{i % kScreen.right, i / kScreen.right};
            const Point from = TurnBack(at - place.TopLeft(), upright, rotation);
            if (pixels[i] != To565(place.Contains(at) ? scaled(from.x, from.y) : kBlack))
                return testing::AssertionFailure()
                       << "wrong at " << at.x << "," << at.y << " turned " << rotation;
        }
        return testing::AssertionSuccess();
    }

    // This holds for a chequered picture that covers the middle of the screen; a single black or
    // white pixel there means that it was sampled.
    bool IsSmooth() { return testing::Value(device.GetPixels(Rect{60, 100, 180, 200}), Each(kGrey)); }

    /// Leaves the stylus down, with the picture moved by just that much.
    void Pull(int distance)
    {
        // The first 11 pixels are used up in starting the drag, so that the second move alone
        // shifts the picture.
        const int start = 120 + (distance < 0 ? -11 : 11);
        device.Press({120, 160});
        device.MoveTo({start, 160});
        device.Advance(20);
        device.MoveTo({start + distance, 160});
        // After such a rest the last move is too old to count as speed, and letting go starts no
        // fling.
        device.Advance(500);
    }

    void LetGo()
    {
        device.Release();
        device.Settle();
    }

    test::PictureSource source;
    test::SkinnedDevice device{kScreen.GetSize()};
    CImageView* view = nullptr;
};

TEST_F(ImageView, EveryPixelIsRightAtEachZoomTurnAndEdge)
{
    // Its pixels come in blocks of three, so that a third of its size is as exact as any multiple.
    source.Add(test::MakePicture({1011, 1083}, 24, [](int x, int y) { return ColorOf(x / 3, y / 3); }));
    Show();
    for (const int rotation : {0, 90, 180, 270}) {
        for (const int block : {1, 3, 21}) {
            view->SetRotation(rotation);
            // The zooms are 1/3, 1 and 7, so a block of three pixels becomes 1, 3 or 21 wide. Even
            // the smallest gives 337 by 361, which covers the screen both upright and on its side.
            view->SetZoom(block / 3.0);
            for (const Point pan : {Point{11, -5}, Point{9999, 9999}, Point{-9999, -9999}}) {
                view->SetPanOffset(pan, Clamp::Yes);
                ASSERT_TRUE(GetPlace().Contains(kScreen));
                ASSERT_TRUE(ShowsExactly([&](int x, int y) { return ColorOf(x / block, y / block); }))
                    << block;
            }
        }
    }
}

TEST_F(ImageView, AFittedPictureReachesBothEdgesWhateverItsSizeAndItsStandIn)
{
    source.Add(test::MakeFlatPicture({61, 20}, 16, kRed));
    // The view is told of a picture of 1001 by 333 while the buffer has another size. The place
    // must follow these numbers, and any buffer, even a square one, must be stretched to fill it.
    source.entries[0].info = {1001, 333, kZoomFit, 0};
    Show();
    for (const Size buffer : {Size{61, 20}, Size{240, 80}, Size{1001, 333}, Size{50, 50}}) {
        source.entries[0].picture = test::MakeFlatPicture(buffer, 24, kRed);
        for (const int rotation : {90, 180, -90, 720}) {
            view->SetRotation(rotation);
            EXPECT_TRUE(ShowsExactly([](int, int) { return kRed; }));
            // Upright, 333 * 240 / 1001 gives a height of 80, centred from 120 to 200. On its
            // side, 333 * 320 / 1001 gives a width of 106, from 67 to 173.
            EXPECT_EQ(GetPlace(), rotation % 180 ? (Rect{67, 0, 173, 320}) : (Rect{0, 120, 240, 200}));
        }
    }
}

TEST_F(ImageView, APictureDecodedForTheScreenIsCopiedPixelForPixel)
{
    source.Add(test::MakePicture({240, 160}, 16, ColorOf));
    // Fitted, the height is 160.16 and is rounded to the 160 rows of the buffer. Scaling by the
    // exact ratio would shift some pixels.
    source.entries[0].info = {3000, 2002, kZoomFit, 0};
    Show();
    EXPECT_TRUE(ShowsExactly(ColorOf));
}

TEST_F(ImageView, APartialRepaintLeavesNoSeam)
{
    source.Add(test::MakePicture({700, 900}, 24, ColorOf), 1.0, 90);
    Show();
    for (const double zoom : {0.61, 2.37}) {
        view->SetZoom(zoom);
        device.Settle();
        const std::vector<Pixel565> whole = device.GetPixels();
        // The part begins and ends in the middle of scaled pixels, so it matches only if it is
        // sampled from the same origin as the whole.
        view->Invalidate({33, 47, 151, 203});
        device.Settle();
        EXPECT_TRUE(device.GetPixels() == whole) << zoom;
    }
}

TEST_F(ImageView, IsFastWhileItMovesAndSmoothOnceItRests)
{
    source.Add(MakeChequers({1600, 1600}), 0.5);
    Show();
    EXPECT_TRUE(IsSmooth());

    Pull(-40);
    // The stylus has been still for half a second, but as long as it is down the view counts as
    // moving.
    EXPECT_FALSE(IsSmooth());
    LetGo();
    EXPECT_TRUE(IsSmooth());

    const int before = GetPlace().top;
    device.Flick({120, 200}, {120, 120});
    // The stroke is 80 long, so anything beyond 100 comes from the fling.
    EXPECT_LT(GetPlace().top, before - 100);
    EXPECT_TRUE(IsSmooth());

    view->SetHighQuality(false);
    view->PanBy({3, 3}, Clamp::Yes);
    device.Advance(1000);
    EXPECT_FALSE(IsSmooth());
    view->SetHighQuality(true);
    // True means that a better drawing was due and has been asked for; once it is on the screen
    // the answer is false.
    EXPECT_TRUE(view->RedrawIfNeeded());
    device.Settle();
    EXPECT_TRUE(IsSmooth());
    EXPECT_FALSE(view->RedrawIfNeeded());
}

TEST_F(ImageView, AKeyInterruptsTheSmoothPassWhichTheOwnerMakesUpFor)
{
    source.Add(MakeChequers({480, 640}));
    Show();
    // The key has to be waiting in the queue before Update paints, as that is what makes the
    // smooth pass give up.
    PostMessage(device.GetFrame().GetHandle(), WM_KEYDOWN, VK_SPACE);
    view->Invalidate();
    view->Update();
    EXPECT_FALSE(IsSmooth());
    device.Advance(1000);
    EXPECT_FALSE(IsSmooth()) << "it waits for its owner, and wakes nobody meanwhile";
    EXPECT_TRUE(view->RedrawIfNeeded());
    device.Settle();
    EXPECT_TRUE(IsSmooth());
}

TEST_F(ImageView, ASmoothPassThatCannotRunLeavesItToBeDrawnAgain)
{
    source.Add(MakeChequers({1600, 1600}), 0.5);
    Show();
    ASSERT_TRUE(IsSmooth());
    ScarceMemory::Begin();
    // A quarter of 1600 is 400, which still covers the area that is checked, so a coarse result is
    // due to the scaler and not to the zoom.
    view->SetZoom(0.25);
    device.Settle();
    ScarceMemory::End();
    EXPECT_FALSE(IsSmooth());
    EXPECT_TRUE(view->RedrawIfNeeded());
    device.Settle();
    EXPECT_TRUE(IsSmooth());
}

TEST_F(ImageView, ControlsOverItSurviveADragAndDoNotBlurIt)
{
    source.Add(MakeChequers({960, 640}), 0.5);
    Show(R"(<imageview/><button rect="60,100,120,100"/>)"
         R"(<control rect="0,0,20,20"><fill color="#FF0000"/></control>)");
    // This press goes to the button, which covers just the area checked for smoothness, so the
    // picture must not switch to fast drawing.
    device.Press({100, 150});
    device.Advance(50);
    EXPECT_TRUE(IsSmooth());
    LetGo();

    device.Press({200, 280});
    for (const int x : {180, 150})
        device.MoveTo({x, 280});
    device.Advance(50);
    // At half size the picture is 480 wide and starts at -120. The first move of 20 starts the
    // drag and the second one moves it by 30.
    EXPECT_EQ(GetPlace().left, -150);
    EXPECT_EQ(device.ColorAt({10, 10}), kRed);
}

TEST_F(ImageView, APressOnAControlOverItEndsAFlingAndLeavesItAtRest)
{
    source.Add(MakeChequers({1600, 1600}), 0.5);
    Show(R"(<imageview/><button rect="0,0,40,40"/>)");
    device.Press({120, 200});
    for (const int y : {180, 160, 140}) {
        device.Advance(10);
        device.MoveTo({120, y});
    }
    device.Release();
    device.Advance(50);
    ASSERT_TRUE(view->GetKinetic().IsAnimating());
    device.Hold({10, 10});
    device.Advance(300);
    // The fling ends although the press went to the button and not to the view. The last frame was
    // a fast one, so the smooth drawing is still owed.
    EXPECT_FALSE(view->GetKinetic().IsActive());
    EXPECT_TRUE(view->RedrawIfNeeded());
    device.Settle();
    EXPECT_TRUE(IsSmooth());
}

TEST_F(ImageView, PagesBeyondAGapOfThirtyAndElseBouncesBack)
{
    source.Add(test::MakePicture({241, 101}, 24, ColorOf), 1.0, 180);
    source.Add(test::MakeFlatPicture({101, 51}, 24, kRed), 1.0);
    source.current = 1;
    Show();
    const Rect at_rest = GetPlace();

    // At 30 the gap between the pictures has just come into view, and at -90 there is no next
    // picture, so both pulls must end where they began.
    for (const int distance : {30, -90}) {
        Pull(distance);
        EXPECT_EQ(GetPlace(), at_rest.Offset({distance, 0}));
        EXPECT_EQ(device.ColorAt({0, 160}), distance > 0 ? kBlack : kRed);
        EXPECT_EQ(device.ColorAt({239, 160}), kBlack);
        LetGo();
        EXPECT_EQ(source.current, 1);
        EXPECT_EQ(GetPlace(), at_rest);
    }

    Pull(31);
    EXPECT_NE(device.ColorAt({0, 160}), kBlack);
    // One pixel further, the first column shows the edge of the previous picture and the second
    // one is still gap. That is enough to change the page.
    EXPECT_EQ(device.ColorAt({1, 160}), kBlack);
    LetGo();
    EXPECT_EQ(source.current, 0);
    EXPECT_EQ(view->GetRotation(), 180);
    EXPECT_TRUE(ShowsExactly(ColorOf));

    device.Flick({200, 160}, {60, 160});
    EXPECT_EQ(source.current, 1);
    EXPECT_EQ(GetPlace(), at_rest);
}

TEST_F(ImageView, ASlideTakesItsShareOfThreeHundredMilliseconds)
{
    for (int i = 0; i < 3; ++i)
        source.Add(test::MakeFlatPicture({24, 32}, 24, i == 1 ? kBlue : kRed));
    Show();
    const auto time_paging = [&] {
        const std::uint32_t start = GetTickCount();
        device.Start([&] { view->PageTo(1); });
        return static_cast<int>(GetTickCount() - start);
    };
    EXPECT_NEAR(time_paging(), 315, 15);
    EXPECT_EQ(device.ColorAt({0, 0}), kBlue);
    // Part of the way is already covered, so the slide takes about half as long and not the full
    // time again.
    view->PanBy({150, 0}, Clamp::No);
    EXPECT_NEAR(time_paging(), 165, 15);
    EXPECT_FALSE(view->PageTo(1));
}

TEST_F(ImageView, ZoomsAboutThePointAndBackToFit)
{
    source.Add(test::MakePicture({960, 1280}, 16, ColorOf));
    Show();
    device.Start([&] { view->AnimateZoom(1.0, {50, 230}); });
    // At the fitted zoom of 0.25 the point 50,230 lies over 200,920 of the picture, and at full
    // size it must still do so.
    EXPECT_EQ(GetPlace().TopLeft(), (Point{50 - 200, 230 - 920}));
    EXPECT_TRUE(ShowsExactly(ColorOf));

    device.Start([&] { view->AnimateZoom(kZoomFit, {200, 20}); });
    EXPECT_EQ(GetPlace(), kScreen);
    // The request to fit is kept as such and not as the 0.25 it came to.
    EXPECT_EQ(view->GetTransform().GetRequestedZoom(), kZoomFit);
}

TEST_F(ImageView, ReportsTapsAndFollowsTheScreen)
{
    source.Add(test::MakeFlatPicture({640, 480}, 16, kRed), kZoomFit, kRotateAutoLeft);
    Show();
    device.Tap({10, 10});
    device.DoubleTap({30, 40});
    EXPECT_THAT(
        device.TakeCommands(),
        ElementsAre(Command{IDC_VIEW, CTLN_TAP}, Command{IDC_VIEW, CTLN_DOUBLETAP, ToLParam(Point{30, 40})}));

    EXPECT_EQ(view->GetRotation(), 90);
    // The new screen is wider than it is high, like the picture, so the quarter turn is taken back
    // and the picture fills it exactly.
    device.Resize({400, 300});
    EXPECT_EQ(view->GetRotation(), 0);
    EXPECT_EQ(GetPlace(), (Rect{0, 0, 400, 300}));
}

TEST_F(ImageView, IsBlackUntilThereIsAPictureAndTakesABetterOne)
{
    source.Add(test::MakeFlatPicture({240, 320}, 24, kRed));
    Show();
    source.entries[0].picture.reset();
    view->Invalidate();
    device.Advance(1000);
    EXPECT_THAT(device.GetPixels(), Each(0));
    // Without a picture there is nothing better to draw, so the owner is not told to redraw again
    // and again.
    EXPECT_FALSE(view->RedrawIfNeeded());

    // The small picture is drawn enlarged until the one of full size replaces it; each of them is
    // a reason to redraw.
    for (const auto& [size, color] : {std::pair{Size{24, 32}, kBlue}, std::pair{Size{240, 320}, kRed}}) {
        source.entries[0].picture = test::MakeFlatPicture(size, 24, color);
        EXPECT_TRUE(view->RedrawIfNeeded());
        device.Settle();
        EXPECT_EQ(device.ColorAt({5, 5}), color);
    }
    view->SetColorAdjust({.negative = 1});
    device.Settle();
    EXPECT_EQ(device.ColorAt({5, 5}), Rgb(0, 255, 255));
}

TEST_F(ImageView, FitsThePictureToItsTrackerAndShadesTheRest)
{
    source.Add(test::MakeFlatPicture({400, 200}, 24, kWhite), kZoomFill);
    Show(R"(<imageview tracker="70,110,100,100" trackerCol="#000000" opacity="50"/>)");
    // The picture fills the tracker, not the screen: a height of 100 halves it to 200 by 100,
    // centred on the tracker at 120,160.
    EXPECT_EQ(GetPlace(), (Rect{20, 110, 220, 210}));
    EXPECT_EQ(device.ColorAt({120, 160}), kWhite);
    EXPECT_NEAR(RedOf(device.ColorAt({40, 160})), 128, 8);

    device.Drag({200, 160}, {20, 160});
    // The drag is 180 long, but the picture stops when its right edge meets that of the tracker,
    // which then covers the right half.
    EXPECT_EQ(view->GetTransform().ViewToContent(view->GetTrackerRect()), (Rect{200, 0, 400, 200}));
}

} // namespace
} // namespace orvane::skin
