/*
 * Drives the viewer's drawing, colour, resizing and clipping tools by taps and drags, then judges
 * the results from outside the program with ImageMagick, exiftool and a vCard reader. PictureTools
 * prepares a tagged picture before the launch, remembers its bytes, and turns places in the shown
 * picture into points on the screen. Edits are made in the viewer, while clips start from the
 * browser's entry menu and end in a contact's card or the home screen's files. Several tests
 * finish by comparing the source with the remembered bytes, since the tools must leave it as it
 * was.
 */
#include "platform/system/contacts.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/window/keys.h"
#include "skin/view/image_view.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/catalog/record_files.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/process.h"
#include "viewer/notes/draw_object.h"
#include "viewer/notes/notes_canvas.h"
#include "viewer/notes/notes_commands.h"
#include "viewer/tools/clip_picture_dialog.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace orvane::test {
namespace {

using namespace viewer;
using platform::ToUtf8;
using testing::ElementsAre;
using testing::HasSubstr;

// Feeds the input to the command, waits for its end and answers its output. A status other than 0
// is recorded as a failure without stopping the test, so callers still get whatever was printed.
std::string RunTool(const std::vector<std::string>& command, const std::string& input = {})
{
    Process process(command, {.input = input});
    const ProcessResult result = process.Wait();
    EXPECT_EQ(result.status, 0) << command.front() << ": " << result.err;
    return result.out;
}

/// As ImageMagick reads the file.
Size GetSizeOf(const std::filesystem::path& file)
{
    std::istringstream words(RunTool({"identify", "-format", "%w %h", file.string()}));
    Size size;
    words >> size.width >> size.height;
    return size;
}

// Cuts out the single pixel at the point and lets ImageMagick print its channels. They come as
// fractions of 1, and adding .5 before the cut to a whole number rounds them: 0.5 gives 127.5,
// then 128.
ColorRef GetColorOf(const std::filesystem::path& file, Point at)
{
    const std::string crop = std::to_string(1) + "x1+" + std::to_string(at.x) + "+" + std::to_string(at.y);
    std::istringstream words(
        RunTool({"convert", file.string(), "-crop", crop, "-depth", "8", "-format",
                 "%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]", "info:"}));
    int red = 0, green = 0, blue = 0;
    words >> red >> green >> blue;
    return Rgb(red, green, blue);
}

/// A picture of 1600 x 1200 with tags of its own, in a folder of its own.
class PictureTools : public ViewerJourney {
public:
    explicit PictureTools(Size screen = {480, 640}) : ViewerJourney(screen)
    {
        AddPhoto(kBeach, kRed, {1600, 1200});
        RunTool(
            {"exiftool", "-q", "-overwrite_original", "-Artist=Ann Example", DesktopPath(kBeach).string()});
        // Read after exiftool has written the artist, so that the tag belongs to the bytes
        // compared later.
        original_ = ReadFile(kBeach);
        // Keep the tags of a JPEG that is saved as one.
        platform::RegistrySetDword(platform::RegRoot::LocalMachine, u"Software\\TALVO\\Orvane\\Options",
                                   u"SaveFlags", 0x2C00);
    }

    // Returns once the loader is done, so that the tests draw on and measure a loaded picture.
    void Open()
    {
        Launch(u"\\Roll");
        OpenEntry(u"beach");
        WaitForLoader();
    }

    // Needs a picture open in the viewer, as the canvas is reached through a pointer that is not
    // checked.
    CNotesCanvas& GetNotes() { return *GetViewer().GetNotesCanvas(); }
    /// Where the picture lies on the screen.
    Rect GetPictureRect() { return GetView().GetTransform().GetContentViewRect(); }

    // Leaves the canvas in its editing state, which UseTool and the drags that draw notes rely on.
    void OpenDrawingPane()
    {
        ShowTools();
        TapBarTab(IDC_EDIT_DRAWING);
        ASSERT_TRUE(GetNotes().IsEditing());
    }

