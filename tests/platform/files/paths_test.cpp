/*
 * Checks how the device's backslash paths, which ignore case, lead to files on a desktop file
 * system, where case matters and a name may be almost any bytes. Files are mostly prepared
 * directly on the desktop side, then listed, read, created, moved and deleted through the platform
 * calls, and the desktop side is looked at again. The rules under test are that a listed name
 * leads back to its own file, that no path leaves its mount, and that links, cards and hidden
 * names keep their special treatment.
 */
#include "platform/files/file_system.h"
#include "platform/files/find.h"
#include "platform/files/pending_file.h"
#include "platform/files/volumes.h"
#include "platform/system/module.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "tests/support/platform/test_device.h"

#include <functional>
#include <gmock/gmock.h>
#include <set>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Paths : public testing::Test {
protected:
    // A failed search gives an empty list, the same as one without a match. Where the difference
    // matters, a test has to call FindAllFiles or FindFirstFile itself.
    static std::vector<std::u16string> Find(std::u16string_view pattern)
    {
        std::vector<std::u16string> names;
        for (const FindData& data : FindAllFiles(pattern).value_or({}))
            names.push_back(data.name);
        return names;
    }

    // A file that cannot be read gives an empty text, so the tests compare against content that is
    // not empty.
    static std::string Read(std::u16string_view path)
    {
        return std::string(AsText(ReadFileBytes(path).value_or({})));
    }

    test::TestDevice device;
    // Declared after the device because members are initialised in order and this one asks the
    // device for its folder.
    const fs::path temp = device.DesktopPath(u"\\Temp");
};

TEST_F(Paths, EveryListedNameLeadsBackToItsOwnFile)
{
    // Names that are hard to tell apart or to express: twins that differ only in case, bytes that
    // are not valid UTF-8, the replacement character itself, wildcards, a backslash within a name,
    // and the program's hidden names with and without their dot.
    const std::set<std::string> names = {
        "a.jpg",       "A.jpg",      "A.JPG",       "b\\a.jpg",    "\xE9.jpg", "\xE8.jpg",
        "é.jpg",       "\uFFFD.jpg", "*",           "?.jpg",       "😀",        "\xED\xB2\x80",
        "line\nbreak", "Folder.pn_", ".Folder.pn_", ".TAlbum.ta_", "...",      " ",
    };
    // The content of a file is its own name, so reading through a device path tells which file was
    // really reached.
    for (const std::string& name : names)
        test::WriteDesktopFile(temp / name, name);
    // Gives the folder b a file a.jpg, whose path would look just like the single file named
    // "b\a.jpg" if the backslash were not kept apart.
    test::WriteDesktopFile(temp / "b/a.jpg", "in the folder");

    const std::vector<std::u16string> listed = Find(u"\\Temp\\*");
    // A listed name is itself used as a pattern here. The files named "*" and "?.jpg" must
    // therefore be listed in a form that matches only themselves.
    for (const std::u16string& name : listed)
        EXPECT_THAT(Find(u"\\Temp\\" + name), ElementsAre(name));

    std::set<std::string> reached;
    for (const std::u16string& name : listed) {
        const std::u16string path = u"\\Temp\\" + name;
        if (name == u"b")
            continue;
        const std::string content = Read(path);
        reached.insert(content);
        EXPECT_EQ(DeleteFile(path), ErrorCode::Success);
        // The content names the file that was read, so this shows that the delete reached that
        // same file and not a twin.
        EXPECT_FALSE(fs::exists(temp / content));
    }
    // Comparing the sets catches a name that is missing from the list and two names that lead to
    // one file.
    EXPECT_EQ(reached, names);
    EXPECT_THAT(device.List(u"\\Temp"), ElementsAre("b"));
}

