// A picture whose entry is a web address: downloaded once into a temporary copy, and shown by the viewer.

#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/platform/http_server.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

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
    const int index = items.GetCount() - 1;

    orvane.Start([&] { orvane.GetBrowser().ShowPicture(index, viewer::Animate::No); });
    orvane.WaitForLoader();
    ASSERT_FALSE(orvane.IsBrowserShown());
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kYellow)) << orvane.DescribeTexts();

    // Leaving and coming back takes the copy, not the network.
    orvane.Swipe(-1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));
    orvane.Swipe(+1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kYellow));
    EXPECT_EQ(server.GetRequests().size(), 1u);
}

TEST(WebPicture, AnAddressThatCannotBeDownloadedSaysSo)
{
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
    orvane.Swipe(-1);
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));
}

} // namespace
} // namespace orvane::test
