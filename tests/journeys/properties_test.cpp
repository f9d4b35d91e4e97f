/*
 * Drives the viewer from its browser into the Properties of an entry and checks the rows, the
 * preview and the tabs against independent sources: exiftool, ImageMagick bands of known colour,
 * and the decoded picture in the catalog. The tests put their files in place before Launch, open
 * an entry through its menu and then read the dialog through the settings list or single controls.
 * The readers return copies, so a step to another entry calls for a new ReadRows. Where a loop
 * visits several entries, it closes one dialog before it opens the next.
 */
#include "browser/properties/properties_dialog.h"
#include "browser/properties/properties_page.h"
#include "platform/text/convert.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "skin/controls/image_control.h"
#include "skin/controls/text_control.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/process.h"
#include "viewer/command_ids.h"

#include <fstream>
#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using namespace browser;
using platform::ToUtf8;
using testing::HasSubstr;

/// The Properties of the entries of \My Documents.
struct Properties : testing::Test {
    // Turns the tags into a full exiftool command, options in front and the file last, which is
    // why they are taken by value. A failed ASSERT_EQ leaves just this helper: the test is marked
    // as failed but goes on. Without -overwrite_original, exiftool would leave a backup beside the
    // photo, one more file in the folder under test.
    void AddTaggedPhoto(std::u16string_view path, std::vector<std::string> tags)
    {
        orvane.AddPhoto(path);
        // The file keeps its time, and with it its place in the list.
        tags.insert(tags.begin(), {"exiftool", "-q", "-P", "-overwrite_original"});
        tags.push_back(orvane.DesktopPath(path).string());
        ASSERT_EQ(RunProcess(tags).status, 0);
    }

    // The value alone, without the tag's name, and of several lines the first; output without a
    // line break is returned whole. The -c format shapes coordinates as the dialog is expected to
    // write them: 48.8583 becomes 48° 51' 29.88".
    std::string AskExifTool(std::u16string_view path, std::string_view tag)
    {
        std::string out = RunProcess({"exiftool", "-s3", "-c", "%d° %d' %.2f\"", std::string(tag),
                                      orvane.DesktopPath(path).string()})
                              .out;
        return out.substr(0, out.find('\n'));
    }

    void OpenProperties(std::u16string_view entry)
    {
        orvane.ChooseFromEntryMenu(entry, {u"Properties"});
        orvane.Settle();
    }

    // Reaches the dialog as the root of the settings list, so it needs an open page. The cast is
    // to a reference: a root of another type throws std::bad_cast instead of giving null.
    CPropertiesDlg& GetDialog()
    {
        return dynamic_cast<CPropertiesDlg&>(orvane.Get<skin::CSettingsList>(skin::IDC_LIST).GetRoot());
    }

    /// Each row's first line and its second, without the indent.
    std::map<std::u16string, std::u16string> ReadRows()
    {
        std::map<std::u16string, std::u16string> rows;
        skin::CSettingsPage& page = *orvane.Get<skin::CSettingsList>(skin::IDC_LIST).GetPage();
        for (int row = 0; row < page.GetCount(); ++row) {
            const skin::SettingItem& item = *page.GetItem(row);
            // Drops the four characters of the indent; a second line shorter than that would make
            // substr throw. Of rows with the same first line, the last one stays in the map.
            rows[item.GetMainLine()] = item.GetSecondLine().substr(4);
        }
        return rows;
    }

    // The index of the first row with that text, or -1 if there is none.
    int FindRow(std::u16string_view text)
    {
        skin::CSettingsPage& page = *orvane.Get<skin::CSettingsList>(skin::IDC_LIST).GetPage();
        for (int row = 0; row < page.GetCount(); ++row) {
            if (page.GetItem(row)->GetMainLine() == text)
                return row;
        }
        return -1;
    }

    std::u16string GetShownName() { return orvane.Get<skin::CTextCtrl>(IDC_ITEM_NAME).GetText(); }

