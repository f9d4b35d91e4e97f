// The file-system folder, on which every copy, move and delete stands.

#include "platform/files/file_system.h"
#include "platform/files/find.h"
#include "platform/text/convert.h"
#include "shell/items/fs_module.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_folder.h"
#include "shell/items/shell_modules.h"
#include "shell/recycle/recycle_bin.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;

class FsFolder : public testing::Test {
protected:
    // Runs before the device member is destroyed, so the modules are freed while the device still
    // stands.
    void TearDown() override { FreeShellModules(); }

    ShellFolderPtr MakeFolder() { return *GetFsModule().CreateFolder({}); }

    /// The full paths of what `Next` lists of the folder.
    std::vector<std::string> List(std::u16string_view path, EnumFlags flags)
    {
        const ShellItemPtr item = *ItemFromPath(path);
        // Begin gets raw pointers, so the record above has to live as long as the listing.
        const CShellItem* const items[] = {item.get()};
        const ShellFolderPtr folder = MakeFolder();
        std::vector<std::string> names;
        // An ASSERT would not compile here, since it returns without a value and this function has
        // one to return.
        EXPECT_FALSE(Failed(folder->Begin(flags, items)));
        while (auto listed = folder->Next())
            names.push_back(ToUtf8(GetItemText(**listed, ITEMCOL_FULLPATH)));
        return names;
    }

    /// What counting puts into the list, by full path.
    std::vector<std::string> Count(std::u16string_view path, ItemTotals& totals)
    {
        const ShellItemPtr item = *ItemFromPath(path);
        const CShellItem* const items[] = {item.get()};
        const ShellFolderPtr folder = MakeFolder();
        const auto list = CreateShellItemList(0x20000);
        EXPECT_FALSE(Failed(folder->Begin(EnumFlags{EnumFlag::Everything, EnumFlag::Recursive}, items)));
        // One call gives both results: the totals as its answer and the records in the list.
        totals = *folder->CountFilesAndBytes(*list);
        folder->End();
        std::vector<std::string> paths;
        for (std::size_t i = 0; i < list->GetCount(); ++i)
            paths.push_back(ToUtf8(GetItemText(list->GetItem(i), ITEMCOL_FULLPATH)));
        return paths;
    }

    test::TestDevice device;
};

/// The order that the engine's deletes and moves rely on, in whatever order the disk gives the entries.
void AppendInCountingOrder(const std::u16string& folder, std::vector<std::string>& paths)
{
    // The folder goes in before anything it holds. For the tree of the counting test that gives
    // \A, its two files, then S with its files and U, then T with its file and Empty, where S and
    // T may change places.
    paths.push_back(ToUtf8(folder));
    // Subfolders are held back until the last file is in, since the disk may give files and
    // folders mixed.
    std::vector<std::u16string> subfolders;
    const auto entries = FindAllFiles(folder + u"\\*");
    for (const FindData& entry : *entries) {
        if (entry.IsDirectory())
            subfolders.push_back(folder + u'\\' + entry.name);
        else
            paths.push_back(ToUtf8(folder + u'\\' + entry.name));
    }
    for (const std::u16string& subfolder : subfolders)
        AppendInCountingOrder(subfolder, paths);
}

TEST_F(FsFolder, CountsEachFolderBeforeItsFilesAndThenEachSubfolderWithItsContents)
{
    for (const auto* path : {u"\\A\\x.txt", u"\\A\\S\\y.txt", u"\\A\\S\\U\\z.txt", u"\\A\\T\\w.txt",
                             u"\\A\\S\\v.txt", u"\\A\\m.txt"})
        device.WriteFile(path, "1234");
    device.MakeFolder(u"\\A\\T\\Empty");

    ItemTotals totals;
    const std::vector<std::string> counted = Count(u"\\A", totals);
    std::vector<std::string> expected;
    AppendInCountingOrder(u"\\A", expected);
    EXPECT_EQ(counted, expected);
    // Six files and the five folders A, S, U, T and Empty. Folders add to the list but not to the
    // totals, which are 6 files of 4 bytes, so 24.
    EXPECT_EQ(counted.size(), 11u);
    EXPECT_EQ(totals.files, 6u);
    EXPECT_EQ(totals.bytes, 24u);
}

