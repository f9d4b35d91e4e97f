/*
 * Drives the picture viewer and its slide show from end to end on a simulated device, with real
 * taps, swipes, drags and command lines, and compares screen pixels, viewer state and the
 * catalog's stored items with what a user should meet. The fixtures write their files in their
 * constructors, so that Launch finds them. A test then launches, opens an entry, acts, and often
 * goes back to the browser to see what was kept. Device time moves through Advance, whereas
 * decoding runs on a loader thread, so WaitForLoader comes before checks that need a finished
 * decode. LoaderTime ties the two together for the progress bar, by letting the device's time pass
 * as the loader works.
 */
#include "browser/pictures/item_decoder.h"
#include "catalog/items/item.h"
#include "platform/system/clock.h"
#include "platform/system/memory.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "platform/text/format.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "skin/controls/text_control.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/paths.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/test_clock.h"
#include "viewer/slideshow/slide_show.h"
#include "viewer/window/progress_bar.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <mutex>
#include <set>
#include <thread>

namespace orvane::test {
namespace {

using namespace browser;
using namespace viewer;

/// A folder of four pictures of their own colours.
class Viewing : public ViewerJourney {
public:
    Viewing()
    {
        // Gives \Roll\a.jpg to \Roll\d.jpg. The names sort in the order of the table, and the
        // tests count on it: a swipe from b leads to c, item 0 of the browser is a and item 2 is
        // c.
        for (const auto& [name, color] : kColors)
            AddPhoto(std::u16string(u"\\Roll\\") + name + u".jpg", color);
    }

    /// The colour in the middle of the screen, by its picture's name; empty for none of them.
    std::u16string GetShownColor()
    {
        // One pixel is enough, because each picture has a single colour. The comparison is a near
        // one, as a JPEG does not give back exact colours.
        const ColorRef shown = ColorAt(GetMiddle());
        for (const auto& [name, color] : kColors) {
            if (IsNear(shown, color))
                return name;
        }
        return {};
    }

    // Needs an open viewer with a current entry, as the pointer is followed without a check.
    catalog::CItem& GetEntry() { return *GetViewer().GetEntry(); }

    // A new picture belongs at the end and under a name that sorts last, or the item indexes and
    // swipe orders in the tests shift. Its colour must be far enough from the others for IsNear to
    // tell them apart.
    static constexpr std::pair<const char16_t*, ColorRef> kColors[] = {
        {u"a", kRed}, {u"b", kGreen}, {u"c", kBlue}, {u"d", kYellow}};
};

TEST(Viewer, OpensFromItsThumbnailAndSwipesToTheNeighboursAndBack)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"b");
    ASSERT_FALSE(orvane.IsBrowserShown());
    EXPECT_EQ(orvane.GetShownPicture(), u"b.jpg");
    EXPECT_EQ(orvane.GetShownColor(), u"b");

    // Starting at b, the path is c, d, d, c, b, a, a. The repeated d and a are swipes past either
    // end, which leave the picture where it is and do not wrap round.
    const std::pair<int, const char16_t*> swipes[] = {{+1, u"c"}, {+1, u"d"}, {+1, u"d"}, {-1, u"c"},
                                                      {-1, u"b"}, {-1, u"a"}, {-1, u"a"}};
    for (const auto& [direction, expected] : swipes) {
        orvane.Swipe(direction);
        EXPECT_EQ(orvane.GetShownPicture(), std::u16string(expected) + u".jpg") << direction;
        EXPECT_EQ(orvane.GetShownColor(), expected);
    }

    // The tools have to be brought up first, since TapShown needs the button on the screen.
    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    EXPECT_TRUE(orvane.IsBrowserShown());
    // The browser's selection has followed the swipes: b was opened, but a was the last picture
    // shown.
    EXPECT_EQ(orvane.GetSelectedEntry(), u"a");
}

TEST(Viewer, ZoomsByDoubleTapAndGripAndKeepsATurnForTheNextVisit)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"a");
    skin::CImageView& view = orvane.GetView();
    const double fit = view.GetZoom();

    orvane.DoubleTap(orvane.GetMiddle());
    EXPECT_GT(view.GetZoom(), fit);
    // The second double tap must land on the very factor of the fit, not merely near it, hence the
    // comparison without a tolerance.
    orvane.DoubleTap(orvane.GetMiddle());
    EXPECT_DOUBLE_EQ(view.GetZoom(), fit);

    orvane.ShowTools();
    // The rectangle is measured once, and both drags start from its centre: a third of its height
    // up zooms in, the same way down zooms out again.
    const Rect grip = orvane.Get(IDC_ZOOM).GetRect();
    orvane.Drag(grip.Center(), grip.Center() - Point{0, grip.Height() / 3});
    const double gripped = view.GetZoom();
    EXPECT_GT(gripped, fit);
    orvane.Drag(grip.Center(), grip.Center() + Point{0, grip.Height() / 3});
    EXPECT_LT(view.GetZoom(), gripped);

    orvane.ShowTools();
    orvane.TapShown(IDC_ROTATE_LEFT);
    EXPECT_EQ(view.GetRotation(), 90);
    orvane.TapShown(IDC_ROTATE_LEFT);
    // The second left turn and the right turn cancel out, so the 90 degrees of the first one
    // remain.
    orvane.TapShown(IDC_ROTATE_RIGHT);
    EXPECT_EQ(view.GetRotation(), 90);
    // A user's turn is stored and met again, also after the neighbour has been shown.
    orvane.Swipe(+1);
    // The turn belongs to the picture and not to the view: the neighbour comes up at 0 in the same
    // view.
    EXPECT_EQ(view.GetRotation(), 0);
    orvane.Swipe(-1);
    EXPECT_EQ(orvane.GetShownPicture(), u"a.jpg");
    EXPECT_EQ(view.GetRotation(), 90);
    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    // Item 0 is a. Its stored state is read from the browser's list after the viewer has been
    // left, which shows that the turn reached the catalog.
    EXPECT_EQ(orvane.GetBrowser().GetItems().GetItem(0)->GetViewState().rotation, 90);
    orvane.OpenEntry(u"a");
    // The view is asked for anew, because the reference taken above dates from the visit before.
    EXPECT_EQ(orvane.GetView().GetRotation(), 90);
}