TEST_F(Paths, NoPathLeavesItsMount)
{
    const std::u16string card = device.AddCard();
    // Lone low surrogates that carry a byte in their last eight bits: 0xDC2E holds 0x2E, a dot,
    // and 0xDC2F holds 0x2F, a slash. Turned back into bytes after the check for "..", they would
    // lead out of the mount.
    const std::u16string escaped_dots{0xDC2E, 0xDC2E};
    const std::u16string escaped_slash{u'.', u'.', 0xDC2F};
    // The last path contains a null character, so its length is given: without the 18 the string
    // would end after "\..".
    for (const std::u16string& path :
         {std::u16string(u"\\..\\registry.ini"), std::u16string(u"\\../registry.ini"),
          std::u16string(u"../registry.ini"), card + u"\\..\\..\\registry.ini",
          card + u"\\../../registry.ini", u'\\' + escaped_dots + u"\\registry.ini",
          u'\\' + escaped_slash + u"registry.ini", std::u16string(u"\\..\0x\\registry.ini", 18)}) {
        EXPECT_EQ(OpenFileForReading(path).error(), ErrorCode::InvalidName) << ToUtf8(path);
        EXPECT_EQ(DeleteFile(path), ErrorCode::InvalidName);
        EXPECT_EQ(WriteFileBytes(path, {}), ErrorCode::InvalidName);
    }
    EXPECT_EQ(FindFirstFile(u"\\..\\*").error(), ErrorCode::InvalidName);
}

TEST_F(Paths, MatchWithoutCaseAlsoInAFolderLargeEnoughToBeIndexed)
{
    // The numbers run from 0 to 99, so Img100.jpg below is a name that is missing from a full
    // folder.
    for (int number = 0; number < 100; ++number)
        test::WriteDesktopFile(temp / "Été" / Format("Img%d.jpg", number), "old");
    // The name comes back as it is stored, not as the caller spelled it.
    EXPECT_EQ(GetFileInformation(u"\\TEMP\\éTÉ\\IMG7.JPG")->name, u"Img7.jpg");
    EXPECT_EQ(GetFileInformation(u"\\Temp\\Été\\IMG8.JPG")->name, u"Img8.jpg");
    EXPECT_EQ(GetFileAttributes(u"\\Temp\\Été\\Img100.jpg").error(), ErrorCode::FileNotFound);

    // The folder has already been searched by now. The file made, renamed and deleted here must be
    // seen at once, so nothing remembered about the folder may outlive a change to it.
    ASSERT_EQ(WriteFileBytes(u"\\temp\\été\\New.jpg", AsBytes("new")), ErrorCode::Success);
    EXPECT_EQ(Read(u"\\temp\\été\\NEW.JPG"), "new");
    // The two names differ only in case, so the target seems to exist already, yet it is the
    // source itself and the move has to go ahead.
    ASSERT_EQ(MoveFile(u"\\Temp\\Été\\New.jpg", u"\\Temp\\Été\\NEW.jpg"), ErrorCode::Success);
    EXPECT_EQ(GetFileInformation(u"\\Temp\\Été\\new.jpg")->name, u"NEW.jpg");
    ASSERT_EQ(DeleteFile(u"\\temp\\été\\NEW.jpg"), ErrorCode::Success);
    EXPECT_EQ(GetFileAttributes(u"\\temp\\été\\NEW.JPG").error(), ErrorCode::FileNotFound);
    // A missing folder on the way is a different error from a missing last name.
    EXPECT_EQ(GetFileAttributes(u"\\temp\\none\\a.jpg").error(), ErrorCode::PathNotFound);
}