    void UseTool(int command) { TapBarTab(command, IDC_DRAWING_MENUBAR); }

    /// A point of the picture's shown rect, in hundredths of its sides.
    Point At(int x_percent, int y_percent)
    {
        // The rect is read anew on each call, so a point stays right after a turn. Multiplying
        // before dividing keeps the precision: 15 percent of a width of 480 is 7200 / 100 = 72,
        // where 15 / 100 would be 0.
        const Rect picture = GetPictureRect();
        return {picture.left + picture.Width() * x_percent / 100,
                picture.top + picture.Height() * y_percent / 100};
    }

    // The types in the canvas's own order, which the tests expect to be the order of drawing.
    std::vector<NoteType> GetNoteTypes()
    {
        std::vector<NoteType> types;
        for (const auto& note : GetNotes().GetObjects())
            types.push_back(note->GetType());
        return types;
    }

    // Takes the size the dialog proposes, which is 100 percent, so the copy has as many pixels as
    // the original. It returns when the dialog's "Original size:" is no longer shown.
    void ResizeToFullSize()
    {
        ShowTools();
        TapShown(CMD_MENU);
        Choose({u"Resize Image"});
        ASSERT_TRUE(Shows(u"Percentage of original")) << DescribeTexts();
        TapText(u"Resize");
        ASSERT_TRUE(WaitUntil([&] { return !Shows(u"Original size:"); }));
    }

    static constexpr std::u16string_view kBeach = u"\\Roll\\beach.jpg";
    // The bytes of beach.jpg as the test starts from them. A test that replaces the picture has to
    // read them again.
    std::string original_;
};

TEST(PictureTools, NotesOfEveryKindAndTheColoursComeBackAfterARestart)
{
    PictureTools orvane;
    orvane.Open();
    orvane.OpenDrawingPane();
    // No tool has been chosen yet: a drag in the newly opened pane draws a freehand stroke.
    orvane.Drag(orvane.At(10, 20), orvane.At(40, 30));
    // The rectangle spans 10 to 40 percent of the height and the ellipse 50 to 80, so neither
    // covers the other or the stroke on the left.
    for (const int tool : {CMD_NOTES_RECTANGLE, CMD_NOTES_ELLIPSE}) {
        orvane.UseTool(tool);
        orvane.Drag(orvane.At(50, tool == CMD_NOTES_RECTANGLE ? 10 : 50),
                    orvane.At(80, tool == CMD_NOTES_RECTANGLE ? 40 : 80));
    }
    // This tool asks for its text at once, without a drag on the picture.
    orvane.UseTool(CMD_NOTES_TEXT);
    ASSERT_TRUE(orvane.WaitForText(u"Text Note")) << orvane.DescribeTexts();
    orvane.Type(u"Hi");
    orvane.TapText(u"OK");
    EXPECT_THAT(orvane.GetNoteTypes(),
                ElementsAre(NoteType::Freehand, NoteType::Rectangle, NoteType::Ellipse, NoteType::Text));
    // The stroke is drawn on the picture, and a rectangle's fill is white.
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.At(25, 25)), Rgb(0, 0, 0)));
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.At(65, 25)), Rgb(255, 255, 255)));

    // The check tab ends the drawing, and the contrast tab opens the sliders.
    orvane.TapBarTab(IDC_EDIT_CONTRAST);
    EXPECT_FALSE(orvane.GetNotes().IsEditing());
    const Rect gamma = orvane.Get(IDC_GAMMA).GetRect();
    // Ends two pixels inside the slider's right edge, far enough from the middle to change the
    // adjustment.
    orvane.Drag(gamma.Center(), {gamma.right - 2, gamma.Center().y});
    const imaging::ColorAdjust adjusted = orvane.GetView().GetColorAdjust();
    EXPECT_NE(adjusted, imaging::ColorAdjust{});
    orvane.TapBarTab(IDC_EDIT_DONE);
    orvane.TapShown(IDC_BACK);
    ASSERT_TRUE(orvane.IsBrowserShown());

    orvane.Relaunch(u"\\Roll");
    orvane.OpenEntry(u"beach");
    orvane.WaitForLoader();
    EXPECT_THAT(orvane.GetNoteTypes(),
                ElementsAre(NoteType::Freehand, NoteType::Rectangle, NoteType::Ellipse, NoteType::Text));
    EXPECT_EQ(orvane.GetView().GetColorAdjust(), adjusted);
    // The notes and colours came back although the picture's file is the same to the byte, so they
    // are kept outside it.
    EXPECT_EQ(orvane.ReadFile(PictureTools::kBeach), orvane.original_);
}