TEST(Viewer, ADoubleTapAtTheFitZoomsInAlsoWhereTheFitLiesNearTheCloseUp)
{
    // The fit of a panorama this long, 0.03, is within 0.1 of the close-up of three screens, 0.12. Were that
    // taken for being zoomed in already, no double tap would ever zoom it.
    for (const Size size : {Size{640, 480}, Size{16000, 900}}) {
        SCOPED_TRACE(size.width);
        // Each size gets a journey of its own, so no stored zoom or decoded picture carries over
        // from one to the other.
        ViewerJourney orvane;
        orvane.AddPhoto(u"\\Roll\\wide.jpg", kRed, size);
        orvane.Launch(u"\\Roll");
        orvane.OpenEntry(u"wide");
        skin::CImageView& view = orvane.GetView();
        const double fit = view.GetZoom();
        // Three screens of 640 make 1920 pixels, and the zoom stops at 1. A width of 640 gives 3,
        // cut to 1; a width of 16000 gives 0.12.
        const double close_up = std::min(3.0 * 640 / size.width, 1.0);
        // On the screen of 480 x 640 the first size fits at min(0.75, 1.33) = 0.75 and the
        // panorama at min(0.03, 0.71) = 0.03. If this premise failed, the double taps below would
        // prove nothing.
        ASSERT_NEAR(fit, std::min(480.0 / size.width, 640.0 / size.height), 0.001);

        orvane.DoubleTap(orvane.GetMiddle());
        EXPECT_NEAR(view.GetZoom(), close_up, 0.001);
        orvane.DoubleTap(orvane.GetMiddle());
        EXPECT_DOUBLE_EQ(view.GetZoom(), fit);
    }
}

/// Wherever the loader reads the time, the device's time moves on by a step: as if each piece of a decode
/// took that long. The test and the program keep the device's clock.
class LoaderTime : public platform::Clock {
public:
    LoaderTime(ScriptedDevice& device, platform::Milliseconds step)
        : device_clock_(platform::GetClock()), clock_(device.GetClock()), step_(step)
    {
        // The callback notes the thread it runs on as the program's. This is asked for before the
        // clock is exchanged, because Now takes a thread it does not know for the loader and would
        // move the time on.
        device.Start([this] { program_ = std::this_thread::get_id(); });
        platform::SetClock(this);
    }
    // Puts back the clock that was in place at construction. The object must therefore go before
    // the device does, which holds in a test that declares it after its journey.
    ~LoaderTime() override { platform::SetClock(&device_clock_); }
    LoaderTime(const LoaderTime&) = delete;
    LoaderTime& operator=(const LoaderTime&) = delete;

    std::uint64_t Now() override
    {
        const std::thread::id thread = std::this_thread::get_id();
        // The loader is known by exclusion: whatever thread is neither the test's nor the
        // program's counts as the loader. The step is added before the time is read, so with a
        // step of 100 five readings bring the loader half a second further.
        if (thread != test_ && thread != program_)
            clock_.Advance(step_);
        return device_clock_.Now();
    }
    // Waiting is left to the former clock, so sleeps and timeouts behave as they do without this
    // class.
    void Sleep(platform::Milliseconds duration) override { device_clock_.Sleep(duration); }
    platform::Milliseconds ToRealTime(platform::Milliseconds timeout) override
    {
        return device_clock_.ToRealTime(timeout);
    }
    void OnWaitTimedOut(platform::Milliseconds timeout) override { device_clock_.OnWaitTimedOut(timeout); }

private:
    platform::Clock& device_clock_;
    TestClock& clock_;
    platform::Milliseconds step_;
    // Set by the initializer on the constructing thread, so the object has to be created on the
    // test's own thread.
    std::thread::id test_ = std::this_thread::get_id();
    // Until the callback has filled it in, this is the id of no thread, and the program's readings
    // would count as the loader's.
    std::thread::id program_;
};

