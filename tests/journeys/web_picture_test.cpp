// A picture whose entry is a web address: downloaded once into a temporary copy, and shown by the viewer.

#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/paths.h"
#include "tests/support/platform/http_server.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane::test {
namespace {

// The middle pixel tells which picture is up, because the folder's photo is red and the one behind
// the web address is yellow. The test goes from the web entry to the photo and back, then counts
// the requests.
TEST(WebPicture, AnEntryOfAWebAddressIsDownloadedOnceAndShown)
{
    HttpServer server;
    const FileBytes photo = MakeImageFile({640, 480}, kYellow, "jpg");
    server.Serve("/photos/sea.jpg", {.body = std::string(photo.begin(), photo.end())});

    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Roll\\a.jpg", kRed);
    orvane.Launch(u"\\Roll");
    catalog::CItemList& items = orvane.GetBrowser().GetItems();
    server.StandInFor(u"pictures.example");
    const std::u16string address = u"http://pictures.example/photos/sea.jpg";
    catalog::CItem* const entry = catalog::CreateItem(items, address, {}, nullptr);
    ASSERT_TRUE(entry && items.Add(*entry));
    // The new entry counts as the last one in the list, so its index can only be taken after Add.
    const int index = items.GetCount() - 1;

    orvane.Start([&] { orvane.GetBrowser().ShowPicture(index, viewer::Animate::No); });
    orvane.WaitForLoader();
    // The colour checks below would read the browser's pixels if the viewer had not opened, so the
    // test stops here in that case.
    ASSERT_FALSE(orvane.IsBrowserShown());
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kYellow)) << orvane.DescribeTexts();

    // Leaving and coming back takes the copy, not the network.
    orvane.Swipe(-1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));
    orvane.Swipe(+1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kYellow));
    // Counted after the return swipe, so a second download for the second showing would make this
    // 2.
    EXPECT_EQ(server.GetRequests().size(), 1u);
}

TEST(WebPicture, TheViewerDecodesAPictureOfAWebAddressWholeAndPlaysAnAnimation)
{
    HttpServer server;
    // Larger than the screen, so that a reduced decode (width below 1600) can be told from a whole
    // one (exactly 1600 by 1200).
    const FileBytes photo = MakeImageFile({1600, 1200}, kYellow, "jpg");
    server.Serve("/photos/sea.jpg", {.body = std::string(photo.begin(), photo.end())});
    const std::string animation = ReadDesktopFile(SourceDir() / "fuzz/corpus/gif/animated.gif");
    server.Serve("/photos/waves.gif", {.body = animation});

    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Roll\\a.jpg", kRed);
    orvane.Launch(u"\\Roll");
    catalog::CItemList& items = orvane.GetBrowser().GetItems();
    server.StandInFor(u"pictures.example");
    for (const std::u16string_view address :
         {u"http://pictures.example/photos/sea.jpg", u"http://pictures.example/photos/waves.gif"}) {
        catalog::CItem* const entry = catalog::CreateItem(items, address, {}, nullptr);
        ASSERT_TRUE(entry && items.Add(*entry));
    }
    // The folder's photo has index 0, so the two addresses follow as 1 for the still picture and 2
    // for the animation.
    catalog::CItem& still = *items.GetItem(1);
    // Needs a picture that is already in memory, as Image() is used without a check. The lock is a
    // temporary that ends with the return statement, so none is still held when the image is freed
    // below.
    const auto decoded_size = [](const catalog::CItem& entry) {
        return catalog::LockItemPicture(entry).Image()->GetSize();
    };

    orvane.Start([&] { orvane.GetBrowser().ShowPicture(1, viewer::Animate::No); });
    orvane.WaitForLoader();
    ASSERT_EQ(orvane.GetViewer().GetEntry(), &still);
    EXPECT_LT(decoded_size(still).width, 1600) << "the loader decodes for the screen";
    // The viewer's decode does not wait for the loader's, which may not have come yet.
    still.FreeImageIfIdle(catalog::LockSlot::Picture);
    orvane.Advance(100);
    EXPECT_EQ(decoded_size(still), (Size{1600, 1200}));
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kYellow));

    orvane.Swipe(+1);
    std::set<std::vector<Pixel565>> frames;
    // The set keeps only screens that differ. Twenty looks, 50 apart, must find at least two; a
    // still picture would leave one.
    for (int step = 0; step < 20; ++step) {
        frames.insert(orvane.GetPixels());
        orvane.Advance(50);
    }
    EXPECT_GE(frames.size(), 2U) << "the animation stands still";
    // Two addresses, two requests: the whole decode of the still picture did not fetch it again.
    EXPECT_EQ(server.GetRequests().size(), 2U);
}

TEST(WebPicture, AnAddressThatCannotBeDownloadedSaysSo)
{
    // Nothing is served here, so the request for gone.jpg cannot succeed.
    HttpServer server;
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\Roll\\a.jpg", kRed);
    orvane.Launch(u"\\Roll");
    catalog::CItemList& items = orvane.GetBrowser().GetItems();
    server.StandInFor(u"pictures.example");
    catalog::CItem* const entry =
        catalog::CreateItem(items, u"http://pictures.example/gone.jpg", {}, nullptr);
    ASSERT_TRUE(entry && items.Add(*entry));
    const int index = items.GetCount() - 1;

    orvane.Start([&] { orvane.GetBrowser().ShowPicture(index, viewer::Animate::No); });
    orvane.WaitForLoader();
    ASSERT_FALSE(orvane.IsBrowserShown());
    EXPECT_TRUE(orvane.Shows(u"gone.jpg cannot be read.")) << orvane.DescribeTexts();
    // A failed entry must not block the way to its neighbour.
    orvane.Swipe(-1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));
}

} // namespace
} // namespace orvane::test
