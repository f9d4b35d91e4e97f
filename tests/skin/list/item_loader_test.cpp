/*
 * Drives a CItemLoader through a fixture that plays its owner: the loader asks Serve what to load
 * and has Serve do the decoding, and the tests compare the order of that work with a log string.
 * Serve runs on the loader's thread, or on the test's own for a synchronous request. StallAt holds
 * a decode at a chosen item while a test scrolls or makes other requests, and Finish waits for the
 * loader to go idle and hands over the log. The log and the sets are plain members, so a test
 * reads them only when no job runs.
 */
#include "skin/list/item_loader.h"

#include "imaging/abort.h"
#include "platform/window/cursor.h"
#include "tests/skin/list/plain_list.h"

#include <chrono>
#include <thread>

namespace orvane::skin {
namespace {

using foundation::Wait;

/// An owner of 12 items that logs its work: "t3" for a thumbnail, "s3" for a second-pass one, "p3" for a
/// picture, "P3" for one at full size, "R" for a refresh, and a "!" for what was broken off.
class ItemLoader : public test::PlainList {
protected:
    void SetUp() override
    {
        loader.SetView(&Show(12));
        loader.SetRefreshPause(300);
        loader.SetCallback(
            [this](ItemLoaderOp op, ItemLoaderData data, int value) { return Serve(op, data, value); });
    }
    // The callback holds a plain pointer to this fixture, so the thread has to end while the
    // members that Serve uses still exist.
    void TearDown() override { loader.Stop(Wait::Yes, EndThread::Yes); }

    // Returns the work done since the last call and empties the log. Both questions are asked
    // under the loader's lock, so that a job on its way from pending to running is not missed
    // between them.
    std::string Finish()
    {
        device.WaitUntil([this] {
            const auto lock = loader.Lock();
            return !loader.IsJobRunning() && !loader.HasPendingJob();
        });
        return std::exchange(log, {});
    }

    // The item is named before the request, or the decode could run past it before the stall was
    // set. On return the decode hangs in Work and its job is still running.
    void StallAt(int index, LoadFlags flags, int requested = kNoItem)
    {
        stall_at = index;
        loader.Request(flags, requested);
        device.WaitUntil([this] { return stalled.load(); });
    }

    /// From inside a decode on the test's thread, which must not run the device meanwhile: until the loader's
    /// thread has taken the job, and either decodes beside this one or has begun to wait for its end.
    void AwaitTheThreadTakingTheJob()
    {
        const unsigned sleeps = device.GetClock().CountOtherThreadsSleeps();
        // Real time, because the test's thread stays in this loop and does not advance the
        // device's clock.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (loader.HasPendingJob() ||
               (!overlapped && device.GetClock().CountOtherThreadsSleeps() == sleeps)) {
            if (std::chrono::steady_clock::now() > deadline) {
                ADD_FAILURE() << "the loader's thread neither took the job nor waited for this decode";
                return;
            }
            std::this_thread::yield();
        }
    }

    /// Notes whether two decodes ever run at once.
    struct DecodeCount {
        explicit DecodeCount(ItemLoader& owner) : owner(owner)
        {
            if (++owner.decoding > 1)
                owner.overlapped = true;
        }
        ~DecodeCount() { --owner.decoding; }
        ItemLoader& owner;
    };

    // A decode returns nonzero when it was broken off; an operation without a case here gets 0.
    int Serve(ItemLoaderOp op, ItemLoaderData data, int value)
    {
        switch (op) {
        case ItemLoaderOp::DecodeThumbnail: {
            const DecodeCount counting(*this);
            return DecodeThumbnail(*data.request);
        }
        case ItemLoaderOp::DecodePicture: {
            const DecodeCount counting(*this);
            // The thread is compared first, so only the test's thread touches the flag, and the
            // exchange makes the nested request happen once. DecodeCount is already counting, so a
            // scan that decodes beside this picture is noticed.
            if (std::this_thread::get_id() == test_thread && std::exchange(scans_during_decode, false)) {
                loader.Request(LoadFlag::Scan);
                AwaitTheThreadTakingTheJob();
            }
            cursor =
                std::this_thread::get_id() == test_thread ? platform::GetCursor() : platform::Cursor::None;
            data.picture->wants_second_pass = wants_second_pass;
            return Work(data.picture->full_size ? "P" : "p", data.picture->index,
                        [] { return !imaging::IsImageAbort(); });
        }
        case ItemLoaderOp::Preload:
            return preload.exchange(kNoItem);
        case ItemLoaderOp::MayLoad:
            return value < budget;
        case ItemLoaderOp::NeedsThumbnail:
            // An item in folders is left out of the first pass and offered in the second; a loaded
            // one is wanted by neither.
            return !loaded.contains(value) && !folders.contains(value);
        case ItemLoaderOp::NeedsSecondPass:
            return !loaded.contains(value) && folders.contains(value);
        case ItemLoaderOp::Refresh:
            log += "R ";
            return 1;
        case ItemLoaderOp::Progress:
            reported = value;
            return 1;
        }
        return 0;
    }