TEST(Viewer, TellsTheProgressOfADecodeOnItsBarHalfASecondAfterTheStartAndHalfASecondApart)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Roll\\big.jpg", kRed, {3200, 2400});
    orvane.Launch(u"\\Roll");
    CBrowserWnd& browser = orvane.GetBrowser();

    // The loader decodes as the browser would, but its news is noted on the way to the frame, and the end of
    // the decode is held back until the bar has been looked at.
    struct News {
        // Device time at which the decoder reported, taken before the command is passed on, so the
        // delivery does not distort the intervals.
        platform::Milliseconds at;
        skin::Command command;
    };
    // Guards news, held and started, which the loader's thread writes while the test's thread
    // reads them.
    std::mutex mutex;
    std::vector<News> news;
    std::vector<skin::Command> held;
    std::optional<platform::Milliseconds> started;
    const platform::WindowHandle frame = browser.GetWindow()->GetHandle();
    // Posting puts the command in the frame's queue and returns at once. It serves for the held
    // commands, which the test delivers itself and then settles.
    const auto post = [frame](const skin::Command& command) {
        platform::PostMessage(frame, platform::WM_COMMAND, command.ToWParam(), command.data);
    };
    // A report that came after the loader had moved on would be dropped, as it should: so the loader waits
    // until the frame has taken each one.
    const auto send = [frame](const skin::Command& command) {
        platform::SendMessage(frame, platform::WM_COMMAND, command.ToWParam(), command.data);
    };
    ViewerPosition position;
    // The folder has a single picture, so item 0 is the one the viewer is about to show.
    position.current = 0;
    CItemDecoder decoder({browser.GetItems(), browser.GetListView(), browser.GetLoader(),
                          browser.GetViewerSettings(), position, [&](const skin::Command& command) {
                              std::unique_lock lock(mutex);
                              news.push_back({platform::GetTickCount(), command});
                              // The end of the decode is kept back, because delivering it would
                              // hide the bar before the test could look at it. The early return
                              // also releases the lock.
                              if (command.id == CMD_ITEM_LOADED) {
                                  held.push_back(command);
                                  return;
                              }
                              // Sending blocks until the frame has handled the command. With the
                              // mutex still held, the test's own look at the held commands would
                              // be stuck for as long, and the two could end up waiting for each
                              // other.
                              lock.unlock();
                              send(command);
                          }});
    browser.GetLoader().SetCallback([&](skin::ItemLoaderOp op, skin::ItemLoaderData data, int value) {
        if (op == skin::ItemLoaderOp::DecodePicture) {
            const std::lock_guard lock(mutex);
            // Keeps the time of the first decode request; later ones leave it alone. The first
            // report is measured from here.
            started = started.value_or(platform::GetTickCount());
        }
        // The event still goes to the decoder and its answer back to the loader, so noting the
        // start changes nothing in the decode.
        return decoder.OnLoaderEvent(op, data, value);
    });
    // Put in place after the launch and just before the picture is opened. At 100 ms a reading, at
    // least five readings lie between two reports that keep half a second apart.
    const LoaderTime loader_time(orvane, 100);

    orvane.OpenEntry(u"big");
    // The decode goes on after the viewer has opened; its last reports are posted before its end is held.
    const auto decoded = [&] {
        const std::lock_guard lock(mutex);
        return !held.empty();
    };
    // Gives up after 20000 turns of at least a millisecond of real time, so a decode that never
    // ends fails the test and does not hang it. Real sleep is needed because the loader is a real
    // thread that has to get its turn.
    for (int waited_ms = 0; !decoded() && waited_ms < 20000; ++waited_ms) {
        orvane.Settle();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::vector<std::pair<platform::Milliseconds, int>> reports;
    {
        const std::lock_guard lock(mutex);
        // Without a noted start, the subtraction below would read an empty optional.
        ASSERT_TRUE(started);
        for (const News& piece : news) {
            if (piece.command.id == CMD_LOAD_PROGRESS)
                reports.emplace_back(piece.at, static_cast<int>(piece.command.data));
        }
    }
    // Two reports are the least that has an interval to measure, and front and back below need a
    // list that is not empty.
    ASSERT_GE(reports.size(), 2U) << news.size() << " pieces of news";
    EXPECT_GE(reports.front().first - *started, 500U);
    for (std::size_t index = 1; index < reports.size(); ++index) {
        // With a start at 1000, reports at 1500 and 2000 pass, while one at 1900 after 1500 fails.
        // The progress itself may stand still but must not fall.
        EXPECT_GE(reports[index].first - reports[index - 1].first, 500U) << index;
        EXPECT_GE(reports[index].second, reports[index - 1].second);
    }

    const auto& bar = *orvane.GetViewer().FindById<CProgressBar>(IDC_PROGRESS);
    EXPECT_TRUE(bar.IsVisible());
    // The frame has taken each report before the loader went on, so the bar stands exactly at the
    // last one.
    EXPECT_EQ(bar.GetPos(), reports.back().second);
    // The loop above also ends when its time runs out; this tells the two cases apart.
    ASSERT_TRUE(decoded());
    // Now the end of the decode reaches the frame, and the bar has to go.
    for (const skin::Command& command : held)
        post(command);
    orvane.Settle();
    EXPECT_FALSE(bar.IsVisible());
}