TEST(PictureTools, ANoteOnATurnedPictureIsSelectedMovedAndResizedByTheHandleThatIsShown)
{
    PictureTools orvane;
    orvane.Open();
    orvane.ShowTools();
    orvane.TapShown(IDC_ROTATE_LEFT);
    ASSERT_EQ(orvane.GetView().GetRotation(), 90);
    orvane.OpenDrawingPane();
    orvane.UseTool(CMD_NOTES_RECTANGLE);
    const Point from = orvane.At(30, 30);
    const Point to = orvane.At(60, 50);
    orvane.Drag(from, to);
    ASSERT_EQ(orvane.GetNotes().GetObjects().size(), 1U);
    const CDrawObj& note = *orvane.GetNotes().GetObjects().front();
    // A copy of the rect, while the note itself is a reference: later calls to GetRect tell the
    // new place, and this keeps the old one.
    const Rect drawn = note.GetRect();

    // Turned a quarter to the left, the screen's rightwards is downwards in the picture.
    orvane.UseTool(CMD_NOTES_SELECT);
    const Point inside = SpanRect(from, to).Center();
    orvane.Tap(inside);
    ASSERT_EQ(orvane.GetNotes().GetSelection(), &note);
    constexpr int kStep = 30;
    orvane.Drag(inside, inside + Point{kStep, 0});
    const Rect moved = note.GetRect();
    EXPECT_EQ(moved.left, drawn.left);
    // More than the step, because the picture is shown shrunk: its 1200 rows, now lying across the
    // screen, have only 480 pixels there.
    EXPECT_GT(moved.top, drawn.top + kStep);
    EXPECT_EQ(moved.GetSize(), drawn.GetSize());

    // The handle on the right of the screen moves the bottom of the picture's note.
    const Point handle{to.x + kStep + 1, inside.y};
    orvane.Drag(handle, handle + Point{kStep, 0});
    const Rect grown = note.GetRect();
    // The expected rect borrows the bottom from the result, so this line checks that the other
    // three sides stayed. The bottom is checked by the next one.
    EXPECT_EQ(grown, (Rect{moved.left, moved.top, moved.right, grown.bottom}));
    EXPECT_GT(grown.bottom, moved.bottom + kStep);

    // Dragged past the left side, it flips: the old top is the bottom, and the same handle goes on.
    const Point flipping = handle + Point{kStep, 0};
    // After the move the note's left side is at from.x + kStep, so this point lies 40 pixels
    // beyond it.
    const Point past = {from.x + kStep - 40, inside.y};
    orvane.Press(flipping);
    orvane.MoveTo(past);
    // A second move within the same press shows that the drag goes on after the flip.
    orvane.MoveTo(past - Point{20, 0});
    orvane.Release();
    const Rect flipped = note.GetRect();
    EXPECT_EQ(flipped.bottom, moved.top);
    EXPECT_LT(flipped.top, moved.top);
    EXPECT_EQ(flipped.left, moved.left);
    EXPECT_EQ(flipped.right, moved.right);
    EXPECT_EQ(orvane.GetNotes().GetSelection(), &note);
}

