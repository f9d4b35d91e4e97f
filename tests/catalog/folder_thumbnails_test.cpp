/*
 * Checks how a folder's pictures become one stacked thumbnail, how that stack is kept in a file,
 * and when it is composed anew. The fixture lays out three pictures in plain colours, and Visit
 * browses the parent and loads the folder's thumbnail. A test can thus change files between two
 * visits and tell from the colour at a fixed point which picture lies there, and whether the stack
 * was composed or read back. The last two tests need no folder and check pixel arithmetic:
 * blending an edge and shrinking a stack with see-through parts.
 */
#include "catalog/thumbnails/stacked_thumbnail.h"
#include "catalog/thumbnails/thumb_adapter.h"
#include "imaging/abort.h"
#include "tests/catalog/catalog_test.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/process.h"

namespace orvane::test {
namespace {

const std::u16string kThumbnailFile = u"\\P\\Q\\Folder.pn_";

// Where each picture of a stack of three shows, on the small screen.
constexpr Point kFront{20, 25};
constexpr Point kMiddle{52, 22};
constexpr Point kBack{70, 30};

// Builds the fixed part of a stack file. The number at offset 4 is the header's own length: the
// last count starts at 48 and ends at 52, where the image has to follow. Callers append the image,
// or nothing for a folder without pictures.
FileBytes MakeHeader(std::uint64_t first_time, std::uint32_t pictures, std::uint32_t subfolders)
{
    FileBytes header = {'T', 'F', '0', '1'};
    Poke(header, 4, 52);
    Poke(header, 12, first_time, 8);
    Poke(header, 44, pictures);
    Poke(header, 48, subfolders);
    return header;
}

class FolderThumbnails : public CatalogTest {
protected:
    FolderThumbnails()
    {
        // A higher age means an older file, so red belongs in front, green in the middle and blue
        // at the back. Most expectations below read the order of the stack from these three
        // colours.
        AddPicture(u"\\P\\Q\\newest.jpg", kRed, 1);
        AddPicture(u"\\P\\Q\\older.jpg", kGreen, 2);
        AddPicture(u"\\P\\Q\\oldest.jpg", kBlue, 3);
    }