TEST(Viewer, ASharperPictureThatComesForAZoomKeepsTheZoom)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Roll\\big.jpg", kRed, {2400, 1600});
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"big");
    catalog::CItem& entry = *orvane.GetViewer().GetEntry();
    // The lock is a temporary that lasts for this one reading, so the loader can exchange the
    // picture between two calls.
    const auto decoded_width = [&] { return catalog::LockItemPicture(entry).Image()->GetSize().width; };
    // The first decode is made for the screen and smaller than the file. Were it full size
    // already, nothing sharper could arrive later.
    ASSERT_LT(decoded_width(), 2400);

    // The close-up needs more pixels than the screen's decode has, and they come while it is shown.
    skin::CImageView& view = orvane.GetView();
    orvane.DoubleTap(orvane.GetMiddle());
    // The fit of this picture is min(480 / 2400, 640 / 1600) = 0.2 and its close-up 1920 / 2400 =
    // 0.8. The value is read before the wait, to be compared once the larger decode has replaced
    // the smaller one.
    const double zoomed = view.GetZoom();
    orvane.WaitForLoader();
    EXPECT_EQ(decoded_width(), 2400);
    // The zoom is measured against the picture's full size, not against the pixels decoded so far,
    // so a wider decode must leave both the shown and the requested factor alone.
    EXPECT_DOUBLE_EQ(view.GetZoom(), zoomed);
    EXPECT_DOUBLE_EQ(view.GetTransform().GetRequestedZoom(), zoomed);
}

TEST(Viewer, AZoomTheUserHasGoneBackOnIsNotMetAgain)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"a");
    const double fit = orvane.GetView().GetZoom();
    const catalog::CItem& item = *orvane.GetBrowser().GetItems().GetItem(0);
    const auto leave_and_come_back = [&] {
        orvane.ShowTools();
        orvane.TapShown(IDC_BACK);
        // Read between leaving and coming back, when the viewer has stored its state and the next
        // visit has not yet touched it.
        const float stored = item.GetViewState().zoom;
        orvane.OpenEntry(u"a");
        return stored;
    };

    orvane.DoubleTap(orvane.GetMiddle());
    const double zoomed = orvane.GetView().GetZoom();
    // The catalog keeps the zoom as a float, so the view's double is narrowed before the two are
    // compared.
    EXPECT_FLOAT_EQ(leave_and_come_back(), static_cast<float>(zoomed));
    EXPECT_DOUBLE_EQ(orvane.GetView().GetZoom(), zoomed);

    // Back at the fit, the next visit shows the fit and not the zoom of the visit before.
    orvane.DoubleTap(orvane.GetMiddle());
    // What is stored for the fit is the constant kZoomFit and not the factor that happened to fit,
    // so the next visit works out the fit for itself.
    EXPECT_FLOAT_EQ(leave_and_come_back(), static_cast<float>(skin::kZoomFit));
    EXPECT_DOUBLE_EQ(orvane.GetView().GetZoom(), fit);
}

TEST(Viewer, AdjustsThePictureAndTheEditPanesCloseAgain)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"c");
    orvane.ShowTools();
    orvane.TapBarTab(IDC_EDIT_CONTRAST);
    ASSERT_TRUE(orvane.ShowsPane(IDC_EDIT_CONTRAST));
    // On a portrait screen the pane would cover the lower end of the zoom bar.
    EXPECT_FALSE(orvane.Get(IDC_ZOOM).IsVisible());

    const Rect slider = orvane.Get(IDC_BRIGHTNESS).GetRect();
    // The drag ends two pixels short of the right edge, so the stylus stays on the slider while
    // asking for nearly the most brightness.
    orvane.Drag(slider.Center(), {slider.right - 2, slider.Center().y});
    EXPECT_GT(orvane.GetView().GetColorAdjust().brightness, 0);
    const ColorRef brighter = orvane.ColorAt(orvane.GetMiddle());
    // The sum of the channels is compared, so it does not matter which of them the brightening
    // raises.
    EXPECT_GT(RedOf(brighter) + GreenOf(brighter) + BlueOf(brighter),
              RedOf(kBlue) + GreenOf(kBlue) + BlueOf(kBlue));

    // However long the user has worked there, the pane still goes.
    orvane.Advance(20000);
    ASSERT_TRUE(orvane.ShowsPane(IDC_EDIT_CONTRAST));
    // There are two ways to close the pane: a second tap on the tab that opened it, and the Done
    // tab tried below.
    orvane.TapBarTab(IDC_EDIT_CONTRAST);
    EXPECT_FALSE(orvane.ShowsPane(IDC_EDIT_CONTRAST));
    orvane.ShowTools();
    orvane.TapBarTab(IDC_EDIT_CONTRAST);
    orvane.TapBarTab(IDC_EDIT_DONE);
    EXPECT_FALSE(orvane.ShowsPane(IDC_EDIT_CONTRAST));
    EXPECT_TRUE(orvane.Get(IDC_ZOOM).IsVisible());

    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    // Item 2 is c. Leaving the viewer has carried the adjustment over to the catalog's item.
    EXPECT_GT(orvane.GetBrowser().GetItems().GetItem(2)->GetColorAdjust().brightness, 0);
}

