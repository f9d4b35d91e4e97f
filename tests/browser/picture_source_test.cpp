/*
 * Checks what the picture source lends to the viewer while the loader works behind it. SetUp
 * browses a folder whose entries keep the order in which they were written: 0 red, 1 green, 2 blue
 * and 3 broken. The tests choose a current index and then look at offsets from it. What the first
 * look gets and what the next one gets differ, because a look also sets the loader to work.
 */
#include "tests/support/browser/journey.h"
#include "tests/support/imaging/pictures.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace browser;
using catalog::LockSlot;
using catalog::ViewerFlag;
using skin::LentImage;

struct PictureSource : testing::Test {
    void SetUp() override
    {
        orvane.AddPhoto(u"\\Photos\\red.jpg", kRed, {2400, 1600});
        orvane.AddPhoto(u"\\Photos\\green.jpg", kGreen, {2400, 1600});
        orvane.AddPhoto(u"\\Photos\\blue.jpg", kBlue, {800, 840});
        orvane.WriteFile(u"\\Photos\\broken.jpg", "no picture");
        orvane.Launch(u"\\Photos");
        source = &orvane.GetBrowser().GetPictureSource();
    }

    catalog::CItem& Item(int index) { return *orvane.GetBrowser().GetItems().GetItem(index); }

    /// What the viewer would get; afterwards the loader has done what that asked of it.
    std::pair<Size, ColorRef> Look(int offset, double zoom = skin::kAnyZoom)
    {
        std::pair<Size, ColorRef> seen;
        // The lent image is given back at the end of this statement, before the wait, so the
        // loader is free to replace it. When nothing is lent, the size stays empty.
        if (const LentImage picture{source, offset, zoom})
            seen = {picture->GetSize(), GetColorAt(*picture, {1, 1})};
        orvane.WaitForLoader();
        return seen;
    }

    Journey orvane;
    CPictureSource* source = nullptr;
};

TEST_F(PictureSource, OffersTheThumbnailThenThePictureAndAllOfItOnlyWhenZoomedIn)
{
    source->SetCurrent(0);
    const Size cell = orvane.GetBrowser().GetListView().GetImageSize();
    // The picture is 3 to 2, so in a cell 60 high the thumbnail is 90 by 60.
    EXPECT_EQ(Look(0).first, (Size{cell.height * 3 / 2, cell.height}));

    const Size decoded = Look(0).first;
    EXPECT_EQ(decoded, (Size{960, 640}));
    // 960 of 2400 pixels is a zoom of 0.4, just what is decoded already, so this look asks for no
    // more. The one at 0.6 does: it still gets the 960 by 640 picture, and only the look after it
    // sees all 2400 by 1600.
    Look(0, 960.0 / 2400);
    EXPECT_EQ(Look(0, 0.6).first, decoded);
    EXPECT_EQ(Look(0).first, (Size{2400, 1600}));
    EXPECT_FALSE(Item(0).IsLocked(LockSlot::Picture) || Item(0).IsLocked(LockSlot::Thumbnail));
}

TEST_F(PictureSource, LendsAThumbnailOfTheRightProportionsItselfAndMakesOneThatIsMissing)
{
    Item(2).FreeImageIfIdle(LockSlot::Thumbnail);
    source->SetCurrent(2);
    // Lent directly and not through Look, which would let the loader replace the thumbnail.
    // Comparing addresses shows that it is the item's own image and no copy.
    const LentImage picture(source, 0);
    ASSERT_EQ(picture.Get(), Item(2).GetImage(LockSlot::Thumbnail));
    EXPECT_TRUE(IsNear(GetColorAt(*picture, {1, 1}), kBlue));
}