    /// Side by side, or one above the other, each colour taking the same room.
    void AddBands(std::u16string_view path, std::string_view append, std::initializer_list<ColorRef> colors)
    {
        std::vector<std::string> command = {"convert"};
        for (const ColorRef color : colors) {
            command.insert(command.end(), {"-size", "100x100",
                                           platform::Format("xc:rgb(%d,%d,%d)", RedOf(color), GreenOf(color),
                                                            BlueOf(color))});
        }
        // +append joins the bands from left to right, -append from top to bottom: four colours
        // give 400 x 100 or 100 x 400 pixels.
        command.insert(command.end(),
                       {std::string(append), "-type", "TrueColor", orvane.DesktopPath(path).string()});
        // ImageMagick does not create the folder that it writes to, so it must exist before the
        // command runs.
        orvane.MakeFolder(u"\\My Documents");
        ASSERT_EQ(RunProcess(command).status, 0);
    }

    skin::CImgCtrl& GetPreview() { return orvane.Get<skin::CImgCtrl>(IDC_PREVIEW); }

    // GoogleTest builds the fixture anew for each test, so no files, windows or beeps carry over
    // from one to the next.
    ViewerJourney orvane;
};

TEST_F(Properties, ShowTheTagsAsExifToolReadsThemAndWalkTheList)
{
    orvane.AddPhoto(u"\\My Documents\\a.jpg");
    AddTaggedPhoto(u"\\My Documents\\b.jpg",
                   {"-Make=Orvane", "-Model=Field Camera", "-GPSLatitude=48.8583", "-GPSLatitudeRef=N",
                    "-GPSLongitude=2.2945", "-GPSLongitudeRef=W", "-ExposureTime=0.004", "-FNumber=2.8",
                    "-ISO=200", "-DateTimeOriginal=2024:05:01 10:20:30"});
    orvane.AddPhoto(u"\\My Documents\\c.jpg", kBlue, {1600, 1200});
    orvane.Launch(u"\\My Documents");
    OpenProperties(u"b");

    // Kept non-const for operator[], which yields an empty text for a row that is missing: the
    // comparison then fails, and the test goes on to the other rows.
    auto rows = ReadRows();
    const std::u16string b = u"\\My Documents\\b.jpg";
    EXPECT_EQ(rows[u"Format name"], u"Standard JPEG Format");
    EXPECT_EQ(rows[u"Dimension"], u"640 x 480 pixels");
    EXPECT_EQ(ToUtf8(rows[u"Manufacturer"]), AskExifTool(b, "-Make"));
    EXPECT_EQ(ToUtf8(rows[u"Model"]), AskExifTool(b, "-Model"));
    // The GPS: group asks for the stored coordinate. Without it exiftool could answer with its
    // composite tag, which adds the hemisphere, while the dialog has a row of its own for that.
    EXPECT_EQ(ToUtf8(rows[u"Latitude"]), AskExifTool(b, "-GPS:GPSLatitude"));
    EXPECT_EQ(ToUtf8(rows[u"Longitude"]), AskExifTool(b, "-GPS:GPSLongitude"));
    EXPECT_EQ(rows[u"East or West Longitude"], u"W");
    EXPECT_EQ(ToUtf8(rows[u"ISO Speed Ratings"]), AskExifTool(b, "-ISO"));
    EXPECT_EQ(ToUtf8(rows[u"Date and Time (Original)"]), AskExifTool(b, "-DateTimeOriginal"));
    // A substring is enough here and for the F-number, as the row may hold more than the bare
    // value. For 0.004 seconds exiftool prints 1/250.
    EXPECT_THAT(ToUtf8(rows[u"Exposure Time"]), HasSubstr(AskExifTool(b, "-ExposureTime")));
    EXPECT_THAT(ToUtf8(rows[u"F-Number"]), HasSubstr(AskExifTool(b, "-FNumber")));
    EXPECT_EQ(GetShownName(), u"b.jpg");
    EXPECT_TRUE(orvane.Shows(u"\\My Documents"));

    // A GPS row shows the place, and the dialog stays.
    orvane.RecordProgram(platform::DesktopProgram::Maps);
    // One press more than the row's index, since the first press lands on row 0: row 2 takes
    // three. If the row were missing, -1 would mean no press at all.
    for (int row = 0; row <= FindRow(u"Latitude"); ++row)
        orvane.PressKey(platform::VK_DOWN);
    orvane.PressKey(platform::VK_RETURN);
    const auto map = orvane.TakeProgramRun(platform::DesktopProgram::Maps);
    ASSERT_TRUE(map);
    EXPECT_THAT(*map, testing::ElementsAre(testing::StartsWith("geo:48.858")));
    EXPECT_EQ(GetDialog().GetItem()->GetName(), u"b.jpg");

    orvane.TapTab(CMD_NEXT);
    rows = ReadRows();
    EXPECT_EQ(GetShownName(), u"c.jpg");
    EXPECT_EQ(rows[u"Dimension"], u"1600 x 1200 pixels");
    // 1600 x 1200 pixels at three bytes each are 5,760,000 bytes; divided by 1,048,576 that is
    // 5.493.
    EXPECT_EQ(rows[u"Needed memory"], u"5.493Mb");
    EXPECT_FALSE(rows.contains(u"Manufacturer"));
    const int beeps = orvane.GetDesktop().beeps;
    orvane.TapTab(CMD_NEXT);
    EXPECT_EQ(orvane.GetDesktop().beeps, beeps + 1);
    EXPECT_EQ(GetShownName(), u"c.jpg");

    // From c the taps lead to b and a; the third finds no entry before a, stays there and beeps.
    // With the beep at the list's end, that makes two.
    for (const auto* name : {u"b.jpg", u"a.jpg", u"a.jpg"}) {
        orvane.TapTab(CMD_PREV);
        EXPECT_EQ(GetShownName(), name);
    }
    EXPECT_EQ(orvane.GetDesktop().beeps, beeps + 2);
    EXPECT_EQ(GetDialog().GetIndex(), 0);
    orvane.TapTab(CMD_MENU);
    EXPECT_EQ(orvane.GetMenuRows(), (std::vector<std::u16string>{u"Edit Notes", u"Reset Item"}));
    orvane.PressKey(platform::VK_ESCAPE);
    orvane.TapControl(platform::IDCANCEL);
    EXPECT_TRUE(orvane.IsBrowserShown());
}