TEST(Viewer, AResetInThePropertiesIsWhatTheViewShowsAndKeeps)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"c");
    orvane.ShowTools();
    // A turn and a brightness are both set, so that the reset has something to undo in the view
    // state as well as in the colours.
    orvane.TapShown(IDC_ROTATE_LEFT);
    orvane.TapBarTab(IDC_EDIT_CONTRAST);
    const Rect slider = orvane.Get(IDC_BRIGHTNESS).GetRect();
    orvane.Drag(slider.Center(), {slider.right - 2, slider.Center().y});
    orvane.TapBarTab(IDC_EDIT_DONE);

    orvane.WaitForLoader();
    orvane.ShowTools();
    orvane.TapShown(CMD_MENU);
    orvane.Choose({u"Properties"});
    orvane.TapTab(CMD_MENU);
    orvane.Choose({u"Reset Item"});
    orvane.TapText(u"Yes");
    // Escape closes the properties and leads back to the viewer, which must already show the reset
    // picture without being opened again.
    orvane.PressKey(platform::VK_ESCAPE);
    EXPECT_EQ(orvane.GetView().GetRotation(), 0);
    EXPECT_EQ(orvane.GetView().GetColorAdjust().brightness, 0);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kBlue));

    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    const catalog::CItem& item = *orvane.GetBrowser().GetItems().GetItem(2);
    EXPECT_EQ(item.GetColorAdjust().brightness, 0);
    // The stored rotation is the unset mark and not 0. Leaving the viewer must not write its
    // upright view back as if the user had chosen it.
    EXPECT_EQ(item.GetViewState().rotation, catalog::ViewState::kUnsetRotation);
}

TEST(Viewer, SaysSoWhenAPictureCannotBeRead)
{
    for (const std::u16string_view command_line : {u"\\Roll", u"\\Roll\\broken.jpg"}) {
        Viewing orvane;
        orvane.WriteFile(u"\\Roll\\broken.jpg", "no picture");
        orvane.Launch(command_line);
        // The folder opens the browser, and the picture is then opened by hand; the file's own
        // path leads straight to the viewer. Both ways have to end at the same message.
        if (orvane.IsBrowserShown())
            orvane.OpenEntry(u"broken");
        ASSERT_FALSE(orvane.IsBrowserShown());
        EXPECT_TRUE(orvane.Shows(u"broken.jpg cannot be read.")) << orvane.DescribeTexts();
        // The picture beside it has its caption back.
        orvane.Swipe(-1);
        EXPECT_NE(orvane.GetShownPicture(), u"broken.jpg");
        EXPECT_FALSE(orvane.Shows(u"broken.jpg cannot be read."));
    }

    // Its thumbnail is still at hand, but the file has gone since.
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    // Removed after the launch, so the browser still lists the entry and the failure comes when
    // the viewer reads the file.
    std::filesystem::remove(orvane.DesktopPath(u"\\Roll\\b.jpg"));
    orvane.OpenEntry(u"b");
    ASSERT_FALSE(orvane.IsBrowserShown());
    EXPECT_TRUE(orvane.Shows(u"b.jpg cannot be read.")) << orvane.DescribeTexts();
    // A tap still brings the tools, and with them the way back.
    orvane.Tap(orvane.GetMiddle());
    orvane.TapShown(IDC_BACK);
    EXPECT_TRUE(orvane.IsBrowserShown());
}

TEST(Viewer, SaysNothingOfAnEmptyFolderPagedOnto)
{
    // An empty folder among the pictures has nothing to show, which is no fault of a file.
    Viewing orvane;
    orvane.MakeFolder(u"\\Roll\\AAA");
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"b");
    for (const int direction : {1, -1}) {
        // The place of the folder among the pictures is not assumed: up to eight swipes forward,
        // then up to eight back, pass all five entries. Once the folder is shown, the remaining
        // swipes are skipped.
        for (int step = 0; step < 8 && orvane.GetShownPicture() != u"AAA"; ++step)
            orvane.Swipe(direction);
    }
    // The check for the message means something only while the folder is the entry shown.
    ASSERT_EQ(orvane.GetShownPicture(), u"AAA");
    EXPECT_FALSE(orvane.Shows(u"AAA cannot be read.")) << orvane.DescribeTexts();
}

TEST(Viewer, TurnsThePagesOfADocumentAndPlaysAnAnimation)
{
    Viewing orvane;
    // The names e and f put the two files side by side after the four pictures, so one swipe back
    // from the animation shows the document.
    orvane.CopyIn(SourceDir() / "fuzz/corpus/tiff/fax.tif", u"\\Roll\\e.tif");
    orvane.CopyIn(SourceDir() / "fuzz/corpus/gif/animated.gif", u"\\Roll\\f.gif");
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"f");
    // Whole screens are collected in a set, so its size is the number of different ones seen.
    // Twenty looks 50 ms apart cover one second of the device's time.
    std::set<std::vector<Pixel565>> frames;
    for (int step = 0; step < 20; ++step) {
        frames.insert(orvane.GetPixels());
        orvane.Advance(50);
    }
    EXPECT_GE(frames.size(), 2U) << "the animation stands still";

    orvane.Swipe(-1);
    EXPECT_EQ(orvane.GetShownPicture(), u"e.tif");
    ASSERT_TRUE(orvane.ShowsPane(IDC_PANE_PAGES));
    // The escaped text reads 1\2, the first page of two.
    EXPECT_EQ(orvane.Get<skin::CTextCtrl>(IDC_PAGE_INFO).GetText(), u"1\\2");
    orvane.TapShown(IDC_NEXT_PAGE);
    EXPECT_EQ(orvane.Get<skin::CTextCtrl>(IDC_PAGE_INFO).GetText(), u"2\\2");
}