TEST_F(Paths, ANameToBeMadeIsTakenAsWrittenBesideATwinInAnotherCase)
{
    // The folder is named in another case too: only the last name is taken as written.
    constexpr std::u16string_view kTwin = u"\\temp\\A.jpg";
    constexpr std::u16string_view kSource = u"\\Temp\\b.jpg";
    // Gives the error of the open or, if that succeeds, of the write, so the creation modes fit
    // the same table as the other calls.
    const auto write = [](FileCreation creation) {
        auto file = CreateFile(kTwin, FileAccess::Write, FileShare::None, creation);
        return file ? file->Write(AsBytes("new")) : file.error();
    };
    const std::pair<std::string_view, std::function<ErrorCode()>> cases[] = {
        {"write", [&] { return WriteFileBytes(kTwin, AsBytes("new")); }},
        {"create new", [&] { return write(FileCreation::CreateNew); }},
        {"create always", [&] { return write(FileCreation::CreateAlways); }},
        {"open always", [&] { return write(FileCreation::OpenAlways); }},
        {"copy", [&] { return CopyFile(kSource, kTwin, IfExists::Fail); }},
        {"move", [&] { return MoveFile(kSource, kTwin); }},
        {"replace", [&] { return DeleteAndRenameFile(kTwin, kSource); }},
        {"make a folder", [&] { return CreateDirectory(kTwin); }},
    };
    for (const auto& [call, make] : cases) {
        SCOPED_TRACE(call);
        fs::remove_all(temp);
        test::WriteDesktopFile(temp / "a.jpg", "a");
        test::WriteDesktopFile(temp / "b.jpg", "new");
        // The starting point for the calls: an exact match finds no A.jpg, whereas an ordinary
        // read falls back to a.jpg and gives "a".
        EXPECT_EQ(GetFileAttributes(kTwin, NameMatch::Exact).error(), ErrorCode::FileNotFound);
        EXPECT_EQ(Read(kTwin), "a");

        // Had the call fallen back to the twin as a read does, it would have overwritten a.jpg or
        // reported that the name exists.
        EXPECT_EQ(make(), ErrorCode::Success);
        EXPECT_EQ(test::ReadDesktopFile(temp / "a.jpg"), "a");
        EXPECT_TRUE(fs::exists(temp / "A.jpg"));
        EXPECT_EQ(GetFileInformation(kTwin)->name, u"A.jpg");
    }
}

TEST_F(Paths, AListedNameThatHasGoneIsNotFoundInItsTwin)
{
    // The folder is named in another case, which still finds it.
    constexpr std::u16string_view kGone = u"\\temp\\a.jpg";
    constexpr std::u16string_view kGoneFolder = u"\\temp\\sub";
    // Opening ignores case by default, so the exact match is asked for here. The other calls in
    // the table are given no such argument and must still refuse the twin.
    const auto open = [](std::u16string_view path) {
        return CreateFile(path, FileAccess::Read, FileShare::Read, FileCreation::OpenExisting,
                          NameMatch::Exact)
            .error();
    };
    const std::pair<std::string_view, std::function<ErrorCode()>> cases[] = {
        {"delete", [&] { return DeleteFile(kGone); }},
        {"remove a folder", [&] { return RemoveDirectory(kGoneFolder); }},
        {"move", [&] { return MoveFile(kGone, u"\\Temp\\moved.jpg"); }},
        {"move a folder", [&] { return MoveFile(kGoneFolder, u"\\Temp\\moved"); }},
        {"copy", [&] { return CopyFile(kGone, u"\\Temp\\copy.jpg", IfExists::Fail); }},
        {"put in place", [&] { return DeleteAndRenameFile(u"\\Temp\\b.jpg", kGone); }},
        {"copy a link", [&] { return CopyLink(u"\\temp\\a.lnk", u"\\Temp\\copy.lnk"); }},
        {"make read-only", [&] { return SetFileAttributes(kGone, FileAttribute::ReadOnly); }},
        {"open", [&] { return open(kGone); }},
    };
    for (const auto& [call, act] : cases) {
        SCOPED_TRACE(call);
        // A call that wrongly succeeds would change the folder, so the next one starts from a new
        // set of files.
        fs::remove_all(temp);
        test::WriteDesktopFile(temp / "A.jpg", "A");
        test::WriteDesktopFile(temp / "b.jpg", "b");
        fs::create_directories(temp / "Sub");
        fs::create_symlink("b.jpg", temp / "A.lnk");

        EXPECT_EQ(act(), ErrorCode::FileNotFound);
        // The folder must be untouched, down to the case of its names. Capitals sort before small
        // letters, which is why b.jpg comes last.
        EXPECT_THAT(device.List(u"\\Temp"), ElementsAre("A.jpg", "A.lnk", "Sub", "b.jpg"));
        EXPECT_EQ(test::ReadDesktopFile(temp / "A.jpg"), "A");
        // A read-only file lacks the owner's write permission, so this shows that the attribute
        // was not set on the twin.
        EXPECT_EQ(fs::status(temp / "A.jpg").permissions() & fs::perms::owner_write, fs::perms::owner_write);
    }
}