TEST_F(Properties, ThePreviewIsDecodedForItsPlaceFilledFromTheMiddleAndTheTopAndFramed)
{
    // A camera's own small copy, of another colour, is enough for the preview, not for the whole picture.
    orvane.WriteFile(u"\\Temp\\small.jpg", MakeImageFile({320, 240}, kYellow));
    AddTaggedPhoto(u"\\My Documents\\camera.jpg",
                   {"-ThumbnailImage<=" + orvane.DesktopPath(u"\\Temp\\small.jpg").string()});
    // Of so few colours, the PNG is decoded with a palette.
    AddBands(u"\\My Documents\\wide.png", "+append", {kRed, kGreen, kGreen, kBlue});
    AddBands(u"\\My Documents\\tall.jpg", "-append", {kYellow, kGreen, kGreen, kBlue});
    orvane.Launch(u"\\My Documents");
    // The frame is measured in border widths: black at the edge, white at one and two widths, and
    // the picture itself from three.
    const int border = platform::GetSystemMetrics(platform::SM_CXBORDER);
    // The wide picture loses its red and blue ends and keeps the green middle. The tall one is cut
    // at the bottom alone, so its first band, yellow, must reach even the lower corners.
    for (const auto& [entry, color] :
         {std::pair{u"wide", kGreen}, std::pair{u"tall", kYellow}, std::pair{u"camera", kYellow}}) {
        SCOPED_TRACE(ToUtf8(entry));
        OpenProperties(entry);
        skin::CImgCtrl& preview = GetPreview();
        const imaging::CImageBuffer& picture = preview.GetPicture();
        ASSERT_TRUE(preview.IsVisible());
        // Fatal, because the points checked below are worked out from this size.
        ASSERT_EQ(picture.GetSize(), preview.GetRect().GetSize());
        const Size size = picture.GetSize();
        EXPECT_TRUE(IsNear(GetColorAt(picture, {0, 0}), Rgb(0, 0, 0)));
        EXPECT_TRUE(IsNear(GetColorAt(picture, {size.width - 1, size.height / 2}), Rgb(0, 0, 0)));
        for (const int ring : {1, 2})
            EXPECT_TRUE(IsNear(GetColorAt(picture, {ring * border, size.height / 2}), Rgb(255, 255, 255)));
        // Nothing of the other colours is left at the edges inside the frame.
        for (const Point at : {Point{3 * border, 3 * border}, Point{size.width - 1 - 3 * border, 3 * border},
                               Point{3 * border, size.height - 1 - 3 * border},
                               Point{size.width - 1 - 3 * border, size.height - 1 - 3 * border}})
            EXPECT_TRUE(IsNear(GetColorAt(picture, at), color)) << at.x << "," << at.y;
        orvane.TapControl(platform::IDCANCEL);
    }
}