TEST(SlideShow, PlaysForwardBackwardAndShuffledAndPausesAtATap)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll");
    const auto play = [&](std::u16string_view direction) {
        std::vector<std::u16string> shown;
        orvane.OpenEntry(u"b");
        orvane.ShowTools();
        orvane.TapShown(CMD_SLIDESHOW);
        EXPECT_EQ(orvane.GetViewer().GetSlideShow()->GetState(), SlideShowState::Running);
        // A tap pauses the show and offers its buttons.
        orvane.Tap(orvane.GetMiddle());
        EXPECT_EQ(orvane.GetViewer().GetSlideShow()->GetState(), SlideShowState::Paused);
        EXPECT_TRUE(orvane.ShowsPane(IDC_PANE_SLIDESHOW));
        // Ten seconds would be enough for two slides of a running show, so b still standing there
        // proves the pause.
        orvane.Advance(10000);
        EXPECT_EQ(orvane.GetShownColor(), u"b");
        orvane.TapShown(IDC_SLIDE_OPTIONS);
        orvane.Choose({u"Slide Direction", direction});
        orvane.TapShown(IDC_SLIDE_PLAY);
        EXPECT_EQ(orvane.GetViewer().GetSlideShow()->GetState(), SlideShowState::Running);
        // A show that has ended is null, which ends the loop. The limit of eight, twice the number
        // of pictures, stops a show that would go on for ever.
        for (int slide = 0; slide < 8 && orvane.GetViewer().GetSlideShow(); ++slide) {
            // Noted before the time moves on, so the list begins with the picture the show was
            // started from.
            shown.push_back(orvane.GetShownColor());
            orvane.Advance(4000);
            orvane.WaitForLoader();
        }
        // Where the viewer is still open after the show, it is closed by hand, because the next
        // call opens its entry from the browser.
        if (orvane.GetBrowser().IsViewerShown()) {
            orvane.ShowTools();
            orvane.TapShown(IDC_BACK);
        }
        return shown;
    };
    // The show starts at b and ends at the last picture without wrapping, so a is not seen;
    // backward it ends at a in the same way.
    EXPECT_THAT(play(u"Forward"), testing::ElementsAre(u"b", u"c", u"d"));
    EXPECT_THAT(play(u"Backward"), testing::ElementsAre(u"b", u"a"));
    std::vector<std::u16string> shuffled = play(u"Random");
    // The order is left to chance. Four slides that sort to a, b, c and d mean that each picture
    // came exactly once.
    ASSERT_EQ(shuffled.size(), 4U);
    std::ranges::sort(shuffled);
    EXPECT_THAT(shuffled, testing::ElementsAre(u"a", u"b", u"c", u"d"));
}

TEST(SlideShow, NeedsNoMoreMemoryRoundAfterRound)
{
    constexpr int kPhotos = 24;
    ViewerJourney orvane;
    for (int number = 0; number < kPhotos; ++number)
        orvane.AddPhoto(platform::Format(u"\\Roll\\%02d.jpg", number), number % 2 ? kRed : kBlue,
                        {1600, 1200});
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"00");
    // Without Repeat the show would end after the last picture, and there would be no later rounds
    // to compare.
    orvane.PlaySlideShow({{u"Speed", u"Quick"}, {u"Repeat"}});

    const auto in_use = [] {
        const platform::MemoryStatus status = platform::GlobalMemoryStatus();
        // Counts the memory of the whole device and not of one list or cache, so growth anywhere
        // shows.
        return status.total_physical - status.available_physical;
    };
    std::vector<std::uint64_t> after_round;
    std::set<std::u16string> shown;
    int changes = 0;
    for (int round = 0; round < 4; ++round) {
        for (int slide = 0; slide < kPhotos; ++slide) {
            const std::u16string before = orvane.GetShownPicture();
            orvane.Advance(1500);
            orvane.WaitForLoader();
            // Adds one when the advance brought another picture, to prove that the show really
            // kept moving.
            changes += orvane.GetShownPicture() != before;
            shown.insert(orvane.GetShownPicture());
        }
        after_round.push_back(in_use());
    }
    ASSERT_TRUE(orvane.GetViewer().GetSlideShow());
    EXPECT_EQ(shown.size(), static_cast<std::size_t>(kPhotos));
    // Four rounds make 96 advances, of which at least 72 must have changed the picture. The slack
    // allows for advances that did not bring a new slide.
    EXPECT_GE(changes, 3 * kPhotos);
    // Whatever the first round settled on, later ones keep to it.
    EXPECT_LE(after_round[3], after_round[1])
        << after_round[0] << " " << after_round[1] << " " << after_round[2];
}

/// An album of three pictures beside a picture of its own, in "\Trip".
class AlbumOnTheCommandLine : public ViewerJourney {
public:
    AlbumOnTheCommandLine()
    {
        AddPhoto(u"\\Trip\\a.jpg");
        // The pictures lie in the file as sea, sun, sky, but are listed and played as sea, sky,
        // sun. The differing order shows that the entries are sorted.
        WriteFile(kAlbum,
                  MakeAlbumFile(101, {{.name = u"sea.jpg", .embedded = MakeImageFile({200, 150}, kBlue)},
                                      {.name = u"sun.jpg", .embedded = MakeImageFile({200, 150}, kYellow)},
                                      {.name = u"sky.jpg", .embedded = MakeImageFile({200, 150}, kGreen)}}));
    }

    /// Up leads from the album to its folder, with the album selected.
    void ExpectAlbumListedAndUpLeadsToItsFolder()
    {
        // A failed assertion here leaves this helper but not the test that called it.
        ASSERT_TRUE(IsBrowserShown());
        EXPECT_EQ(GetPlace(), kAlbum);
        EXPECT_THAT(GetEntries(), testing::ElementsAre(u"sea", u"sky", u"sun"));
        TapTab(CMD_UP);
        EXPECT_EQ(GetPlace(), u"\\Trip");
        EXPECT_EQ(GetSelectedEntry(), u"Holiday");
    }