TEST(PictureTools, ACopyIsTheSizeTurnAndNotesThatWereSeenWithTheTags)
{
    PictureTools orvane;
    orvane.Open();
    // The boxes pile up: the first round draws on the upright picture, each later one turns it
    // first and adds another box. Each round saves a copy, so the copies hold one, two, three and
    // four boxes.
    for (int turns = 0; turns < 4; ++turns) {
        if (turns > 0) {
            orvane.ShowTools();
            orvane.TapShown(IDC_ROTATE_LEFT);
        }
        // A white box in the top left quarter of the picture as it is shown, clear of the tools.
        orvane.OpenDrawingPane();
        orvane.UseTool(CMD_NOTES_RECTANGLE);
        orvane.Drag(orvane.At(15, 20), orvane.At(45, 45));
        orvane.TapBarTab(IDC_EDIT_DONE);
        orvane.ResizeToFullSize();
    }

    // The middle of the first box, drawn on the upright picture at (480, 390), as each turn takes it.
    struct Copy {
        std::u16string_view name;
        Size size;
        Point first_box;
    };
    // The first box spans 15 to 45 percent across and 20 to 45 down, so its middle is 30 percent
    // of 1600 and 32.5 percent of 1200. A turn to the left takes (x, y) to (y, width - x): (480,
    // 390) becomes (390, 1600 - 480 = 1120), then (1120, 1200 - 390 = 810), then (810, 1600 - 1120
    // = 480).
    const Copy copies[] = {
        {u"\\Roll\\beach (2).jpg", {1600, 1200}, {480, 390}},
        {u"\\Roll\\beach (3).jpg", {1200, 1600}, {390, 1120}},
        {u"\\Roll\\beach (4).jpg", {1600, 1200}, {1120, 810}},
        {u"\\Roll\\beach (5).jpg", {1200, 1600}, {810, 480}},
    };
    for (const auto& [name, size, first_box] : copies) {
        const std::filesystem::path copy = orvane.DesktopPath(name);
        EXPECT_EQ(GetSizeOf(copy), size) << copy;
        // A quarter of the way in both directions lies inside the newest box; the next check looks
        // for the oldest one.
        EXPECT_TRUE(IsNear(GetColorOf(copy, {size.width / 4, size.height / 4}), Rgb(255, 255, 255))) << copy;
        EXPECT_TRUE(IsNear(GetColorOf(copy, first_box), Rgb(255, 255, 255))) << copy;
        // No box reaches the middle, whichever way it was drawn.
        EXPECT_TRUE(IsNear(GetColorOf(copy, {size.width / 2, size.height / 2}), kRed)) << copy;
        const std::string tags =
            RunTool({"exiftool", "-s", "-Software", "-Artist", "-ThumbnailImage", copy.string()});
        EXPECT_THAT(tags, HasSubstr("Software                        : Talvo Orvane"));
        EXPECT_THAT(tags, HasSubstr("Artist                          : Ann Example"));
        EXPECT_THAT(tags, HasSubstr("ThumbnailImage"));
    }
    EXPECT_EQ(orvane.ReadFile(PictureTools::kBeach), orvane.original_);
}

TEST(PictureTools, ACopyOfAPictureWithoutTagsGetsTheProgramsTagAndAThumbnail)
{
    PictureTools orvane;
    constexpr std::u16string_view kBare = u"\\Roll\\bare.jpg";
    orvane.AddPhoto(kBare, kBlue, {1600, 1200});
    // Made sure of first, so that the tags found in the copy can only come from the program.
    ASSERT_EQ(RunTool({"exiftool", "-s", "-EXIF:All", orvane.DesktopPath(kBare).string()}), "");
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"bare");
    orvane.WaitForLoader();
    orvane.ResizeToFullSize();

    const std::string tags = RunTool({"exiftool", "-s", "-Software", "-ThumbnailImage",
                                      orvane.DesktopPath(u"\\Roll\\bare (2).jpg").string()});
    EXPECT_THAT(tags, HasSubstr("Software                        : Talvo Orvane"));
    EXPECT_THAT(tags, HasSubstr("ThumbnailImage"));
}

