/*
 * Checks what the browser gives up when memory runs short and what it keeps. The fixture fills a
 * folder with many photos and launches the program; the tests then use up the memory, report a
 * shortage or set a small budget, and look at which entries still hold decoded pixels. The picture
 * in use and its neighbours are expected to outlast those further away, and thumbnails must still
 * arrive when they come into view.
 */
#include "platform/system/memory.h"
#include "platform/text/format.h"
#include "tests/support/browser/journey.h"
#include "viewer/window/picture_window.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using catalog::LockSlot;
using testing::ElementsAre;

// Many more than the first eight that are decoded, so that most thumbnails lie out of view and can
// be given up.
constexpr int kPhotos = 120;

struct LowMemory : testing::Test {
    void SetUp() override
    {
        // Named by number from 0 to 119 and all green, so that one colour check serves for any
        // thumbnail.
        for (int number = 0; number < kPhotos; ++number)
            orvane.AddPhoto(platform::Format(u"\\My Documents\\%d.jpg", number), kGreen);
        orvane.Launch();
    }

    // Asks the browser each time instead of keeping a reference.
    catalog::CItemList& Items() { return orvane.GetBrowser().GetItems(); }

    // Indices, in ascending order, of the entries whose picture or thumbnail is decoded at this
    // moment. It only looks and loads nothing; each lock is a temporary that ends with the
    // condition, so none is held when memory is to be given back.
    std::vector<int> EntriesWith(LockSlot slot)
    {
        std::vector<int> indices;
        for (int index = 0; index < Items().GetCount(); ++index) {
            if (catalog::ItemLock(*Items().GetItem(index), slot).ImageWithPixels())
                indices.push_back(index);
        }
        return indices;
    }

    /// As if the user had looked through the first eight, and gone back to the sixth.
    void ViewSomePictures()
    {
        orvane.OpenEntry(u"My Documents");
        for (int index = 0; index < 8; ++index)
            ASSERT_EQ(Items().LoadPicture(index, {}), imaging::IMG_OK);
        // Index 5 is the sixth, so its neighbours are 4 and 6, while 0 to 3 and 7 are the distant
        // ones.
        orvane.GetBrowser().GetPictureSource().SetCurrent(5);
    }

    Journey orvane;
};

TEST_F(LowMemory, GivesUpDistantPicturesThenThumbnailsThenTheNeighbours)
{
    ViewSomePictures();
    // The charges are kept until the test ends, so the memory taken for one step stays taken in
    // the next.
    std::vector<platform::MemoryCharge> taken;
    // Takes all that is available and then asks for an image, which can be had only if the browser
    // gives something back.
    const auto allocate_with_none_left = [&](Size size) {
        taken.push_back(
            platform::MemoryCharge::Take(platform::GlobalMemoryStatus().available_physical).value());
        return imaging::CImageBuffer().Create(size, 16);
    };

    // The distant pictures are enough for this one: 4, 5 and 6 stay, and no thumbnail is touched.
    EXPECT_TRUE(allocate_with_none_left({1000, 1000}));
    EXPECT_THAT(EntriesWith(LockSlot::Picture), ElementsAre(4, 5, 6));
    EXPECT_EQ(std::ssize(EntriesWith(LockSlot::Thumbnail)), kPhotos);

    // No distant picture is left, so thumbnails go next, more than half of the 120.
    EXPECT_TRUE(allocate_with_none_left({500, 500}));
    EXPECT_THAT(EntriesWith(LockSlot::Picture), ElementsAre(4, 5, 6));
    EXPECT_LT(std::ssize(EntriesWith(LockSlot::Thumbnail)), kPhotos / 2);

    // Too large even when all that may go has gone. The neighbours are given up as well, but the
    // current picture stays, as do thumbnails up to two past the last visible entry.
    EXPECT_FALSE(allocate_with_none_left({4000, 4000}));
    EXPECT_THAT(EntriesWith(LockSlot::Picture), ElementsAre(5));
    EXPECT_EQ(EntriesWith(LockSlot::Thumbnail).back(),
              orvane.GetBrowser().GetListView().GetVisibleItems().last + 2);
    // A thumbnail that was given up is made again when its entry is shown.
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"119"), kGreen));
}

TEST_F(LowMemory, AMachineShortOfMemoryGetsPicturesBackOnlyFromAProgramInTheBackground)
{
    ViewSomePictures();
    // In the foreground the report costs none of the eight pictures.
    orvane.ReportLowMemory();
    EXPECT_EQ(std::ssize(EntriesWith(LockSlot::Picture)), 8);

    orvane.SetInForeground(false);
    orvane.Advance(5000);
    orvane.ReportLowMemory();
    // In the background only the current picture and its neighbours are kept.
    EXPECT_THAT(EntriesWith(LockSlot::Picture), ElementsAre(4, 5, 6));
}

// The picture in view and its neighbours are all that is decoded, and none of them may go.
TEST_F(LowMemory, WithNothingElseToGiveTheViewerInTheBackgroundLetsGoOfItsPicture)
{
    orvane.OpenEntry(u"My Documents");
    orvane.OpenEntry(u"0");
    const viewer::CPictureWnd& viewer = *orvane.GetBrowser().GetPictureWindow();
    ASSERT_TRUE(viewer.GetEntry());
    // Noted before the report, to show that the picture goes and the thumbnails do not.
    const std::vector<int> thumbnails = EntriesWith(LockSlot::Thumbnail);

    orvane.SetInForeground(false);
    orvane.ReportLowMemory();
    EXPECT_FALSE(viewer.GetEntry());
    EXPECT_EQ(EntriesWith(LockSlot::Thumbnail), thumbnails);
}

TEST_F(LowMemory, ThumbnailsStayWithinTheirBudgetAndThoseInViewStillArrive)
{
    constexpr std::size_t kBudget = 1 << 20;
    catalog::BrowserSettings& settings = orvane.GetBrowser().GetSettings();
    // The setting is used as a percentage, so this works back to the memory whose share is the
    // budget: at 25 percent it would be 4 MiB, for thumbnails of 1 MiB. It is set before the
    // folder is opened, so that it holds from the first thumbnail.
    settings.available_memory = kBudget * 100 / settings.thumb_cache_mem;
    orvane.OpenEntry(u"My Documents");

    // Jumps from one end to the other, to the middle and back, so that thumbnails made earlier
    // have to make room for those in view.
    for (const auto* name : {u"0", u"119", u"60", u"1"}) {
        EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(name), kGreen));
        // Allows a tenth above the budget: 1153433 bytes for 1048576.
        EXPECT_LT(Items().GetThumbnailBytes(), kBudget * 11 / 10);
    }
}

} // namespace
} // namespace orvane::test