    static constexpr std::u16string_view kAlbum = u"\\Trip\\Holiday.tab";
};

TEST(SlideShow, AnAlbumNamedOnTheCommandLinePlaysAtOnceAndEndsInItsList)
{
    AlbumOnTheCommandLine orvane;
    // As the settings have it by default.
    orvane.Launch(AlbumOnTheCommandLine::kAlbum);
    // The picture window is checked before the viewer is asked for its show, and the line after
    // needs both.
    ASSERT_TRUE(orvane.GetBrowser().GetPictureWindow() && orvane.GetViewer().GetSlideShow());
    EXPECT_EQ(orvane.GetViewer().GetSlideShow()->GetState(), SlideShowState::Running);
    std::vector<std::u16string> shown;
    // Five turns are more than the three pictures need, so a show that started over would give a
    // longer list and fail.
    for (int slide = 0; slide < 5 && orvane.GetViewer().GetSlideShow(); ++slide) {
        shown.push_back(orvane.GetShownPicture());
        orvane.Advance(4000);
        orvane.WaitForLoader();
    }
    EXPECT_THAT(shown, testing::ElementsAre(u"sea.jpg", u"sky.jpg", u"sun.jpg"));
    orvane.ExpectAlbumListedAndUpLeadsToItsFolder();

    // Closed by hand, it leaves the user in the album's list too.
    orvane.Relaunch(u"\"\\Trip\\HOLIDAY.TAB\"");
    orvane.Tap(orvane.GetMiddle());
    ASSERT_TRUE(orvane.ShowsPane(IDC_PANE_SLIDESHOW));
    orvane.TapShown(IDC_SLIDE_CLOSE);
    EXPECT_FALSE(orvane.GetViewer().GetSlideShow());
    ASSERT_TRUE(orvane.IsBrowserShown());
    EXPECT_THAT(orvane.GetEntries(), testing::ElementsAre(u"sea", u"sky", u"sun"));
}

TEST(SlideShow, AnAlbumNamedOnTheCommandLineIsOnlyListedWhenTheSettingsSaySoOrItCannotPlay)
{
    AlbumOnTheCommandLine orvane;
    // Launched without a path first, because the settings can be reached only in a running
    // program; the relaunch then has to honour them.
    orvane.Launch();
    orvane.GetBrowser().GetSettings().flags.Clear(catalog::BrowserFlag::SlideShowForAlbums);
    orvane.Relaunch(AlbumOnTheCommandLine::kAlbum);
    EXPECT_FALSE(orvane.GetBrowser().GetPictureWindow());
    orvane.ExpectAlbumListedAndUpLeadsToItsFolder();

    // A damaged album has nothing to play: the user hears so and sees its empty list.
    orvane.WriteFile(u"\\Trip\\broken.tab", "TAB 101");
    // Playing is switched on again, so that the list shown below is owed to the damaged album and
    // not to the setting.
    orvane.GetBrowser().GetSettings().flags.Set(catalog::BrowserFlag::SlideShowForAlbums);
    // Counted before the relaunch, so that exactly one further beep is asked for, whatever sounded
    // earlier.
    const int beeps = orvane.GetDesktop().beeps;
    orvane.Relaunch(u"\\Trip\\broken.tab");
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_EQ(orvane.GetPlace(), u"\\Trip\\broken.tab");
    EXPECT_THAT(orvane.GetEntries(), testing::IsEmpty());
    EXPECT_EQ(orvane.GetDesktop().beeps, beeps + 1);
}

TEST(Viewer, ShowsAPictureNamedOnTheCommandLineUprightFittedAndCentredOnBlackWithNothingOverIt)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll\\b.jpg");
    ASSERT_TRUE(orvane.GetBrowser().IsViewerShown());
    EXPECT_EQ(orvane.GetShownPicture(), u"b.jpg");
    EXPECT_EQ(orvane.GetView().GetRotation(), 0);
    // Walks through the pane ids as consecutive numbers, so the ids between these two must stay
    // without gaps. A pane the viewer does not have is null and counts as not shown.
    for (int pane = IDC_PANE_NOTES; pane <= IDC_PANE_PAGES; ++pane) {
        const skin::CControl* const shown = orvane.GetViewer().GetPane(pane);
        EXPECT_FALSE(shown && shown->IsVisible()) << pane;
    }
    // 640 x 480 fitted to 480 x 640 is 360 high, with 140 above and below.
    const Size screen = orvane.GetScreenSize();
    // The picture fills the rows 140 to 499. The points at 142 and 498 lie just inside it and the
    // one at 136 just outside, so a fit or centring a few pixels off is noticed.
    EXPECT_TRUE(IsNear(orvane.ColorAt({2, 142}), kGreen));
    EXPECT_TRUE(IsNear(orvane.ColorAt({screen.width - 3, screen.height - 142}), kGreen));
    for (const Point black :
         {Point{2, 2}, Point{screen.width / 2, 136}, Point{screen.width - 3, screen.height - 3}})
        EXPECT_EQ(orvane.ColorAt(black), Rgb(0, 0, 0)) << black.x << "," << black.y;
}