TEST_F(Properties, ThePreviewStaysHiddenWithoutAPictureOrWhenInputStopsIt)
{
    orvane.WriteFile(u"\\My Documents\\broken.jpg", "no picture");
    orvane.AddPhoto(u"\\My Documents\\large.jpg", kBlue, {1600, 1200});
    orvane.Launch(u"\\My Documents");
    OpenProperties(u"large");
    EXPECT_TRUE(GetPreview().IsVisible());
    orvane.TapTab(CMD_NEXT);
    // Fatal, as a hidden preview proves nothing unless the walk has really reached the broken
    // file.
    ASSERT_EQ(GetShownName(), u"broken.jpg");
    EXPECT_FALSE(GetPreview().IsVisible());
    orvane.TapTab(CMD_PREV);
    EXPECT_TRUE(GetPreview().IsVisible());

    // The stylus touches the screen as the preview is about to be decoded again.
    GetDialog().PostCommand({CMD_REFRESH_PREVIEW});
    // Posted right behind the command, with no Settle between them, so that the input is already
    // waiting when the command is handled. A Settle in between would let the preview be decoded
    // undisturbed.
    platform::PostMessage(GetDialog().GetWindow()->GetHandle(), platform::WM_MOUSEMOVE, 0, 0);
    orvane.Settle();
    EXPECT_FALSE(GetPreview().IsVisible());
}

TEST_F(Properties, APictureOnceViewedTellsWhatItsDecodedCopyTakes)
{
    orvane.AddPhoto(u"\\My Documents\\large.jpg", kBlue, {1600, 1200});
    orvane.AddPhoto(u"\\My Documents\\small.jpg", kRed, {320, 240});
    orvane.Launch(u"\\My Documents");
    for (const auto* entry : {u"large", u"small"}) {
        orvane.OpenEntry(entry);
        orvane.ShowTools();
        orvane.TapShown(viewer::IDC_BACK);
        ASSERT_TRUE(orvane.IsBrowserShown());
    }
    // Until then, the loader may still be making the neighbour that the viewer would have shown next.
    orvane.WaitForLoader();

    for (const auto& [entry, dimension] :
         {std::pair{u"large", u"1600 x 1200 pixels"}, std::pair{u"small", u"320 x 240 pixels"}}) {
        SCOPED_TRACE(ToUtf8(entry));
        const catalog::CItemList& items = orvane.GetBrowser().GetItems();
        const catalog::CItem& item = *items.GetItem(items.FindByName(std::u16string(entry) + u".jpg"));
        Size size;
        std::u16string allocated;
        {
            // The lock covers just this block. Size and text are copied out, so that nothing of
            // the decoded picture is touched once the lock has ended and the dialog opens.
            const catalog::ItemLock lock(item, catalog::LockSlot::Picture);
            const imaging::CImageBuffer* decoded = item.GetImage(catalog::LockSlot::Picture);
            ASSERT_TRUE(decoded && decoded->HasBitmap());
            size = decoded->GetSize();
            allocated = FormatPictureMemory(decoded->GetBitsPerPixel(), size.width, size.height);
        }

        OpenProperties(entry);
        const auto rows = ReadRows();
        EXPECT_EQ(rows.at(u"Dimension"), dimension);
        EXPECT_EQ(rows.at(u"Allocated size"), allocated);
        // For a picture already decoded, the memory it takes stands in place of the estimate that
        // an unviewed one shows.
        EXPECT_FALSE(rows.contains(u"Needed memory"));
        // The entry is a plain pointer to characters; without the view, the comparison would be of
        // addresses, not of text.
        if (entry == std::u16string_view(u"large"))
            EXPECT_EQ(rows.at(u"Loaded Dim."), platform::Format(u"%d x %d pixels", size.width, size.height));
        else
            EXPECT_FALSE(rows.contains(u"Loaded Dim."));
        orvane.TapControl(platform::IDCANCEL);
    }
}