TEST_F(Paths, OwnHiddenNamesAreStoredWithADotUnlessTheyAreThereWithout)
{
    // Already there without a dot and in another case. The write must go to this file instead of
    // making a second one named .TAlbum.ta_.
    test::WriteDesktopFile(temp / "TALBUM.TA_", "from a handheld");
    ASSERT_EQ(WriteFileBytes(u"\\Temp\\TAlbum.ta_", AsBytes("new")), ErrorCode::Success);
    ASSERT_EQ(WriteFileBytes(u"\\Temp\\Folder.pn_", {}), ErrorCode::Success);
    ASSERT_EQ(CreateDirectory(u"\\Temp\\~Recycled"), ErrorCode::Success);

    EXPECT_THAT(device.List(u"\\Temp"), ElementsAre(".Folder.pn_", ".~Recycled", "TALBUM.TA_"));
    // The added dot is kept from the caller, and "*.*" also finds ~Recycled, which has no dot in
    // the name shown.
    EXPECT_THAT(Find(u"\\Temp\\*.*"), UnorderedElementsAre(u"Folder.pn_", u"~Recycled", u"TALBUM.TA_"));
    for (const FindData& data : FindAllFiles(u"\\Temp\\*").value_or({}))
        EXPECT_TRUE(data.attributes.Has(FileAttribute::Hidden));
}

TEST_F(Paths, CardsAppearInTheRootAndCannotBeRemovedOrMoved)
{
    EXPECT_THAT(FindFlashCards(), IsEmpty());
    const std::u16string card = device.AddCard(u"SD");
    // Equal to the Temp folder but for its case, so the card is listed as "temp 2" to keep the two
    // paths apart.
    device.AddCard(u"temp");

    EXPECT_THAT(Find(u"\\*"), UnorderedElementsAre(u"SD", u"temp 2", u"Temp", u"Windows", u"My Documents",
                                                   u"Program Files"));
    EXPECT_EQ(*GetFileAttributes(u"\\sd\\"),
              (FileAttributes{FileAttribute::Directory, FileAttribute::Temporary}));
    EXPECT_EQ(RemoveDirectory(card), ErrorCode::AccessDenied);
    EXPECT_EQ(MoveFile(card, u"\\Other"), ErrorCode::AccessDenied);
    EXPECT_GT(GetDiskFreeSpaceEx(card)->total, 0u);

    // Stands for pulling out the card, which leaves only the one listed as "temp 2". Its old path
    // must not then become an ordinary folder in the root, where files meant for the card would
    // end up.
    fs::remove(device.Folder() / "cards/SD");
    EXPECT_EQ(FindFlashCards().size(), 1u);
    EXPECT_NE(CreateDirectory(card), ErrorCode::Success);
}

TEST_F(Paths, TheProgramsImageCacheIsOutsideItsFolder)
{
    // The path lies within the program's folder, but the file is stored under the device's cache
    // folder.
    ASSERT_EQ(WriteFileBytes(std::u16string(kProgramFolder) + u"\\imgcache\\tile", {}), ErrorCode::Success);
    EXPECT_TRUE(fs::exists(device.Folder() / "cache/tile"));
    EXPECT_EQ(fs::path(*ToDesktopPath(GetModuleFileName())).filename(), "orvane");
}

TEST_F(Paths, OneFileIsRecognisedUnderTwoPaths)
{
    device.WriteFile(u"\\Temp\\album\\a.jpg", "a");
    device.WriteFile(u"\\Temp\\album2\\a.jpg", "a");
    // Makes one file reachable as album\a.jpg and as link\a.jpg, while album2 holds another file
    // with equal content.
    fs::create_directory_symlink(temp / "album", temp / "link");

    EXPECT_TRUE(IsSameFile(u"\\Temp\\album\\a.jpg", u"\\Temp\\link\\A.JPG"));
    EXPECT_FALSE(IsSameFile(u"\\Temp\\album\\a.jpg", u"\\Temp\\album2\\a.jpg"));
    // Equal paths are not enough: a file that does not exist is not the same as itself.
    EXPECT_FALSE(IsSameFile(u"\\none", u"\\none"));
    // The last two folders do not exist, so the answer has to come from the part of the path that
    // does, with the link followed.
    EXPECT_TRUE(IsWithinFolder(u"\\Temp\\link\\new\\deeper", u"\\Temp\\album"));
    // "album" begins the text "album2", so comparing the paths as plain text would give the wrong
    // answer.
    EXPECT_FALSE(IsWithinFolder(u"\\Temp\\album2", u"\\Temp\\album"));
    // Source and target are one file, so replacing is refused instead of putting the only copy at
    // risk.
    EXPECT_EQ(CopyFile(u"\\Temp\\album\\a.jpg", u"\\Temp\\link\\a.jpg", IfExists::Replace),
              ErrorCode::SharingViolation);
}