TEST_F(PictureSource, NeverStandsInWithThePictureThatHadTheIndexBefore)
{
    CBrowserWnd& browser = orvane.GetBrowser();
    // Index 0 stands for another picture after a removal, a sort and a change of folder. The first
    // look after each must show the new one, even if only as a thumbnail.
    const auto first_looks = [&](ColorRef color) {
        source->SetCurrent(0);
        return IsNear(Look(0).second, color);
    };
    EXPECT_TRUE(first_looks(kRed));
    browser.RemoveEntry(0);
    EXPECT_TRUE(first_looks(kGreen));
    orvane.ChooseFromMainMenu({u"Sort", u"by Name"});
    EXPECT_TRUE(first_looks(kBlue));

    orvane.AddPhoto(u"\\Other\\yellow.jpg", kYellow, {2400, 1600});
    browser.OpenPath(u"\\Other");
    // The new place has not been given a current picture yet, so nothing of the old one may be
    // offered.
    EXPECT_FALSE(source->HasImage(0) || source->HasImage(+1));
    EXPECT_TRUE(first_looks(kYellow));
}

TEST_F(PictureSource, AMoveSelectsTheNeighbourAndDecodesOneMoreInItsDirection)
{
    source->SetCurrent(0);
    EXPECT_FALSE(source->HasImage(-1));
    source->Move(+1);
    orvane.WaitForLoader();
    EXPECT_EQ(orvane.GetSelectedEntry(), u"green");
    // Moving from 0 to 1 decodes 1 and the next in that direction, 2. Picture 0 was never looked
    // at and stays undecoded.
    for (const int index : {0, 1, 2})
        EXPECT_EQ(Item(index).GetPictureSize().IsEmpty(), index == 0) << index;
}

TEST_F(PictureSource, DoesNotTroubleTheLoaderWithABrokenPicture)
{
    source->SetCurrent(3);
    int events = 0;
    // The comma counts the event and then answers -1. One request to the loader would be enough to
    // fail the test.
    orvane.GetBrowser().GetLoader().SetCallback([&](auto...) { return ++events, -1; });
    EXPECT_EQ(Look(0).first, Size{});
    EXPECT_EQ(events, 0);
}

TEST_F(PictureSource, TheSettingsDecideWhatTheItemLeavesUnset)
{
    using enum catalog::ZoomMode;
    source->SetCurrent(0);
    // Negative zooms name a way of fitting, while positive ones are real factors.
    for (const auto& [mode, zoom] : {std::pair{FitDisplay, -1.0}, {FillDisplay, -2.0}, {ActualSize, 1.0}}) {
        orvane.GetBrowser().GetViewerSettings().zoom_mode = mode;
        EXPECT_EQ(source->GetInfo(0).zoom, zoom);
    }
    Item(1).SetZoom(0.5F);
    Item(1).SetRotation(90);
    // The item's own zoom wins over the ActualSize that the loop left in the settings, and its
    // size is given as it was before the rotation.
    const skin::PictureInfo info = source->GetInfo(+1);
    EXPECT_EQ(std::tuple(info.GetSize(), info.zoom, info.rotation), std::tuple(Size{2400, 1600}, 0.5, 90));
    // There is no picture before the first; its size is 1 by 1 and not empty.
    EXPECT_EQ(source->GetInfo(-1).GetSize(), (Size{1, 1}));
}

TEST(GetPictureLoadFlags, FollowTheViewerSettings)
{
    // Bit 0x20 is set in the first and the last case. Where the whole picture is wanted, by the
    // setting or by the argument, 0x8000 takes its place.
    const std::tuple<catalog::ViewerFlags, bool, std::uint32_t> cases[] = {
        {{}, false, 0x20},
        {ViewerFlag::LoadFullImage, false, 0x8000},
        {ViewerFlag::DontReduceFaxes, true, 0x8080},
        {{ViewerFlag::BestQualityShrink, ViewerFlag::Dither}, false, 0x2920},
    };
    for (const auto& [settings, full_size, bits] : cases)
        EXPECT_EQ(GetPictureLoadFlags(settings, full_size).ToBits(), bits);
}

} // namespace
} // namespace orvane::test