TEST(Viewer, APictureNamedOnTheCommandLineComesBeforeAnyThumbnailAndBackLeadsToItsFolder)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll\\c.jpg");
    ASSERT_TRUE(orvane.GetBrowser().IsViewerShown());
    EXPECT_EQ(orvane.GetShownColor(), u"c");
    // Not even its own thumbnail was made to stand in for it.
    const catalog::CItemList& items = orvane.GetBrowser().GetItems();
    // Has to be looked at before going back, as the browser makes its thumbnails once it is shown.
    for (int index = 0; index < items.GetCount(); ++index)
        EXPECT_TRUE(items.NeedsThumbnail(index)) << index;

    // With this flag set, leaving a picture named on the command line ends the program, and there
    // would be no browser to check.
    orvane.GetBrowser().GetSettings().flags.Clear(catalog::BrowserFlag::CloseViewerAfter);
    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    ASSERT_TRUE(orvane.IsBrowserShown());
    orvane.WaitForLoader();
    EXPECT_EQ(orvane.GetSelectedEntry(), u"c");
    for (const auto& [name, color] : Viewing::kColors)
        EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(name), color)) << static_cast<char>(name[0]);
}

// The picture decoded for the name as written belongs to no entry, and the viewer does without it.
TEST(Viewer, APictureNamedOnTheCommandLineInAnotherCaseIsShownAsItsOwnFile)
{
    Viewing orvane;
    orvane.Launch(u"\\Roll\\C.JPG");
    ASSERT_TRUE(orvane.GetBrowser().IsViewerShown());
    EXPECT_EQ(orvane.GetShownPicture(), u"c.jpg");
    EXPECT_EQ(orvane.GetShownColor(), u"c");
}

TEST(Viewer, APictureNamedOnTheCommandLineThatCannotBeReadLeavesTheViewerBlack)
{
    Viewing orvane;
    orvane.WriteFile(u"\\Roll\\broken.jpg", "no picture");
    orvane.Launch(u"\\Roll\\broken.jpg");
    ASSERT_TRUE(orvane.GetBrowser().IsViewerShown());
    EXPECT_EQ(orvane.GetShownPicture(), u"broken.jpg");
    // The failure is kept on the entry itself, which the viewer still shows under its name.
    EXPECT_TRUE(orvane.GetEntry().HasError());
    EXPECT_EQ(orvane.ColorAt(orvane.GetMiddle()), Rgb(0, 0, 0));
    // As the settings have it by default, leaving the picture ends the program.
    orvane.ShowTools();
    orvane.TapShown(IDC_BACK);
    EXPECT_EQ(orvane.GetExitStatus(), 0);
}

/// A picture of the folder with a GPS position in its tags.
void AddTaggedPhoto(Viewing& orvane, std::u16string_view path)
{
    orvane.AddPhoto(path);
    // The tags are written into the finished file before the launch. The switch that overwrites
    // the original keeps the tool from leaving a backup copy in the folder. West makes the
    // longitude negative, so 11.5 W is expected as -11.5 in the tests.
    ASSERT_EQ(
        RunProcess({"exiftool", "-q", "-P", "-overwrite_original", "-GPSLatitude=48.1", "-GPSLatitudeRef=N",
                    "-GPSLongitude=11.5", "-GPSLongitudeRef=W", orvane.DesktopPath(path).string()})
            .status,
        0);
}

TEST(Viewer, LocateOnMapSaysSoWhenNoMapCanBeOpened)
{
    Viewing orvane;
    AddTaggedPhoto(orvane, u"\\Roll\\e.jpg");
    orvane.Launch(u"\\Roll");
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"e", u"No map could be opened. The picture was taken at 48.100000,-11.500000."},
        {u"a", u"GPS position is not included in picture data."},
    };
    for (const auto& [name, message] : cases) {
        orvane.ChooseFromEntryMenu(name, {u"Locate on Map"});
        EXPECT_TRUE(orvane.Shows(message)) << orvane.DescribeTexts();
        // The message has to be dismissed before the next entry's menu can be opened.
        orvane.TapText(u"OK");
        EXPECT_TRUE(orvane.IsBrowserShown());
    }
}

TEST(Viewer, LocateOnMapWithoutAMapProgramOpensTheLocatePageInTheBrowser)
{
    Viewing orvane;
    AddTaggedPhoto(orvane, u"\\Roll\\e.jpg");
    // The host is written to the registry before the launch, so the program finds it from its
    // start.
    platform::RegistrySetString(platform::RegRoot::LocalMachine, u"Software\\TALVO\\Orvane\\Services",
                                u"LocateHost", u"locate.example");
    // The browser's runs are recorded from here on, so that its arguments can be read back below.
    orvane.RecordProgram(platform::DesktopProgram::Browser);
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"e", {u"Locate on Map"});
    // The result is empty if the browser was not run. Otherwise it must hold one argument alone,
    // with the position to six decimals and west as a minus.
    EXPECT_THAT(orvane.TakeProgramRun(platform::DesktopProgram::Browser),
                testing::Optional(testing::ElementsAre(
                    "http://locate.example/pocketpc/kinbook/locatemap.asp?q=@48.100000,-11.500000")));
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_FALSE(orvane.Shows(u"No map could be opened.")) << orvane.DescribeTexts();
}

} // namespace
} // namespace orvane::test