    // Browsing again replaces the list's entries, so the thumbnail has to come from the stack file
    // or from the pictures, not from an image still in memory. Q is the only entry of P, which is
    // why tests can also address it as index 0.
    imaging::CImageBuffer& Visit()
    {
        Browse(u"\\P");
        return LoadThumbnail(u"Q");
    }
};

// Both passes must see the same stack, though the newest picture is deleted after the first: red
// in front on the second pass can only come from the file. The fourth picture counts in the info
// line but has no place in the stack, and the one in the subfolder doesn't count at all.
TEST_F(FolderThumbnails, StackTheThreeNewestPicturesAndAreKeptInAFile)
{
    AddPicture(u"\\P\\Q\\ancient.jpg", Rgb(0, 0, 0), 4);
    AddPicture(u"\\P\\Q\\sub\\not counted.jpg");
    for (const char* source : {"composed", "from the file"}) {
        SCOPED_TRACE(source);
        const imaging::CImageBuffer& stack = Visit();
        ASSERT_EQ(stack.GetSize(), (Size{80, 50}));
        EXPECT_TRUE(stack.GetState().Has(kStackedThumbnailState));
        EXPECT_THAT(GetColorAt(stack, kFront), IsAbout(kRed));
        EXPECT_THAT(GetColorAt(stack, kMiddle), IsAbout(kGreen));
        EXPECT_THAT(GetColorAt(stack, kBack), IsAbout(kBlue));
        EXPECT_THAT(GetColorAt(stack, {77, 30}), IsAbout(Rgb(255, 255, 255)));
        EXPECT_EQ(GetColorAt(stack, {79, 30}), Rgb(0, 0, 0));
        // Outside the tilted pictures the key colour marks what is see-through. Both sides are
        // reduced to 565, so bits that a 16-bit pixel cannot hold play no part.
        EXPECT_EQ(To565(GetColorAt(stack, {79, 0})), To565(kThumbnailKeyColor));
        EXPECT_EQ(Item(u"Q").GetInfoLine(), u"4 Images | 1 Folders");
        platform::DeleteFile(u"\\P\\Q\\newest.jpg");
    }

    const FileBytes file = device.ReadBytes(kThumbnailFile);
    // The second newest picture is recorded by a hash of its name in capitals, although the file
    // on the device is named in lower case.
    EXPECT_EQ(Peek32(file, 20), foundation::HashStringW(u"OLDER.JPG"));
    EXPECT_EQ(Peek32(file, 44), 4U);
    // Everything after the 52 header bytes must be one complete PNG, which an independent program
    // confirms.
    const ProcessOptions png{std::string(file.begin() + 52, file.end()), {}, true};
    EXPECT_EQ(RunProcess({"identify", "-format", "%m %wx%h", "-"}, png).out, "PNG 80x50");
}

TEST_F(FolderThumbnails, FewerOrBrokenPicturesGiveASmallerStack)
{
    platform::DeleteFile(u"\\P\\Q\\oldest.jpg");
    EXPECT_THAT(GetColorAt(Visit(), {70, 20}), IsAbout(kGreen));

    platform::DeleteFile(u"\\P\\Q\\older.jpg");
    // Without this the next visit would show the stored stack of two, since a deleted picture
    // alone does not make a recent file invalid.
    Item(u"Q").ClearCache(ForgetCache::Yes);
    EXPECT_EQ(Visit().GetSize(), (Size{40, 40}));

    device.WriteFile(u"\\P\\Q\\newest.jpg", "broken");
    Item(u"Q").ClearCache(ForgetCache::Yes);
    // A picture that cannot be decoded leaves its place see-through, yet it still counts as an
    // image in the info line.
    EXPECT_EQ(To565(MiddleOf(Visit())), To565(kThumbnailKeyColor));
    EXPECT_EQ(Item(u"Q").GetInfoLine(), u"1 Images");
}

TEST_F(FolderThumbnails, ShowTheStacksBackgroundThroughTransparentPicturesAndStripsWhole)
{
    // The newest has a red middle, the next nothing at all, the oldest a strip of two blue icons with an
    // empty middle.
    const std::pair<const char16_t*, std::vector<std::string>> pictures[] = {
        {u"\\P\\S\\a.png", {"-size", "64x48", "xc:none", "-fill", "red", "-draw", "rectangle 24,16 39,31"}},
        {u"\\P\\S\\b.png", {"-size", "64x48", "xc:none"}},
        {u"\\P\\S\\c.png",
         {"-size", "448x64", "xc:none", "-fill", "blue", "-draw", "rectangle 0,0 63,63", "-draw",
          "rectangle 384,0 447,63"}},
    };
    int age = 1;
    // The rising age puts a.png in front, b.png in the middle and c.png at the back. In the strip,
    // 448 wide and 64 high, the icons cover columns 0 to 63 and 384 to 447, with 320 empty columns
    // between them.
    for (const auto& [path, drawing] : pictures) {
        std::vector<std::string> command = {"convert"};
        command.insert(command.end(), drawing.begin(), drawing.end());
        command.push_back("png:-");
        const std::string png = RunProcess(command).out;
        device.WriteFile(path, FileBytes(png.begin(), png.end()));
        SetAge(path, age++);
    }
    Browse(u"\\P");
    // Unlike the white of the frame and the colours of the drawings, so a point where the
    // background shows through cannot be mistaken for either.
    constexpr ColorRef kBackground = Rgb(40, 80, 120);
    imaging::ImageLoadOptions options = ThumbnailOptions();
    options.background = kBackground;
    ASSERT_EQ(list.LoadThumbnail(list.FindByName(u"S"), options), IMG_OK);
    const imaging::CImageBuffer& stack = *Item(u"S").GetImage(LockSlot::Thumbnail);

    EXPECT_THAT(GetColorAt(stack, kFront), IsAbout(kRed));
    EXPECT_THAT(GetColorAt(stack, {9, 11}), IsAbout(kBackground));
    EXPECT_THAT(GetColorAt(stack, kMiddle), IsAbout(kBackground));
    // The strip's right icon, fitted into the square at the back, and whole within its frame; above it the
    // background, and around that the white frame.
    EXPECT_THAT(GetColorAt(stack, {75, 26}), IsAbout(Rgb(0, 0, 255)));
    EXPECT_THAT(GetColorAt(stack, {73, 26}), IsAbout(Rgb(0, 0, 255)));
    EXPECT_THAT(GetColorAt(stack, {70, 15}), IsAbout(kBackground));
    EXPECT_THAT(GetColorAt(stack, {77, 15}), IsAbout(Rgb(255, 255, 255)));
}

// The header claims 7 images while the folder holds 3, and the stored image is green while the
// newest picture is red. Colour and info line together therefore tell whether the file was used or
// the stack composed from the pictures.
TEST_F(FolderThumbnails, AFileIsTrustedUnlessItIsDamaged)
{
    const FileBytes png = MakeImageFile({80, 50}, kGreen, "png");
    FileBytes wrong_size = MakeHeader(1, 7, 0) + png;
    // One more than the real header length of 52; this alone must make the file unusable, although
    // its image is intact.
    Poke(wrong_size, 4, 53);
    const struct {
        FileBytes file;
        ColorRef front;
        std::u16string info;
    } cases[] = {
        {MakeHeader(1, 7, 0) + png, kGreen, u"7 Images"},
        {wrong_size, kRed, u"3 Images"},
        {MakeHeader(1, 7, 0) + FileBytes(40, 1), kRed, u"3 Images"},
        // Made for a screen of another size.
        {MakeHeader(1, 7, 0) + MakeImageFile({160, 100}, kGreen, "png"), kRed, u"3 Images"},
        {FileBytes(10), kRed, u"3 Images"},
    };
    for (const auto& c : cases) {
        device.WriteFile(kThumbnailFile, c.file);
        EXPECT_THAT(GetColorAt(Visit(), kFront), IsAbout(c.front));
        EXPECT_EQ(Item(u"Q").GetInfoLine(), c.info);
    }

    // A header with no image behind it is a valid answer for a folder without pictures: nothing is
    // drawn, but the subfolder count is still shown.
    device.WriteFile(kThumbnailFile, MakeHeader(0, 0, 2));
    EXPECT_FALSE(Visit().HasBitmap());
    EXPECT_EQ(Item(u"Q").GetInfoLine(), u"2 Folders");
}

TEST_F(FolderThumbnails, AreCheckedAgainAfterAnHourOrAChange)
{
    Visit();
    // Just below the limit of 60, the stored stack still needs no check; 61 below is just above
    // it.
    SetAge(kThumbnailFile, 59);
    Visit();
    EXPECT_FALSE(list.NeedsFolderThumbnail(0));

    // Older than the other three, this picture changes only the count. The info line is thus what
    // proves that the folder was read again, since the front stays red either way.
    AddPicture(u"\\P\\Q\\ancient.jpg", kRed, 9);
    SetAge(kThumbnailFile, 61);
    Visit();
    EXPECT_TRUE(list.NeedsFolderThumbnail(0));
    // The visit before showed the old stack and only flagged it as due; this second load on the
    // same entry does the work and stores a new file, so the next visit finds nothing to do.
    EXPECT_THAT(GetColorAt(LoadThumbnail(u"Q"), kFront), IsAbout(kRed));
    EXPECT_EQ(Item(u"Q").GetInfoLine(), u"4 Images");
    Visit();
    EXPECT_FALSE(list.NeedsFolderThumbnail(0));

    // The mark has to outlast going up from the folder to its parent.
    Browse(u"\\P\\Q");
    platform::DeleteFile(u"\\P\\Q\\newest.jpg");
    // The list was read before the deletion, so the entry can still be found and leads to its
    // folder's info. The stack file is fresh here, and only the mark makes the next visit compose
    // again.
    Item(u"newest.jpg").GetOwner()->GetFolderInfo()->MarkChanged();
    EXPECT_THAT(GetColorAt(Visit(), kFront), IsAbout(kGreen));

    for (const char16_t* name : {u"older.jpg", u"oldest.jpg", u"ancient.jpg"})
        platform::DeleteFile(u"\\P\\Q\\" + std::u16string(name));
    // With the last picture gone the stack file has to go too, or the folder would keep showing
    // pictures it no longer has.
    Item(u"Q").GetFolderInfo()->MarkChanged();
    EXPECT_FALSE(LoadThumbnail(u"Q").HasBitmap());
    EXPECT_THAT(device.List(u"\\P\\Q"), IsEmpty());
}

TEST_F(FolderThumbnails, AFolderThatCannotBeWrittenShowsItsStackEveryTime)
{
    // Writing fails on both visits, so each one has to compose the stack again. The failure must
    // neither reach the caller as a missing thumbnail nor leave part of a file.
    const FileFaults full(1, ErrorCode::DiskFull, FileFaults::Lasting::FromThenOn);
    for (int visit = 0; visit < 2; ++visit)
        EXPECT_THAT(GetColorAt(Visit(), kFront), IsAbout(kRed));
    EXPECT_FALSE(device.Exists(kThumbnailFile));
}

TEST_F(FolderThumbnails, AnAbortLeavesNoHalfStackBehind)
{
    Browse(u"\\P");
    imaging::ImageLoadOptions stopped_in_a_decode = ThumbnailOptions();
    stopped_in_a_decode.progress = [](int, int) { return false; };
    EXPECT_EQ(list.LoadThumbnail(0, stopped_in_a_decode), IMGERR_ABORTED);

    // This flag is global and stays set until it is cleared, so it has to be reset before the last
    // load, which would otherwise be aborted as well.
    imaging::SetImageAbort(true);
    EXPECT_EQ(list.LoadThumbnail(0, ThumbnailOptions()), IMGERR_ABORTED);
    imaging::SetImageAbort(false);

    // A file stored by a stopped load would be shown at the next one. The blue at the back then
    // proves that the later load reached all three pictures.
    EXPECT_FALSE(device.Exists(kThumbnailFile));
    EXPECT_THAT(GetColorAt(LoadThumbnail(u"Q"), kBack), IsAbout(kBlue));
}

TEST_F(FolderThumbnails, HomeTilesStandForTheirSources)
{
    // The tile shows what lies in the folder itself, however new the pictures below it.
    AddPicture(u"\\My Documents\\b.jpg", kRed, 9);
    AddPicture(u"\\My Documents\\2009\\a.jpg", kBlue, 1);
    AddPicture(u"\\My Documents\\2009\\trip\\c.jpg", kBlue, 2);
    device.WriteFile(u"\\My Documents\\trip.tab",
                     MakeAlbumFile(101, {{.name = u"a.jpg", .embedded = MakeImageFile({64, 48}, kGreen)}}));
    AddHomeTiles(list);
    list.Sort();

    std::vector<std::u16string> rows;
    for (int i = 0; i < list.GetCount(); ++i) {
        // The load comes before the info line is read, because a folder's counts become known
        // along with its thumbnail.
        if (list.NeedsThumbnail(i))
            list.LoadThumbnail(i, ThumbnailOptions());
        rows.push_back(list.GetItem(i)->GetDisplayName() + u": " + list.GetItem(i)->GetInfoLine());
    }
    EXPECT_THAT(rows, ElementsAre(u"My Documents: 2 Images | 1 Folders", u"Camera Roll: ", u"Favorites: ",
                                  u"My Albums: 1 Albums", u"Browse Device: Tap to browse folders"));
    EXPECT_THAT(GetColorAt(*Item(u"*A").GetImage(LockSlot::Thumbnail), kBack), IsAbout(kRed));
    // Green occurs only in the picture embedded in trip.tab, so this tile must have drawn it from
    // inside the album.
    EXPECT_THAT(MiddleOf(*Item(u"*D").GetImage(LockSlot::Thumbnail)), IsAbout(kGreen));
    EXPECT_THAT(device.List(u"\\Program Files\\Orvane\\ImgCache"),
                ElementsAre("Albums.pn_", "CameraRoll.pn_", "Favoriites.pn_", "MyDocuments.pn_"));
}

TEST(TiltedThumbnail, MixesItsEdgeWithWhatLiesBelowAndWithWhiteOverTheKey)
{
    constexpr Pixel565 kKey = To565(catalog::kThumbnailKeyColor);
    constexpr Pixel565 kBlue565 = 0x001F;
    struct Case {
        Pixel565 under;
        ColorRef over; ///< With its opacity in the highest byte.
        Pixel565 result;
    };
    // 100 moves a channel 12/32 of the way, 128 moves it half of it.
    const Case cases[] = {
        {kKey, 100U << 24, 19 << 11 | 39 << 5 | 19},
        {kKey, 0U << 24 | Rgb(0, 0, 0), kKey},
        {kKey, 255U << 24 | Rgb(255, 0, 0), 31 << 11},
        {kBlue565, 128U << 24 | Rgb(255, 255, 255), 15 << 11 | 31 << 5 | 31},
        {kBlue565, 128U << 24 | Rgb(128, 128, 128), 8 << 11 | 16 << 5 | 23},
        {kBlue565, 0U << 24 | Rgb(255, 255, 255), kBlue565},
    };
    for (const auto& [under, over, result] : cases) {
        imaging::CImageBuffer picture;
        ASSERT_TRUE(picture.Create({1, 1}, 16));
        *picture.GetView().GetRows().As<Pixel565>()[0] = under;
        catalog::ArgbBuffer edge({1, 1});
        edge.pixels[0] = over;
        catalog::BlendArgbOnto(edge, picture, {0, 0});
        EXPECT_EQ(*picture.GetView().GetRows().As<Pixel565>()[0], result) << std::hex << under << " " << over;
    }
}

TEST_F(FolderThumbnails, ShrinkWithTheirSeeThroughPartsLeftOut)
{
    // Two target pixels of four source pixels each: one mostly see-through, one a grey of black and white.
    constexpr Pixel565 kKey = To565(catalog::kThumbnailKeyColor);
    constexpr Pixel565 kWhite = 0xFFFF;
    constexpr Pixel565 kBlack = 0;
    const Pixel565 pixels[2][4] = {{kKey, kKey, kBlack, kWhite}, {kKey, kWhite, kWhite, kBlack}};
    imaging::CImageBuffer stack;
    ASSERT_TRUE(stack.Create({4, 2}, 16));
    const auto rows = stack.GetView().GetRows().As<Pixel565>();
    for (int y = 0; y < 2; ++y)
        std::copy(std::begin(pixels[y]), std::end(pixels[y]), rows[y]);

    imaging::CImageBuffer color;
    imaging::CImageBuffer alpha;
    ASSERT_TRUE(catalog::ShrinkKeyedThumbnail(stack.GetView(), {2, 1}, color, alpha));
    const auto colors = color.GetView().GetRows().As<Pixel565>();
    const auto opacities = alpha.GetView().GetRows();
    // One of the four source pixels is opaque, which gives 63. The colour is averaged over that
    // pixel alone and stays pure white; counting the key pixels in would tint the edge.
    EXPECT_EQ(opacities[0][0], 255 / 4);
    EXPECT_EQ(colors[0][0], kWhite);
    EXPECT_EQ(opacities[0][1], 255);
    // Two black and two white pixels, all opaque: 31 / 2 = 15 and 63 / 2 = 31, rounded down in
    // each channel.
    EXPECT_EQ(colors[0][1], 15 << 11 | 31 << 5 | 15);

    // Only smaller, and only at the screen's depth.
    EXPECT_FALSE(catalog::ShrinkKeyedThumbnail(stack.GetView(), {4, 2}, color, alpha));
    EXPECT_FALSE(catalog::ShrinkKeyedThumbnail(stack.GetView(), {0, 1}, color, alpha));
    imaging::CImageBuffer deep;
    ASSERT_TRUE(deep.Create({4, 2}, 24));
    EXPECT_FALSE(catalog::ShrinkKeyedThumbnail(deep.GetView(), {2, 1}, color, alpha));
}

} // namespace
} // namespace orvane::test