TEST_F(Paths, DeletingMovingOrMarkingALinkLeavesWhatItPointsTo)
{
    device.WriteFile(u"\\My Documents\\a.jpg", "a");
    // Marks the file that the link points to, so that the last check can tell whether a call on
    // the link reached through to it.
    SetFileAttributes(u"\\My Documents\\a.jpg", FileAttribute::ReadOnly);
    fs::create_directory_symlink(device.DesktopPath(u"\\My Documents"), temp / "folder");
    fs::create_symlink(device.DesktopPath(u"\\My Documents\\a.jpg"), temp / "file");

    EXPECT_EQ(*GetFileAttributes(u"\\Temp\\folder"),
              (FileAttributes{FileAttribute::Directory, FileAttribute::Link}));
    EXPECT_EQ(SetFileAttributes(u"\\Temp\\file", FileAttribute::Normal), ErrorCode::Success);
    // Makes a second link and not a copy of the content. It still reads "a" after the first link
    // has been moved and deleted, since it points to the file itself.
    EXPECT_EQ(CopyLink(u"\\Temp\\file", u"\\Temp\\copy"), ErrorCode::Success);
    EXPECT_EQ(MoveFile(u"\\Temp\\file", u"\\Temp\\moved"), ErrorCode::Success);
    EXPECT_EQ(DeleteFile(u"\\Temp\\moved"), ErrorCode::Success);
    EXPECT_EQ(RemoveDirectory(u"\\Temp\\folder"), ErrorCode::Success);
    EXPECT_THAT(device.List(u"\\Temp"), ElementsAre("copy"));
    EXPECT_EQ(Read(u"\\Temp\\copy"), "a");
    EXPECT_TRUE(GetFileAttributes(u"\\My Documents\\a.jpg")->Has(FileAttribute::ReadOnly));
}

TEST_F(Paths, ASearchTellsNoMatchFromNoFolder)
{
    // An empty folder has no first file, which is an error for FindFirstFile, but FindAllFiles
    // succeeds with an empty list. A missing folder fails in both.
    EXPECT_EQ(FindFirstFile(u"\\Temp\\*").error(), ErrorCode::FileNotFound);
    EXPECT_EQ(FindFirstFile(u"\\None\\*").error(), ErrorCode::PathNotFound);
    EXPECT_TRUE(FindAllFiles(u"\\Temp\\*"));
    EXPECT_FALSE(FindAllFiles(u"\\None\\*"));
}

TEST(MatchesWildcard, TriesEveryLengthForAStar)
{
    // For "a.j.jpg" the star must not settle for "a": ".j" would match, but "p" then meets a dot,
    // so it has to grow to "a.j". In "aXcYb" the only b is the last letter and leaves nothing for
    // the c. A star may match nothing, as in "a**", but a question mark needs a character.
    const std::tuple<std::u16string_view, std::u16string_view, bool> cases[] = {
        {u"A.JPG", u"*.jp?", true},   {u"aXbYc", u"a*b*c", true}, {u"aXcYb", u"a*b*c", false},
        {u"a.j.jpg", u"*.jpg", true}, {u"a", u"a**", true},       {u"a", u"a?", false},
    };
    for (const auto& [name, pattern, matches] : cases)
        EXPECT_EQ(MatchesWildcard(name, pattern), matches) << ToUtf8(name) << " " << ToUtf8(pattern);
}

} // namespace
} // namespace orvane::platform