TEST_F(Properties, AFolderTellsWhatItHoldsAndOffersOnlyAReset)
{
    for (const auto* name :
         {u"\\My Documents\\Trip\\a.jpg", u"\\My Documents\\Trip\\b.jpg", u"\\My Documents\\Trip\\c.jpg"})
        orvane.AddPhoto(name);
    orvane.Launch(u"\\My Documents");
    OpenProperties(u"Trip");
    const auto rows = ReadRows();
    // The count comes from the three photos put into Trip, while a row about a file format would
    // make no sense for a folder.
    EXPECT_EQ(rows.at(u"Content"), u"3 Images");
    EXPECT_FALSE(rows.contains(u"Format name"));
    EXPECT_EQ(GetShownName(), u"Trip");
    orvane.TapTab(CMD_MENU);
    EXPECT_EQ(orvane.GetMenuRows(), std::vector<std::u16string>{u"Reset Item"});
    orvane.PressKey(platform::VK_ESCAPE);
    orvane.TapTab(CMD_NOTES);
    EXPECT_TRUE(orvane.Shows(u"Not implemented yet"));
}

TEST_F(Properties, APictureWithBrokenHugeOrForeignTagsStillGetsItsPage)
{
    // With this charset, exiftool stores the é as a single Latin byte instead of UTF-8, so the row
    // is right only if the dialog converts it. The description of 5000 characters is expected to
    // be cut to 1023.
    AddTaggedPhoto(u"\\My Documents\\latin.jpg",
                   {"-charset", "exif=Latin", "-Make=Café", "-ImageDescription=" + std::string(5000, 'x')});
    AddTaggedPhoto(u"\\My Documents\\broken.jpg", {"-Model=Broken"});
    {
        // The directory's count of entries runs past the end of the block.
        const std::filesystem::path file = orvane.DesktopPath(u"\\My Documents\\broken.jpg");
        std::string bytes = ReadDesktopFile(file);
        // "Exif" and two zero bytes make six, then the TIFF header begins. It takes eight bytes,
        // and the first directory's count of entries follows.
        const std::size_t tiff = bytes.find("Exif") + 6;
        // Read in either byte order, FF 7F is at least 32,767 entries. At 12 bytes each they would
        // need 393,204 bytes, far more than the 65,535 that a JPEG segment can hold.
        bytes[tiff + 8] = '\xFF';
        bytes[tiff + 9] = '\x7F';
        // The temporary stream is closed at the end of the statement, so the whole file is on disk
        // before Launch.
        std::ofstream(file, std::ios::binary) << bytes;
    }
    orvane.Launch(u"\\My Documents");

    OpenProperties(u"latin");
    auto rows = ReadRows();
    EXPECT_EQ(rows[u"Manufacturer"], u"Café");
    EXPECT_EQ(rows[u"Image Description"].size(), 1023U);
    orvane.TapTab(CMD_NEXT);
    rows = ReadRows();
    EXPECT_EQ(GetShownName(), u"broken.jpg");
    EXPECT_EQ(rows[u"Format name"], u"Standard JPEG Format");
    EXPECT_FALSE(rows[u"File Size"].empty());
}

} // namespace
} // namespace orvane::test