TEST(PictureTools, TypedSizesChangeTheCopyAndNonsenseChangesNothing)
{
    PictureTools orvane;
    orvane.Open();
    orvane.ShowTools();
    orvane.TapShown(CMD_MENU);
    orvane.Choose({u"Resize Image"});
    ASSERT_TRUE(orvane.Shows(u"1600 x 1200 (100%)")) << orvane.DescribeTexts();
    constexpr int kPercentageField = 1181;
    orvane.TapControl(kPercentageField);
    orvane.PressKey(platform::VK_END);
    // Removes the three digits of the 100 that the field starts with, from the end backwards.
    for (int key = 0; key < 3; ++key)
        orvane.PressKey(platform::VK_BACK);
    orvane.Type(u"50");
    EXPECT_TRUE(orvane.Shows(u"800 x 600 (50%)")) << orvane.DescribeTexts();
    // Typed behind the 50, neither may disturb the last good size. The Back key then clears the
    // way for the next try.
    for (const std::u16string_view nonsense : {u"x", u"0"}) {
        orvane.Type(nonsense);
        EXPECT_TRUE(orvane.Shows(u"800 x 600 (50%)")) << orvane.DescribeTexts();
        orvane.PressKey(platform::VK_BACK);
    }
    // Changing the mode must keep the size that the percentage gave: half of 1600 x 1200 is still
    // 800 x 600.
    orvane.TapText(u"Size in pixels");
    orvane.TapText(u"Resize");
    ASSERT_TRUE(orvane.WaitUntil([&] { return orvane.Exists(u"\\Roll\\beach (2).jpg"); }));
    EXPECT_EQ(GetSizeOf(orvane.DesktopPath(u"\\Roll\\beach (2).jpg")), (Size{800, 600}));
}

TEST(PictureTools, TheResizeDialogShowsEveryTextWholeInEachModeOnEveryScreen)
{
    const auto expect_whole = [](PictureTools& orvane) {
        ASSERT_TRUE(orvane.Shows(u"Original size:")) << orvane.DescribeTexts();
        const Size screen = orvane.GetScreenSize();
        // A text that may be shrunk loses its start when even that is not enough.
        for (const ShownText& text : orvane.GetTexts())
            EXPECT_FALSE(text.is_cut)
                << platform::ToUtf8(text.text) << " at " << screen.width << "x" << screen.height;
    };
    // Each start size is tried as it is, on its side and as a square. 240 x 320 thus also gives
    // 320 x 240 and 240 x 240, which makes six screens, with three modes on each.
    for (const Size start : {Size{240, 320}, {480, 640}}) {
        PictureTools orvane(start);
        // Wide digits make the longest size texts.
        orvane.AddPhoto(u"\\Roll\\wide.jpg", kBlue, {2880, 2048});
        orvane.Launch(u"\\Roll");
        orvane.OpenEntry(u"wide");
        orvane.WaitForLoader();
        for (const Size screen : {start, {start.height, start.width}, {start.width, start.width}}) {
            // The screen changes while the dialog is closed, so the dialog is laid out anew for
            // every shape.
            orvane.Resize(screen);
            orvane.ShowTools();
            orvane.TapShown(CMD_MENU);
            orvane.Choose({u"Resize Image"});
            expect_whole(orvane);
            for (const std::u16string_view mode : {u"Size in pixels", u"Best fit predefined size"}) {
                orvane.TapText(mode);
                expect_whole(orvane);
            }
            // Closes the dialog without making a copy, so the next round can reach the viewer's
            // menu again.
            orvane.TapText(u"Cancel");
        }
    }
}