    // Marks the item as loaded only if the decode ran to its end, so a later scan still wants one
    // that was broken off.
    int DecodeThumbnail(const ItemLoadRequest& request)
    {
        box = request.options.GetWantedSize();
        const int failed = Work(folders.contains(request.index) ? "s" : "t", request.index,
                                [&request] { return request.options.progress(1, 4); });
        if (!failed)
            loaded.insert(request.index);
        return failed;
    }

    // Hangs while stall_at names this item and go_on agrees. A test that changes stall_at lets the
    // decode finish normally; go_on returning false breaks it off and gives 1. The log entry comes
    // after the hang.
    int Work(const std::string& kind, int index, const std::function<bool()>& go_on)
    {
        bool broken_off = false;
        while (stall_at == index && !broken_off) {
            stalled = true;
            broken_off = !go_on();
            std::this_thread::yield();
        }
        stalled = false;
        // Otherwise the item would hang again when a scan comes back to it.
        if (broken_off)
            stall_at = kNoItem;
        log += kind + std::to_string(index) + (broken_off ? "! " : " ");
        return broken_off;
    }

    CItemLoader loader;
    std::atomic<int> stall_at = kNoItem;
    std::atomic<bool> stalled = false;
    std::atomic<int> preload = kNoItem;
    std::atomic<int> reported = 0;
    // The loader's while it works.
    std::string log;
    std::set<int> loaded;
    std::set<int> folders;
    int budget = 1000;
    bool wants_second_pass = false;
    Size box;
    platform::Cursor cursor{};
    std::thread::id test_thread = std::this_thread::get_id();
    bool scans_during_decode = false;
    std::atomic<int> decoding = 0;
    std::atomic<bool> overlapped = false;
};

TEST_F(ItemLoader, ScansFromTheVisibleRowsInTheDirectionOfTheLastScroll)
{
    folders = {7};
    screen->List().ScrollToItem(6);
    loader.Request(LoadFlag::Scan);
    EXPECT_EQ(Finish(), "t6 t8 t9 R t10 t11 R s7 R ");
    EXPECT_EQ(box, (Size{40, 40}));

    // Scrolling up turns the order round, from 4 to 0. Item 5 appears in neither scan.
    screen->List().ScrollToItem(2);
    loader.Request(LoadFlag::Scan);
    EXPECT_EQ(Finish(), "t4 t3 t2 t1 R t0 ");
}

TEST_F(ItemLoader, TheOwnerEndsAScanWhenMemoryIsShort)
{
    budget = 2;
    loader.Request(LoadFlag::Scan);
    EXPECT_EQ(Finish(), "t0 t1 R ");
}

TEST_F(ItemLoader, ARunningScanFollowsAScroll)
{
    StallAt(0, LoadFlag::Scan);
    EXPECT_EQ(loader.GetMode(), LoaderMode::Scanning);
    EXPECT_EQ(loader.GetCurrentItem(), 0);
    // This is the refresh pause set in SetUp; the decode's "1 of 4" arrives as 25 percent.
    device.Advance(300);
    device.WaitUntil([this] { return reported == 25; });
    EXPECT_EQ(loader.GetProgress(), 25);

    loader.Request(LoadFlag::Scan);
    screen->List().ScrollToItem(9);
    loader.SetView(&screen->List());
    EXPECT_EQ(Finish(), "t0! R t9 t10 t11 R ");
    EXPECT_FALSE(imaging::IsImageAbort());
}

TEST_F(ItemLoader, APictureInterruptsTheScanWhichThenGoesOn)
{
    // The scan has loaded 0 and hangs at 1. The request breaks that off, decodes 5 and then 5 at
    // full size, preloads 6 and resumes at 1, until the budget of 3 ends the scan after 2.
    budget = 3;
    StallAt(1, LoadFlag::Scan);
    preload = 6;
    wants_second_pass = true;
    loader.Request(LoadFlag::Item, 5);
    EXPECT_EQ(Finish(), "t0 t1! R p5 P5 p6 t1 t2 R ");
}

TEST_F(ItemLoader, FlagsSayWhatFollowsAPicture)
{
    const std::pair<LoadFlags, std::string> cases[] = {
        {LoadFlag::NoRescan, "p5 p6 "},
        {{LoadFlag::NoRescan, LoadFlag::DropPreload}, "p5 "},
        {{LoadFlag::NoRescan, LoadFlag::FullPass}, "P5 p6 "},
    };
    for (const auto& [flags, work] : cases) {
        preload = 6;
        loader.Request(flags, 5);
        EXPECT_EQ(Finish(), work);
        // Being asked is what empties this field, so the owner is asked even under DropPreload;
        // that flag only keeps 6 from being decoded.
        EXPECT_EQ(preload, kNoItem);
    }
}

TEST_F(ItemLoader, AScanReplacesAPictureButThatPictureIsNotStartedTwice)
{
    budget = 1;
    StallAt(5, LoadFlag::Item, 5);
    EXPECT_TRUE(loader.Request(LoadFlag::Item, 5));
    EXPECT_TRUE(loader.Request(LoadFlag::Scan));
    EXPECT_EQ(Finish(), "p5! t0 R ");
}

TEST_F(ItemLoader, StoppingLeavesOtherDecodesAlone)
{
    StallAt(5, LoadFlag::Item, 5);
    EXPECT_FALSE(loader.Stop(Wait::Yes));
    // The stop has waited for the job, so the log can be read without Finish.
    EXPECT_EQ(log, "p5! ");
    EXPECT_FALSE(imaging::IsImageAbort());
}

TEST_F(ItemLoader, ASynchronousRequestDecodesHereUnderTheWaitCursor)
{
    EXPECT_TRUE(loader.Request(LoadFlag::Item, 4, Synchronous::Yes));
    EXPECT_EQ(log, "p4 ");
    EXPECT_EQ(cursor, platform::Cursor::Wait);
    EXPECT_FALSE(loader.HasThread());
}

TEST_F(ItemLoader, AJobTakenDuringASynchronousDecodeWaitsForItsEnd)
{
    scans_during_decode = true;
    EXPECT_TRUE(loader.Request(LoadFlag::Item, 4, Synchronous::Yes));
    // These six characters are the first two entries: the scan was requested in the middle of p4,
    // yet its first thumbnail comes after it.
    EXPECT_EQ(Finish().substr(0, 6), "p4 t0 ");
    EXPECT_FALSE(overlapped);
}

TEST_F(ItemLoader, GivesWayToAFastFlingAndEndsUpWhereItStops)
{
    CListView& list = screen->List();
    list.SetItemCount(400);
    loader.Request({LoadFlag::Item, LoadFlag::NoRescan}, 0);
    Finish();
    StallAt(0, LoadFlag::Scan);
    device.Press({100, 160});
    for (int y = 140; y > 20; y -= 20) {
        device.Advance(10);
        device.MoveTo({100, y});
    }
    device.Release();
    device.Advance(100);

    // Moving the stall to the last item frees the decode of item 0. The scan then runs until it
    // hangs at 399 or ends, and the loop below accepts either.
    stall_at = 399;
    // The device is not run meanwhile, which keeps the fling at its speed.
    while (loader.GetCurrentItem() != 399 && loader.IsJobRunning())
        std::this_thread::yield();
    EXPECT_EQ(loader.GetPriority(), platform::ThreadPriority::BelowNormal);
    stall_at = kNoItem;
    device.Settle();
    loader.Request(LoadFlag::Scan);
    Finish();
    EXPECT_EQ(loader.GetPriority(), platform::ThreadPriority::Normal);
    EXPECT_TRUE(loaded.contains(list.GetVisibleItems().first));
    // Item 1 was next after the stalled one, but the list had moved on by then.
    EXPECT_FALSE(loaded.contains(1));
}

} // namespace
} // namespace orvane::skin
