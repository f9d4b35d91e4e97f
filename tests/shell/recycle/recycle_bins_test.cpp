// The bins as the file manager uses them: through the shell's records, the engine and the property page.

#include "platform/text/convert.h"
#include "shell/engine/file_op_messages.h"
#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"
#include "shell/items/shell_folder.h"
#include "shell/items/shell_modules.h"
#include "shell/recycle/recycle_bin.h"
#include "tests/support/platform/test_window.h"
#include "tests/support/shell/property_sheet.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;
using testing::ElementsAre;

constexpr EnumFlags kEverything = EnumFlag::Everything;

struct RecycleBins : testing::Test {
    RecycleBins()
    {
        device.UseDefaultSkin();
        device.AddCard(u"Card");
        device.AddCard(u"Blank");
        // Stands in for the file manager's window, which the engine asks how to confirm. The
        // handler writes the version through lparam and answers with the address of confirm, so
        // that member has to outlive each operation.
        owner.SetHandler([this](const Message& message) -> std::optional<LResult> {
            if (message.message != WM_FILEOP_GETCONFIRM)
                return {};
            *PointerFrom<std::uint32_t>(message.lparam) = FileOpConfirm::kVersion;
            return ToLParam(&confirm);
        });
    }
    void TearDown() override
    {
        // The records point to their module, so they are let go before the modules are freed, and
        // the device is closed before either.
        device.Close();
        listed.clear();
        root.reset();
        FreeShellModules();
    }

    void Run(FileOpCommand command, const CShellItem& item)
    {
        const CShellItem* const items[] = {&item};
        device.Start([&] {
            EXPECT_EQ(FileOperation({.command = command, .owner = owner, .items = items}),
                      ErrorCode::Success);
        });
        // An operation that waits at a message never reaches the check inside the lambda, so it is
        // caught here, with the texts on the screen.
        ASSERT_FALSE(device.IsRunning()) << device.DescribeTexts();
    }

    void CreateAndDelete(std::u16string_view path)
    {
        // The content is the file's own path, so a restored file shows which one it was, even
        // between two of the same name.
        device.WriteFile(path, ToUtf8(path));
        Run(FILEOP_DELETE, **ItemFromPath(path));
        EXPECT_FALSE(device.Exists(path));
    }

    std::vector<std::string> List(EnumFlags flags = kEverything)
    {
        listed.clear();
        root = *GetSpecialFolderItem({}, CSIDL_BITBUCKET);
        const CShellItem* const roots[] = {root.get()};
        const ShellFolderPtr folder = *root->module->CreateFolder({});
        std::vector<std::string> names;
        // Begin fails when there is nothing to list, so tests see empty bins as the single name
        // "failed".
        if (Failed(folder->Begin(flags, roots)))
            return {"failed"};
        while (auto item = folder->Next()) {
            names.push_back(ToUtf8((*item)->name));
            // Kept in the order of the names, so that listed[i] is the record of names[i]. The
            // name is read first, as the move empties the pointer.
            listed.push_back(std::move(*item));
        }
        return names;
    }

    test::SkinnedDevice device;
    // Declared after the device, whose frame is its parent.
    test::TestWindow owner{Rgb(0, 0, 0), Rect{}, device.GetFrame().GetHandle()};
    FileOpConfirm confirm{.confirm_delete = false, .delete_permanently = false};
    ShellItemPtr root;
    std::vector<ShellItemPtr> listed;
};

TEST_F(RecycleBins, AreListedRestoredFromAndEmptiedOnTwoVolumes)
{
    CreateAndDelete(u"\\Card\\DCIM\\a.jpg");
    CreateAndDelete(u"\\My Documents\\a.jpg");
    // A leftover of the index in a bin, which the listing must leave out.
    device.WriteFile(u"\\~Recycled\\~Recycle.trb2", "left by a crash");
    // Both files are called a.jpg, and each lies in the bin of its own volume. The card Blank has
    // no bin and adds nothing.
    ASSERT_THAT(List(), ElementsAre("\\~Recycled\\a.jpg", "\\Card\\~Recycled\\a.jpg"));
    EXPECT_EQ(root->name, u"\\Recycle Bin");
    EXPECT_EQ(root->GetKind(), ItemKind::RecycleBin);

    // The folder is empty now, since its file lies in the bin, so restoring that file has to make
    // the folder again.
    std::filesystem::remove(device.DesktopPath(u"\\Card\\DCIM"));
    Run(FILEOP_RESTORE, *listed[1]);
    Run(FILEOP_RESTORE, *listed[0]);
    EXPECT_EQ(device.ReadFile(u"\\Card\\DCIM\\a.jpg"), "\\Card\\DCIM\\a.jpg");
    EXPECT_EQ(device.ReadFile(u"\\My Documents\\a.jpg"), "\\My Documents\\a.jpg");
    EXPECT_THAT(List(), ElementsAre("failed"));

    CreateAndDelete(u"\\Card\\b.jpg");
    CreateAndDelete(u"\\My Documents\\c.jpg");
    ASSERT_EQ(List().size(), 2u);
    // One record from one bin is enough: the page is expected to empty the bins of both volumes.
    const CShellItem* const selection[] = {listed[0].get()};
    const UIObjectPtr pages = *listed[0]->module->GetUIObjectOf({}, selection, IID_SHELLUI_PROPPAGES);
    PropSheetPage page;
    // The cast fits because IID_SHELLUI_PROPPAGES was asked for above.
    ASSERT_EQ(static_cast<IPropertyPages&>(*pages).AddPages({}, 0, page), S_OK);
    test::PropertySheet sheet;
    device.Start([&] { sheet.Run(page); });
    device.TapText(u"Empty Recycle Bin");
    // Answers the question that emptying asks; the OK after it closes the sheet.
    device.TapText(u"Yes");
    device.TapText(u"OK");
    EXPECT_FALSE(device.Exists(u"\\~Recycled") || device.Exists(u"\\Card\\~Recycled"));
    EXPECT_TRUE(device.Exists(u"\\Card\\DCIM\\a.jpg") && device.Exists(u"\\My Documents\\a.jpg"));
}