TEST(PictureTools, AResizedCopyOfAnAlbumPictureLiesBesideTheAlbum)
{
    // The plain viewer journey will do here: the picture comes from the album, and beach.jpg is
    // not needed.
    ViewerJourney orvane;
    const FileBytes album =
        MakeAlbumFile(101, {{.name = u"red.jpg", .embedded = MakeImageFile({64, 48}, kRed)}});
    orvane.WriteFile(u"\\Roll\\Holiday.tab", album);
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"Holiday");
    orvane.OpenEntry(u"red");
    orvane.WaitForLoader();
    orvane.ShowTools();
    orvane.TapShown(CMD_MENU);
    orvane.Choose({u"Resize Image"});
    orvane.TapText(u"Resize");
    // The album's picture has no file of its own, so the copy goes into the album's folder. No
    // red.jpg is there yet, and the name gets no number.
    ASSERT_TRUE(orvane.WaitUntil([&] { return orvane.Exists(u"\\Roll\\red.jpg"); }));
    EXPECT_EQ(GetSizeOf(orvane.DesktopPath(u"\\Roll\\red.jpg")), (Size{64, 48}));
    EXPECT_EQ(orvane.ReadFile(u"\\Roll\\Holiday.tab"), std::string(album.begin(), album.end()));
}

// The photo is the last property, so everything before "PHOTO" can be compared as one piece after
// a save. The name in FN is the text the tests tap in the list.
constexpr std::string_view kCard = "BEGIN:VCARD\r\n"
                                   "VERSION:3.0\r\n"
                                   "FN:Alice Example\r\n"
                                   "EMAIL;TYPE=INTERNET:alice@example.org\r\n"
                                   "PHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgo=\r\n"
                                   "END:VCARD\r\n";

/// The folder of the desktop's contacts, which holds Alice's card alone.
std::filesystem::path AddContact(PictureTools& orvane)
{
    const std::filesystem::path folder = orvane.Folder() / "contacts";
    std::filesystem::create_directory(folder);
    // Binary mode keeps the card's line ends as they are written, which the byte comparisons
    // depend on.
    std::ofstream(folder / "alice.vcf", std::ios::binary) << kCard;
    platform::RegistrySetString(platform::RegRoot::LocalMachine, platform::kDesktopKey,
                                platform::kContactsValue, platform::FromUtf8(folder.string()));
    return folder;
}

/// Saves the clip dialog that is open into Alice's card, and answers the card.
std::string SaveToContact(PictureTools& orvane, const std::filesystem::path& folder)
{
    // Saves, picks the contact and confirms. The card is read only after the program has reported
    // success, as before that it may not have been written.
    orvane.TapText(u"Save");
    orvane.TapText(u"Alice Example");
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.WaitForText(u"Image was successfuly saved into contact.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    return ReadDesktopFile(folder / "alice.vcf");
}

/// The format and size of the card's photo.
std::pair<std::string, Size> DescribePhoto(const std::string& card)
{
    // Python's vobject unpacks the photo from the card on its input and writes the raw bytes to
    // its output. They go straight on to ImageMagick, which reads its input for the name "-".
    const std::string photo = RunTool({"/usr/bin/python3", "-c",
                                       "import sys, vobject\n"
                                       "card = vobject.readOne(sys.stdin.read())\n"
                                       "sys.stdout.buffer.write(card.photo.value)\n"},
                                      card);
    std::istringstream size(RunTool({"identify", "-format", "%m %w %h", "-"}, photo));
    std::string format;
    Size shown;
    size >> format >> shown.width >> shown.height;
    return {format, shown};
}

TEST(PictureTools, AContactGetsTheClippedPictureAsItsPhotoAndNothingElse)
{
    PictureTools orvane;
    const std::filesystem::path folder = AddContact(orvane);
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"beach", {u"Save", u"Set to Contact"});
    const std::string card = SaveToContact(orvane, folder);

    // The name and the address before the photo must be untouched, and the card must still end
    // properly. Only the photo may differ, now a JPEG of 72 x 96.
    EXPECT_THAT(card, testing::StartsWith(std::string(kCard.substr(0, kCard.find("PHOTO")))));
    EXPECT_THAT(card, testing::EndsWith("END:VCARD\r\n"));
    EXPECT_EQ(DescribePhoto(card), std::pair(std::string("JPEG"), Size{72, 96}));
}

