/*
 * Tests the path, text and file helpers on a test device whose folders also exist on the desktop,
 * which lets the tests plant links there. The path and format tests are tables of input and
 * expected text. The file tests concentrate on what must survive: a move is repeated with a fault
 * at one step after another, and deletion meets links, read-only files and open files.
 */
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "foundation/files/special_folders.h"
#include "foundation/text/file_texts.h"
#include "platform/files/file.h"
#include "platform/files/file_system.h"
#include "tests/support/platform/file_faults.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::foundation {
namespace {

using namespace platform;
using testing::ElementsAre;

TEST(Path, JoinsAndSplitsPathsAndAddresses)
{
    // The columns are folder, name, joined path and the name part split off again. A name with a
    // leading backslash replaces the folder, and an empty name leaves the folder with a trailing
    // backslash. Web addresses, recognised in capitals too, join and split at the slash alone, so
    // a\b.jpg stays one name.
    const std::array<std::u16string, 4> cases[] = {
        {u"\\Temp", u"a.jpg", u"\\Temp\\a.jpg", u"a.jpg"},
        {u"\\Temp\\", u"a.jpg", u"\\Temp\\a.jpg", u"a.jpg"},
        {u"\\Temp", u"\\a.jpg", u"\\a.jpg", u"a.jpg"},
        {u"\\Temp", u"", u"\\Temp\\", u""},
        {u"", u"a.jpg", u"\\a.jpg", u"a.jpg"},
        {u"HTTPS://host/x", u"a\\b.jpg", u"HTTPS://host/x/a\\b.jpg", u"a\\b.jpg"},
    };
    for (const auto& [folder, name, path, name_part] : cases) {
        EXPECT_EQ(JoinPath(folder, name), path);
        EXPECT_EQ(std::u16string(GetFileNamePart(path)), name_part);
    }
    // Without a separator there is no name part; the text is not taken for a bare file name.
    EXPECT_TRUE(GetFileNamePart(u"a.jpg").empty());
}

TEST(FormatFileSize, KeepsThreeSignificantDigits)
{
    // A unit is left only above 1024: 1024 stays in bytes and 1025 becomes 1.00k. 15872 / 1024
    // gives 15.5k. M is the largest unit, so 5 << 30 bytes read 5120M.
    const std::pair<std::uint64_t, std::u16string> cases[] = {
        {0, u"0b"},          {1024, u"1024b"},  {1025, u"1.00k"},       {1536, u"1.50k"},
        {10240, u"10k"},     {15872, u"15.5k"}, {1048576, u"1024k"},    {1048577, u"1M"},
        {1572864, u"1.50M"}, {102912, u"100k"}, {5ULL << 30, u"5120M"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(FormatFileSize(bytes), text) << bytes;
}

TEST(FormatFileTime, AddsTheTimeOfDayToTheDate)
{
    const FileTime time = *SystemTimeToFileTime({2009, 3, 27, 10, 45, 59});
    // No conversion to local time, or the time zone of the test machine could shift the day and
    // the 10:45.
    const std::u16string date = FormatFileDate(time, ToLocalTime::No);
    EXPECT_NE(date.find(u"27"), date.npos);
    const std::u16string text = FormatFileTime(time, ToLocalTime::No);
    EXPECT_TRUE(text.starts_with(date + u" 10:45"));
    // 59 occurs only in the seconds, so its absence shows that they are left out.
    EXPECT_EQ(text.find(u"59"), text.npos);
    EXPECT_EQ(FormatFileTime({}, ToLocalTime::Yes), u"");
}

class Files : public testing::Test {
protected:
    test::TestDevice device_;
};

TEST_F(Files, AnswersQuestionsAboutAFolder)
{
    device_.WriteFile(u"\\Temp\\a.jpg", "12345");
    device_.MakeFolder(u"\\Temp\\album");
    EXPECT_TRUE(FileMatchExists(u"\\Temp\\*.jpg"));
    // The pattern matches a.jpg, but a file does not count here. The pattern a* below also matches
    // the folder.
    EXPECT_FALSE(HasFolderMatch(u"\\Temp\\*.jpg"));
    EXPECT_TRUE(HasFolderMatch(u"\\Temp\\a*"));
    EXPECT_EQ(GetFileSizeByName(u"\\Temp\\*.jpg"), 5U);
    EXPECT_EQ(*ReadWholeFile(u"\\Temp\\a.jpg"), "12345");
    EXPECT_FALSE(IsFolderEmpty(u"\\Temp"));
    EXPECT_TRUE(IsFolderEmpty(u"\\Temp\\album"));
    // A missing folder counts as empty, so this answer does not prove that the folder exists.
    EXPECT_TRUE(IsFolderEmpty(u"\\Temp\\missing"));

    CFindDataArray folders;
    EXPECT_EQ(ListFolder(folders, u"\\Temp", u"*", FileAttribute::Directory), ErrorCode::Success);
    ASSERT_EQ(folders.GetCount(), 1);
    EXPECT_EQ(folders[0].name, u"album");
}

TEST_F(Files, DeleteTreeTakesWhatItCanAndFollowsNoLink)
{
    device_.WriteFile(u"\\Precious\\keep.jpg", "x");
    device_.WriteFile(u"\\Tree\\sub\\locked.jpg", "x");
    device_.WriteFile(u"\\Tree\\open.jpg", "x");
    SetFileAttributes(u"\\Tree\\sub\\locked.jpg", FileAttribute::ReadOnly);
    // One link lies inside the tree and one is itself the target of a deletion. In both cases the
    // link goes and the folder behind it stays.
    for (const auto* link : {u"\\Tree\\link", u"\\Link"})
        create_directory_symlink(device_.DesktopPath(u"\\Precious"), device_.DesktopPath(link));
    {
        // The open file cannot be deleted. DeleteTree reports that but still removes the rest,
        // including the read-only file. It succeeds once this handle is closed at the end of the
        // block.
        const auto open = OpenFileForReading(u"\\Tree\\open.jpg");
        EXPECT_NE(DeleteTree(u"\\Tree"), ErrorCode::Success);
        EXPECT_THAT(device_.List(u"\\Tree"), ElementsAre("open.jpg"));
    }
    EXPECT_EQ(DeleteTree(u"\\Tree"), ErrorCode::Success);
    EXPECT_EQ(DeleteTree(u"\\Link"), ErrorCode::Success);
    EXPECT_NE(DeleteTree(u"\\Tree"), ErrorCode::Success);
    EXPECT_TRUE(device_.Exists(u"\\Precious\\keep.jpg"));
}

TEST_F(Files, AMoveLosesNeitherFileWhateverFails)
{
    const std::u16string from = u"\\Temp\\new.jpg";
    // The first target is on the same volume, the second on a card, where a plain rename is not
    // enough.
    for (const std::u16string& to : {std::u16string(u"\\Temp\\old.jpg"), device_.AddCard() + u"\\old.jpg"}) {
        // Round n lets the n-th file operation fail, until a round ends without the fault having
        // struck. That way each step of the move fails once, whatever their number.
        for (int n = 1;; ++n) {
            device_.WriteFile(from, "new");
            device_.WriteFile(to, "old");
            const test::FileFaults faults(n, ErrorCode::IoDevice);
            const bool moved = MoveOrCopyFile(from, to) == ErrorCode::Success;
            // The source is gone exactly when the move reports success. After a failure the target
            // may hold either content, but never a part of one.
            ASSERT_NE(device_.Exists(from), moved) << n;
            ASSERT_THAT(device_.ReadFile(to), testing::AnyOf("new", moved ? "new" : "old")) << n;
            if (!faults.HasStruck()) {
                EXPECT_TRUE(moved);
                break;
            }
        }
    }
}

TEST_F(Files, AMoveKeepsTheTargetOfAMissingSourceAndAFileMovedOntoItself)
{
    device_.WriteFile(u"\\Temp\\a.jpg", "picture");
    create_directory_symlink(device_.DesktopPath(u"\\Temp"), device_.DesktopPath(u"\\Alias"));
    EXPECT_EQ(MoveOrCopyFile(u"\\Temp\\missing.jpg", u"\\Temp\\a.jpg"), ErrorCode::FileNotFound);
    // Both paths name the same file. The result is left open; what counts is that the file is not
    // deleted as its own target.
    MoveOrCopyFile(u"\\Alias\\a.jpg", u"\\Temp\\a.jpg");
    // The names differ only in case, so the target seems to exist already. The file must take the
    // new spelling, as the listing shows.
    EXPECT_EQ(MoveOrCopyFile(u"\\Temp\\a.jpg", u"\\Temp\\A.JPG"), ErrorCode::Success);
    EXPECT_THAT(device_.List(u"\\Temp"), ElementsAre("A.JPG"));
    EXPECT_EQ(device_.ReadFile(u"\\Temp\\A.JPG"), "picture");
}

TEST_F(Files, OnlyAnEmptyFolderMovesToAnotherVolume)
{
    const std::u16string card = device_.AddCard();
    device_.WriteFile(u"\\Temp\\full\\a.jpg", "x");
    device_.MakeFolder(u"\\Temp\\empty");
    // A folder with content is refused and stays where it is. An empty one has nothing to copy, so
    // it can be created on the card and removed here.
    EXPECT_EQ(MoveOrCopyFile(u"\\Temp\\full", card + u"\\full"), ErrorCode::NotSameDevice);
    EXPECT_EQ(MoveOrCopyFile(u"\\Temp\\empty", card + u"\\empty"), ErrorCode::Success);
    EXPECT_THAT(device_.List(u"\\Temp"), ElementsAre("full"));
    EXPECT_THAT(device_.List(card), ElementsAre("empty"));
}

TEST_F(Files, TheNetworkFolderIsNoStorageCard)
{
    EXPECT_FALSE(FindFirstStorageCard());
    // The second name differs from the network folder's only in case and must be left out all the
    // same.
    for (const auto* name : {u"Card", u"network", u"SD"})
        device_.AddCard(name);

    auto search = FindFirstStorageCard();
    ASSERT_TRUE(search);
    std::vector<std::u16string> names;
    // The search already holds the first card when it is returned, so the card is read before
    // moving on.
    do {
        names.push_back(search->Card().name);
    } while (FindNextStorageCard(*search));
    EXPECT_THAT(names, testing::UnorderedElementsAre(u"Card", u"SD"));
}

TEST_F(Files, MyPicturesFallsBackToMyDocuments)
{
    // The folder for pictures does not exist yet, and the answer changes as soon as it is created.
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::MyPictures), u"\\My Documents");
    device_.MakeFolder(u"\\My Documents\\My Pictures");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::MyPictures), u"\\My Documents\\My Pictures");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder::Network), u"\\Network");
    EXPECT_EQ(GetSpecialFolder(SpecialFolder{99}), std::nullopt);
}

} // namespace
} // namespace orvane::foundation
