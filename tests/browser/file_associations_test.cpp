/*
 * Checks how file extensions are claimed in the registry and given back, and some helpers of the
 * options and properties pages. The fixture's device holds one program file, since a claim is
 * refused when its program does not exist. The tests prepare keys under ClassesRoot, register or
 * unregister, and read the values back. The last two groups are plain tables that need no device.
 */
#include "browser/options/file_assoc_page.h"
#include "browser/options/file_associations.h"
#include "browser/properties/properties_page.h"
#include "platform/system/registry.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::browser {
namespace {

using platform::RegRoot;

class FileAssociations : public testing::Test {
protected:
    FileAssociations() { device.WriteFile(kProgram, "program"); }

    static std::u16string Read(std::u16string_view key, std::u16string_view name = u"")
    {
        return platform::RegistryGetString(RegRoot::ClassesRoot, key, name).value_or(u"(none)");
    }
    static void Write(std::u16string_view key, std::u16string_view name, std::u16string_view text)
    {
        platform::RegistrySetString(RegRoot::ClassesRoot, key, name, text);
    }
    static bool Register(std::u16string_view extension)
    {
        return RegisterFileAssociation({.name = extension, .program = kProgram, .icon_id = 105});
    }

    static constexpr std::u16string_view kProgram = u"\\Program Files\\Viewer\\viewer.exe";
    test::TestDevice device;
};

TEST_F(FileAssociations, ClaimAnExtensionOnceAndGiveItBackWhole)
{
    Write(u".jpg", u"", u"jpegfile");
    Write(u".jpg", u"Content Type", u"image/jpeg");
    // A whole file name in capitals will do; the claim lands on .jpg.
    ASSERT_TRUE(Register(u"photo.JPG"));
    // The class is now the claim's own. A second claim must not save it as the backup, or the undo
    // would restore the claim instead of jpegfile.
    Write(u".jpg", u"", u"Talvo_jpgfile");
    ASSERT_TRUE(Register(u".jpg"));
    EXPECT_EQ(Read(u".jpg"), u"Talvo_jpgfile");
    EXPECT_EQ(Read(u".jpg", u"TalvoQZBackup"), u"jpegfile");
    EXPECT_EQ(Read(u".jpg", u"TalvoTypeBackup"), u"image/jpeg");
    EXPECT_EQ(Read(u".jpg", u"Content Type"), u"(none)");
    EXPECT_EQ(Read(u"Talvo_jpgfile"), u"JPG File");
    EXPECT_EQ(Read(u"Talvo_jpgfile\\DefaultIcon"), u"\\Program Files\\Viewer\\viewer.exe,-105");
    EXPECT_EQ(Read(u"Talvo_jpgfile\\Shell\\Open\\Command"), u"\"\\Program Files\\Viewer\\viewer.exe\" %1");
    const auto program = GetAssociatedProgram(u"a.jpg");
    ASSERT_TRUE(program);
    EXPECT_EQ(program->path, kProgram);
    EXPECT_FALSE(program->quoted);

    UnregisterFileAssociation(u".jpg");
    EXPECT_EQ(Read(u".jpg"), u"jpegfile");
    EXPECT_EQ(Read(u".jpg", u"Content Type"), u"image/jpeg");
    // Just the default value and the content type are left, so both backup values went with the
    // undo.
    EXPECT_EQ(platform::RegEnumValues({RegRoot::ClassesRoot, u".jpg"}).size(), 2U);
    EXPECT_FALSE(platform::RegOpenKey(RegRoot::ClassesRoot, u"Talvo_jpgfile"));
}

TEST_F(FileAssociations, AKeyMadeForTheClaimGoesWithItAndAForeignOneStays)
{
    ASSERT_TRUE(Register(u".png"));
    EXPECT_EQ(Read(u".png", u"TalvoQZBackup"), u"");
    UnregisterFileAssociation(u".png");
    // Nothing was under .png before the claim, so the undo takes the key away altogether.
    EXPECT_FALSE(platform::RegOpenKey(RegRoot::ClassesRoot, u".png"));

    // Only a type, without a class: the type survives the undo.
    Write(u".gif", u"Content Type", u"image/gif");
    ASSERT_TRUE(Register(u".gif"));
    UnregisterFileAssociation(u".gif");
    EXPECT_EQ(Read(u".gif", u"Content Type"), u"image/gif");

    Write(u".bmp", u"", u"paintfile");
    // This extension was never claimed, so its class belongs to somebody else and the undo must
    // leave it alone.
    UnregisterFileAssociation(u".bmp");
    EXPECT_EQ(Read(u".bmp"), u"paintfile");
}

TEST_F(FileAssociations, RefuseWhatIsNoProgram)
{
    device.MakeFolder(u"\\Folder.exe");
    // A folder that is named like a program, a file that is missing and a plain folder are all
    // refused.
    for (const std::u16string_view program : {u"\\Folder.exe", u"\\Missing.exe", u"\\Program Files\\Viewer"})
        EXPECT_FALSE(RegisterFileAssociation({.name = u".jpg", .program = program})) << program.size();
    // The program is fine this time; the missing icon module is enough for a refusal. None of the
    // refusals may leave a trace in the registry.
    EXPECT_FALSE(RegisterFileAssociation({.name = u".jpg", .program = kProgram, .icon_module = u"\\no.dll"}));
    EXPECT_EQ(Read(u".jpg"), u"(none)");
}

TEST_F(FileAssociations, AForeignClaimQuotesAsAskedAndFindsProgramsInTheWindowsFolder)
{
    device.WriteFile(u"\\Windows\\pword.exe", "program");
    Write(u"docfile\\Shell\\OpenDoc\\Command", u"", u"old");
    // A foreign claim names the class after the extension alone, docfile, and saves no backup. The
    // quotes asked for go into the Open command, while the OpenDoc command that was already there
    // is rewritten without them.
    ASSERT_TRUE(RegisterFileAssociation({.name = u".doc",
                                         .program = u"\\Windows\\pword.exe",
                                         .ownership = Ownership::Foreign,
                                         .description = u"Document",
                                         .quote_argument = QuoteArgument::Yes}));
    EXPECT_EQ(Read(u".doc"), u"docfile");
    EXPECT_EQ(Read(u".doc", u"TalvoQZBackup"), u"(none)");
    EXPECT_EQ(Read(u"docfile"), u"Document");
    EXPECT_EQ(Read(u"docfile\\Shell\\Open\\Command"), u"\\Windows\\pword.exe \"%1\"");
    EXPECT_EQ(Read(u"docfile\\Shell\\OpenDoc\\Command"), u"\\Windows\\pword.exe -opendoc %1");

    // The command has no folder, so the lookup has to find the program in the Windows folder.
    Write(u"docfile\\Shell\\Open\\Command", u"", u"pword.exe \"%1\"");
    const auto program = GetAssociatedProgram(u".doc");
    ASSERT_TRUE(program);
    EXPECT_EQ(program->path, u"\\Windows\\pword.exe");
    EXPECT_TRUE(program->quoted);
}

TEST_F(FileAssociations, ARowShowsWhetherItsTypesWereReallyClaimed)
{
    // A device without the program's file, where no claim can be made.
    const test::TempFolder empty;
    auto config = platform::DeviceConfig::SelfContained(device.Folder().string());
    config.program_folder = empty.Path().string();
    // The running device must stop before another can start on the same folder; a start that
    // succeeds answers with something that counts as false.
    platform::StopDevice();
    ASSERT_FALSE(platform::StartDevice(config));

    CFileAssocPage page;
    page.Fill();
    skin::SettingItem& albums = *page.GetItem(0);
    ASSERT_EQ(albums.second_text, u"TAB");
    albums.flags.Set(skin::SIF_SELECTED);
    EXPECT_TRUE(page.OnCommand(CFileAssocPage::kFirstCommand, &albums));
    // The command was handled, yet the tick is taken back, because the row shows what the registry
    // says and not what was asked for.
    EXPECT_FALSE(albums.IsSelected());
    EXPECT_EQ(Read(u".tab"), u"(none)");
    // The page's commands end at the first one plus the count minus one, so this one is not its
    // own.
    EXPECT_FALSE(page.OnCommand(CFileAssocPage::kFirstCommand + page.GetCount(), &albums));
}

TEST(GetFileTypeIndex, PicksTheIconOfTheExtension)
{
    // Capitals do not matter. An unknown extension gives 0, and so does a bare "jpg", which has no
    // dot.
    const std::pair<std::u16string_view, int> cases[] = {
        {u"a.JPEG", 3}, {u"b.2bp", 1}, {u"c.tab", 10}, {u"d.mpg", 9}, {u"e.txt", 0}, {u"jpg", 0},
    };
    for (const auto& [name, index] : cases)
        EXPECT_EQ(GetFileTypeIndex(name), index) << name.size();
}

TEST(FormatPictureMemory, CountsWholeWordsARow)
{
    // Rows are rounded up to 32-bit words. 101 pixels of 8 bits are 808 bits, so 26 words or 104
    // bytes; ten rows make 1040 bytes, which is 1.016 Kb. The last case has about 17 billion
    // bytes, more than 32 bits can count.
    const std::tuple<int, int, int, std::u16string> cases[] = {
        {24, 1600, 1200, u"5.493Mb"},
        {8, 101, 10, u"1.016Kb"},
        {1, 33, 1, u"0.008Kb"},
        {32, 65535, 65535, u"16383.500Mb"},
    };
    for (const auto& [bits, width, height, text] : cases)
        EXPECT_EQ(FormatPictureMemory(bits, width, height), text) << width;
}

} // namespace
} // namespace orvane::browser