TEST(PictureTools, AContactThatIsNotChosenOrCannotBeWrittenSaysSoAndKeepsItsCard)
{
    PictureTools orvane;
    const std::filesystem::path folder = AddContact(orvane);
    orvane.Launch(u"\\Roll");
    // The first round cancels the choice of a contact, the second confirms it on a full disk. Both
    // must end in the same message and leave the card as it was.
    for (const bool is_chosen : {false, true}) {
        SCOPED_TRACE(is_chosen);
        orvane.ChooseFromEntryMenu(u"beach", {u"Save", u"Set to Contact"});
        orvane.TapText(u"Save");
        orvane.TapText(u"Alice Example");
        // Empty in the round that cancels. In the other it is filled just before the OK, so the
        // faults do not disturb the steps that lead there.
        std::optional<FileFaults> full;
        if (is_chosen)
            full.emplace(1, ErrorCode::DiskFull, FileFaults::Lasting::FromThenOn);
        orvane.TapText(is_chosen ? u"OK" : u"Cancel");
        EXPECT_TRUE(orvane.WaitForText(u"Unable to save the image into contact.")) << orvane.DescribeTexts();
        orvane.TapText(u"OK");
        EXPECT_EQ(ReadDesktopFile(folder / "alice.vcf"), kCard);
    }
}

TEST(PictureTools, ATurnedClipIsAlwaysFullOfPictureAndZoomsOutAsFarAsItsNewShapeAllows)
{
    PictureTools orvane;
    const std::filesystem::path folder = AddContact(orvane);
    // Taller than the contact's frame, so that turned it lies across the frame.
    orvane.AddPhoto(u"\\Roll\\tower.jpg", kRed, {1000, 2000});
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"tower", {u"Save", u"Set to Contact"});
    const skin::CImageView& view = orvane.Get<skin::CImageView>(IDC_CLIP_VIEW);
    // Starts at the grip's top and ends 20 pixels below its bottom, so the drag surely reaches the
    // end of the range.
    const auto zoom_out_fully = [&] {
        const Rect grip = orvane.Get(IDC_CLIP_ZOOM).GetRect();
        orvane.Drag({grip.Center().x, grip.top + 2}, {grip.Center().x, grip.bottom + 20});
    };
    // Covered, and at the lowest zoom just so along one side.
    const auto fills_frame = [&](bool at_lowest) {
        const Rect frame = view.GetTrackerRect();
        const Rect picture = view.GetTransform().GetContentViewRect();
        const bool covered = picture.Contains(frame);
        const bool tight = picture.Width() <= frame.Width() + 1 || picture.Height() <= frame.Height() + 1;
        return covered && (tight || !at_lowest);
    };

    // For a photo of 72 x 96, the upright 1000 x 2000 needs a scale of at least 0.072 to cover the
    // width. Lying as 2000 x 1000 it needs 0.096 to cover the height. A turn on its side therefore
    // has to raise the zoom to the new lowest.
    zoom_out_fully();
    EXPECT_TRUE(fills_frame(true));
    orvane.TapControl(IDC_CLIP_LEFT);
    EXPECT_TRUE(fills_frame(true));
    orvane.TapControl(IDC_CLIP_LEFT);
    // Upright again, the picture may keep the larger zoom of before: it covers the frame but need
    // not be tight until it is zoomed out.
    EXPECT_TRUE(fills_frame(false));
    zoom_out_fully();
    EXPECT_TRUE(fills_frame(true));
    orvane.TapControl(IDC_CLIP_RIGHT);
    EXPECT_TRUE(fills_frame(true));

    EXPECT_EQ(DescribePhoto(SaveToContact(orvane, folder)), std::pair(std::string("JPEG"), Size{72, 96}));
}