TEST_F(FsFolder, NeverListsTheRecycleBinNorItsIndex)
{
    device.WriteFile(u"\\x.jpg", "x");
    device.MakeFolder(u"\\.hidden");
    const std::u16string bin = u"\\" + std::u16string(kRecycleFolderName);
    for (const std::u16string_view name :
         {kRecycleIndexName, kRecycleTempIndexName, std::u16string_view(u"y.jpg")})
        device.WriteFile(bin + u'\\' + std::u16string(name), "bin");
    // The bin is hidden, just as \.hidden is. The first listing below shows \.hidden but not the
    // bin, so it is not the attribute that keeps the bin out.
    ASSERT_TRUE(GetFileAttributes(bin)->Has(FileAttribute::Hidden));

    EXPECT_THAT(List(u"\\", EnumFlag::Everything),
                AllOf(Contains("\\x.jpg"), Contains("\\.hidden"), Not(Contains(ToUtf8(bin)))));
    // Without Everything, hidden entries stay out as well.
    EXPECT_THAT(List(u"\\", EnumFlags{EnumFlag::Folders, EnumFlag::Files}),
                AllOf(Contains("\\x.jpg"), Not(Contains("\\.hidden"))));
    // Of the three files written into the bin, the two with index names are left out.
    EXPECT_THAT(List(bin, EnumFlag::Everything), ElementsAre(ToUtf8(bin) + "\\y.jpg"));
    // Outside a bin, a file of that name is like any other.
    device.WriteFile(u"\\Docs\\~Recycle.trb", "not an index");
    EXPECT_THAT(List(u"\\Docs", EnumFlag::Everything), ElementsAre("\\Docs\\~Recycle.trb"));
}

TEST_F(FsFolder, ARecordWhoseEntryHasGoneReachesNothingOfATwinInAnotherCase)
{
    device.WriteFile(u"\\A\\sub\\x.txt", "x");
    device.WriteFile(u"\\A\\b.txt", "b");
    // Made before the renames, so the records keep the spellings sub and b.txt. A lookup that
    // ignores case would find Sub and B.txt for them, which are other entries.
    const ShellItemPtr records[] = {*ItemFromPath(u"\\A\\sub"), *ItemFromPath(u"\\A\\b.txt")};
    // Another program puts twins in their places.
    const std::filesystem::path folder_a = device.DesktopPath(u"\\A");
    std::filesystem::rename(folder_a / "sub", folder_a / "Sub");
    std::filesystem::rename(folder_a / "b.txt", folder_a / "B.txt");

    const ShellFolderPtr folder = MakeFolder();
    for (const ShellItemPtr& record : records) {
        SCOPED_TRACE(ToUtf8(GetItemText(*record, ITEMCOL_FULLPATH)));
        const CShellItem* const items[] = {record.get()};
        // Begin succeeds although the entry has gone; it is Next that has nothing to give.
        ASSERT_FALSE(Failed(folder->Begin(EnumFlag::Everything, items)));
        EXPECT_FALSE(folder->Next());
        folder->End();
        FindData data;
        EXPECT_EQ(folder->OpenRead(*record, data).error(), ErrorCode::FileNotFound);
        EXPECT_EQ(folder->Delete(*record), ErrorCode::FileNotFound);
    }
    // Both twins and the file inside Sub are still there. A recursive delete that took Sub for sub
    // would have emptied it.
    EXPECT_THAT(device.List(u"\\A"), ElementsAre("B.txt", "Sub"));
    EXPECT_THAT(device.List(u"\\A\\Sub"), ElementsAre("x.txt"));
}

TEST_F(FsFolder, RefusesAPathOf260CharactersBeforeTouchingAnything)
{
    // The folder's path and its backslash take 255 characters, so that a name of 4 makes 259.
    const std::u16string folder_path = u"\\" + std::u16string(253, u'd');
    device.MakeFolder(folder_path);
    const ShellItemPtr folder_item = *ItemFromPath(folder_path);
    const ShellFolderPtr folder = MakeFolder();

    // The name a.jp goes through at 259 characters, while a.jpg makes 260 and must be refused by
    // both OpenWrite and Delete.
    for (const auto& [name, error] :
         {std::pair{u"a.jp", ErrorCode::Success}, std::pair{u"a.jpg", ErrorCode::FileNameTooLong}}) {
        SCOPED_TRACE(ToUtf8(name));
        const std::u16string path = folder_path + u'\\' + name;
        FindData data;
        auto stream = folder->OpenWrite(folder_item.get(), name, data, IfExists::Fail);
        EXPECT_EQ(stream.error(), error);
        // Only a stream that was opened can be committed, and the file is looked for after the
        // commit.
        if (stream) {
            EXPECT_EQ(folder->CommitWrite(*stream, data, Durability::Cached), ErrorCode::Success);
        }
        // For a.jpg this shows that the refused OpenWrite left no file behind.
        EXPECT_EQ(device.Exists(path), error == ErrorCode::Success);

        // The device writes the file itself, past the folder under test, so that Delete finds
        // something at the long path too. After it a.jp is gone and a.jpg is still there.
        device.WriteFile(path, "kept");
        EXPECT_EQ(folder->Delete(*folder_item, name), error);
        EXPECT_EQ(device.Exists(path), error != ErrorCode::Success);
    }
    // Six letters after the 255 characters make 261, so the limit holds for new folders too.
    EXPECT_EQ(folder->CreateFolder(folder_item.get(), u"b" + std::u16string(5, u'b')),
              ErrorCode::FileNameTooLong);
    EXPECT_FALSE(device.Exists(folder_path + u"\\bbbbbb"));
}

} // namespace
} // namespace orvane::shell
