/*
 * Runs CFolderTreeCtrl in a test window over real folders on a scripted device. The parent window
 * passes each WM_NOTIFY back to the tree. AddRoot opens the top folder, after which tests search,
 * select, refresh and rename, and compare the child names or the handles of the nodes.
 */
#include "shell/items/make_item.h"
#include "shell/items/shell_modules.h"
#include "shell/tree/folder_tree.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;
using Names = std::vector<std::u16string>;

class FolderTree : public testing::Test {
protected:
    void SetUp() override
    {
        // Set before the tree is created, so that no notification from it goes unanswered.
        parent.SetHandler([this](const Message& message) -> std::optional<LResult> {
            if (message.message != WM_NOTIFY)
                return std::nullopt;
            return tree.OnNotify(*PointerFrom<NotifyHeader>(message.lparam));
        });
        tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT, {}, parent, 1);
        for (const auto* folder : {u"\\Top\\b\\inner", u"\\Top\\C", u"\\Top\\.cache", u"\\Top\\a"})
            device.MakeFolder(folder);
    }

    // The tree is destroyed first, so that none of its items is left when the modules are freed.
    void TearDown() override
    {
        tree.Destroy();
        FreeShellModules();
    }

    // Left to each test, because files and the icon table have to be in place before the root is
    // read.
    void AddRoot()
    {
        root = tree.AddRoot(*ItemFromPath(u"\\Top"), RootOption::Expand);
        device.Settle();
    }

    // Looks only through levels already read, so None can also mean that the parent has not been
    // opened.
    TreeItem Find(std::u16string_view path) { return tree.FindPath(path, ItemKind::None, ExpandPath::No); }

    Names NamesBelow(TreeItem item) const
    {
        Names names;
        for (const TreeItem child : tree.GetView()->GetChildItems(item))
            names.push_back(tree.GetView()->GetItem(child).text);
        return names;
    }

    test::ScriptedDevice device;
    test::TestWindow parent{Rgb(0, 0, 0)};
    CFolderTreeCtrl tree;
    TreeItem root = TreeItem::None;
};

TEST_F(FolderTree, ReadsALevelOnlyWhenItIsOpened)
{
    AddRoot();
    // Case is ignored in sorting, and the name with a leading dot comes last.
    EXPECT_EQ(NamesBelow(root), (Names{u"a", u"b", u"C", u".cache"}));
    EXPECT_EQ(tree.GetView()->GetItem(Find(u"\\Top\\a")).children, TreeChildren::None);
    EXPECT_EQ(tree.GetView()->GetItem(Find(u"\\Top\\b")).children, TreeChildren::Some);
    EXPECT_EQ(Find(u"\\Top\\b\\inner"), TreeItem::None);
    // It starts with the letters of the root's path but is no folder below it.
    EXPECT_EQ(Find(u"\\Topa"), TreeItem::None);
    // The path exists, but its kind is not the one asked for.
    EXPECT_EQ(tree.SelectPath(u"\\Top\\b", ItemKind::Streaming), TreeItem::None);

    // Opens b on the way, ignoring case and the trailing backslash; the full path comes back in
    // the folders' own spelling.
    const TreeItem inner = tree.SelectPath(u"\\top\\B\\inner\\", ItemKind::FileSystem);
    EXPECT_EQ(tree.GetView()->GetSelection(), inner);
    EXPECT_EQ(tree.GetFullPath(inner), u"\\Top\\b\\inner");
}

TEST_F(FolderTree, FollowsWhatHappensToTheFolders)
{
    AddRoot();
    const TreeItem inner = tree.SelectPath(u"\\Top\\b\\inner", ItemKind::None);
    const TreeItem removed = Find(u"\\Top\\a");
    std::filesystem::remove(device.DesktopPath(u"\\Top\\a"));
    device.MakeFolder(u"\\Top\\b\\first");
    // Made directly on the host, next to "C". This needs a host file system that tells the two
    // names apart.
    std::filesystem::create_directory(device.DesktopPath(u"\\Top") / "c");
    tree.Refresh();
    EXPECT_EQ(NamesBelow(root), (Names{u"b", u"C", u"c", u".cache"}));
    EXPECT_EQ(NamesBelow(Find(u"\\Top\\b")), (Names{u"first", u"inner"}));
    // With both "C" and "c" present, the exact spelling wins.
    EXPECT_EQ(tree.GetFullPath(Find(u"\\Top\\c")), u"\\Top\\c");
    EXPECT_EQ(tree.GetRecord(removed), nullptr);
    // Refresh keeps the existing nodes, so a handle taken before it stays valid and selected.
    EXPECT_EQ(tree.GetView()->GetSelection(), inner);

    tree.RenameSelection(*tree.GetRecord(tree.SelectPath(u"\\Top\\b", ItemKind::None)), u"c");
    // "c" was there already, so the renamed node takes its place: four names become three, and the
    // handle of inner now gives the new path.
    EXPECT_EQ(NamesBelow(root).size(), 3U);
    EXPECT_EQ(tree.GetFullPath(inner), u"\\Top\\c\\inner");
}

TEST_F(FolderTree, ListsTheFilesOfItsIconTable)
{
    device.WriteFile(u"\\Top\\a\\trip.tab", "");
    device.WriteFile(u"\\Top\\C\\beach.jpg", "");
    // The extension matches "trip.tab" in any case. A file whose extension is not listed does not
    // count as a child, so C stays without any.
    const ExtensionIcon table[] = {{u"TAB", 5}};
    tree.SetIconTable(table);
    AddRoot();
    EXPECT_EQ(tree.GetView()->GetItem(Find(u"\\Top\\a")).children, TreeChildren::Some);
    EXPECT_EQ(tree.GetView()->GetItem(Find(u"\\Top\\C")).children, TreeChildren::None);
    EXPECT_EQ(tree.GetView()->GetItem(tree.SelectPath(u"\\Top\\a\\trip.tab", ItemKind::None)).image, 5);
}

} // namespace
} // namespace orvane::shell