TEST(PictureTools, AHomeScreenThatCannotBeWrittenSaysSoAndTouchesNoSetting)
{
    PictureTools orvane;
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"beach", {u"Save", u"Set as Home Screen"});
    {
        // Held in a block of its own, so it ends once the message has been seen and the steps
        // after it run without it.
        const FileFaults full(1, ErrorCode::DiskFull, FileFaults::Lasting::FromThenOn);
        orvane.TapText(u"Save");
        ASSERT_TRUE(orvane.WaitForText(u"Picture can't be set as Today wallpaper."))
            << orvane.DescribeTexts();
    }
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.IsBrowserShown());
    // Neither the upright nor the lying screen's file may remain, and below, no registry value may
    // point to a wallpaper that was not written.
    EXPECT_FALSE(orvane.Exists(u"\\Windows\\stwater_480_640.jpg"));
    EXPECT_FALSE(orvane.Exists(u"\\Windows\\stwater_640_480.jpg"));
    constexpr std::u16string_view kToday = u"Software\\Microsoft\\Today";
    EXPECT_FALSE(platform::RegistryGetString(platform::RegRoot::CurrentUser, kToday, u"Wall"));
    EXPECT_FALSE(platform::RegistryGetDword(platform::RegRoot::CurrentUser, kToday, u"UseStartImage"));
}

TEST(PictureTools, TheHomeScreenGetsAFadedClipAndTheDesktopIsToldOfIt)
{
    PictureTools orvane;
    // Blue on its left quarter, which the frame of a tall screen cuts through.
    RunTool({"convert", "-size", "1600x1200", "xc:rgb(220,30,30)", "-fill", "rgb(30,30,220)", "-draw",
             "rectangle 0,0 399,1199", orvane.DesktopPath(PictureTools::kBeach).string()});
    // The picture has just been replaced, so the bytes for the comparison at the end are read
    // again.
    orvane.original_ = orvane.ReadFile(PictureTools::kBeach);
    // Asked for before the save, so that the run of the wallpaper program is caught and its
    // argument can be checked.
    orvane.RecordProgram(platform::DesktopProgram::Wallpaper);
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"beach", {u"Save", u"Set as Home Screen"});
    orvane.TapText(u"Save");
    ASSERT_TRUE(orvane.WaitForText(u"Picture was correctly set as Today wallpaper."))
        << orvane.DescribeTexts();
    orvane.TapText(u"OK");

    const std::filesystem::path file = orvane.DesktopPath(u"\\Windows\\stwater_480_640.jpg");
    EXPECT_THAT(orvane.TakeProgramRun(platform::DesktopProgram::Wallpaper),
                testing::Optional(ElementsAre(file.string())));
    const Size size = GetSizeOf(file);
    EXPECT_EQ(size.width, 480);
    EXPECT_LT(size.height, 640);
    // The middle of the picture, filling the frame: 180 parts of 255 the picture, the rest white.
    const auto faded = [](ColorRef color) {
        // The 75 is the white's share, 255 - 180. A channel of 220 becomes 155 + 75 = 230 and one
        // of 30 becomes 21 + 75 = 96, so the faded red is (230, 96, 96).
        const auto fade = [](int channel) { return channel * 180 / 255 + 75; };
        return Rgb(fade(RedOf(color)), fade(GreenOf(color)), fade(BlueOf(color)));
    };
    // The frame of 480 x 588 takes 980 of the 1600 columns, from column 310: 90 of them blue.
    const int blue_columns = 90 * size.width / (1200 * size.width / size.height);
    for (const auto& [x, color] : {std::pair{blue_columns / 2, Rgb(30, 30, 220)},
                                   {blue_columns + 10, Rgb(220, 30, 30)},
                                   {size.width - 5, Rgb(220, 30, 30)}}) {
        const ColorRef found = GetColorOf(file, {x, size.height / 2});
        EXPECT_TRUE(IsNear(found, faded(color))) << x << std::hex << " " << found;
    }
    // The file named for the lying screen has the same size as the upright one.
    EXPECT_EQ(GetSizeOf(orvane.DesktopPath(u"\\Windows\\stwater_640_480.jpg")), size);
    EXPECT_EQ(
        platform::RegistryGetString(platform::RegRoot::CurrentUser, u"Software\\Microsoft\\Today", u"Wall"),
        u"Custom Wallpaper");
    EXPECT_EQ(orvane.ReadFile(PictureTools::kBeach), orvane.original_);
}

} // namespace
} // namespace orvane::test