TEST_F(RecycleBins, WithoutTheirIndexTheFilesOfABinAreEachReportedAndStayThere)
{
    CreateAndDelete(u"\\My Documents\\a.jpg");
    CreateAndDelete(u"\\My Documents\\b.jpg");
    const std::u16string index = u"\\~Recycled\\~Recycle.trb";
    // Only the index goes. The files stay in the bin, but nothing tells any more where they came
    // from.
    ASSERT_TRUE(std::filesystem::remove(device.DesktopPath(index)));
    const ShellItemPtr binned[] = {*ItemFromPath(u"\\~Recycled\\a.jpg"),
                                   *ItemFromPath(u"\\~Recycled\\b.jpg")};
    const CShellItem* const items[] = {binned[0].get(), binned[1].get()};

    ErrorCode result = ErrorCode::Success;
    device.Start(
        [&] { result = FileOperation({.command = FILEOP_RESTORE, .owner = owner, .items = items}); });
    // There is one message for each file, and Yes goes on to the next. The name is checked each
    // time, so a message shown twice for the same file would fail.
    for (const std::u16string_view name : {u"'a.jpg'", u"'b.jpg'"}) {
        EXPECT_TRUE(device.Shows(u"Cannot move file") && device.Shows(name) &&
                    device.Shows(u"Press 'Yes' to continue."))
            << device.DescribeTexts();
        device.TapText(u"Yes");
    }
    EXPECT_FALSE(device.IsRunning()) << device.DescribeTexts();
    EXPECT_EQ(result, ErrorCode::FileNotFound) << "files that stayed in the bin are no success";
    EXPECT_TRUE(device.Exists(u"\\~Recycled\\a.jpg") && device.Exists(u"\\~Recycled\\b.jpg"));
    EXPECT_FALSE(device.Exists(u"\\My Documents\\a.jpg") || device.Exists(u"\\My Documents\\b.jpg"));
    // Opened as every change to a bin opens it, so that the next file deleted into it is known again.
    EXPECT_TRUE(device.Exists(index));
}

TEST_F(RecycleBins, ARestoreThatCannotPutAFileBackAnswersItsFailureAfterRestoringTheRest)
{
    CreateAndDelete(u"\\My Documents\\Old\\a.jpg");
    CreateAndDelete(u"\\My Documents\\b.jpg");
    // A file stands where the folder of a.jpg would be made again.
    ASSERT_TRUE(std::filesystem::remove(device.DesktopPath(u"\\My Documents\\Old")));
    // With a file in this place the folder Old cannot be made, so a.jpg has nowhere to go, while
    // b.jpg is not affected.
    device.WriteFile(u"\\My Documents\\Old", "in the way");
    const ShellItemPtr binned[] = {*ItemFromPath(u"\\~Recycled\\a.jpg"),
                                   *ItemFromPath(u"\\~Recycled\\b.jpg")};
    const CShellItem* const items[] = {binned[0].get(), binned[1].get()};

    ErrorCode result = ErrorCode::Success;
    device.Start(
        [&] { result = FileOperation({.command = FILEOP_RESTORE, .owner = owner, .items = items}); });
    EXPECT_TRUE(device.Shows(u"Cannot move file") && device.Shows(u"'a.jpg'")) << device.DescribeTexts();
    device.TapText(u"Yes");
    EXPECT_FALSE(device.IsRunning()) << device.DescribeTexts();
    EXPECT_NE(result, ErrorCode::Success);
    // Although a message was shown, the caller must get the real failure and not Handled.
    EXPECT_NE(result, ErrorCode::Handled);
    EXPECT_TRUE(device.Exists(u"\\~Recycled\\a.jpg"));
    // The second file was restored after the first had failed.
    EXPECT_EQ(device.ReadFile(u"\\My Documents\\b.jpg"), "\\My Documents\\b.jpg");
}

TEST_F(RecycleBins, ListTheWayUpButNoFolders)
{
    // The way up counts as an entry, so Begin succeeds even with empty bins and does not give
    // "failed".
    EXPECT_THAT(List(kEverything | EnumFlag::UpItem), ElementsAre(".."));
    CreateAndDelete(u"\\Card\\a.jpg");
    EXPECT_THAT(List(kEverything | EnumFlag::UpItem), ElementsAre("..", "\\Card\\~Recycled\\a.jpg"));
    // A file lies in the card's bin, yet asking for folders without files fails, and the way up
    // does not change that.
    EXPECT_THAT(List({EnumFlag::Folders, EnumFlag::UpItem}), ElementsAre("failed"));
}

} // namespace
} // namespace orvane::shell
