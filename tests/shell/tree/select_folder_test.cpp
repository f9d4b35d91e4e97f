/*
 * Opens the folder dialog through SelectFolder and works it by tap, key and stylus on a skinned
 * device. Open starts it and returns while it is still up, so the tests can act on it and then
 * look at the outcome. The path and its offsets come back in info, the state of the subfolder box
 * in with_subfolders.
 */
#include "platform/system/module.h"
#include "platform/text/format.h"
#include "shell/items/shell_modules.h"
#include "shell/tree/select_folder.h"
#include "tests/support/platform/test_window.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

class FolderDialog : public testing::Test {
protected:
    void SetUp() override
    {
        device.UseDefaultSkin();
        device.MakeFolder(u"\\Albums\\Trip.2024\\Day 1");
        device.WriteFile(u"\\Albums\\notes.txt", "");
    }

    // The dialog has to close before the modules are freed, since it may still show their folders.
    void TearDown() override
    {
        device.Close();
        FreeShellModules();
    }

    // The path in info is both the start folder and the result, so it is set again each time. An
    // empty chosen means the dialog is still open; true and false tell how it was closed.
    void Open(std::u16string_view start)
    {
        info.path = start;
        chosen.reset();
        device.Start([this] { chosen = SelectFolder(info, &with_subfolders); });
    }

    // Taps near the left edge of the row, where the expand button is, because a tap on the label
    // would choose the folder. The name must be on screen, as the result of FindText is used
    // unchecked.
    void TapButtonOf(std::u16string_view name) { device.Tap({20, device.FindText(name)->rect.Center().y}); }

    test::SkinnedDevice device;
    SelectFolderInfo info;
    bool with_subfolders = false;
    std::optional<bool> chosen;
};

TEST_F(FolderDialog, AButtonOpensAFolderAndItsLabelChoosesIt)
{
    info.flags = SelectFolderFlag::AskForSubfolders;
    // No folder matches, so none is selected and the tap on Select leaves the dialog open.
    Open(u"\\Missing");
    device.TapText(u"Select");
    EXPECT_FALSE(device.Shows(u"Trip.2024"));
    TapButtonOf(u"Albums");
    EXPECT_FALSE(device.Shows(u"notes.txt"));
    device.TapText(u"View Images in Subfolders");
    EXPECT_EQ(chosen, std::nullopt);

    device.TapText(u"Trip.2024");
    EXPECT_EQ(chosen, true);
    EXPECT_EQ(info.path, u"\\Albums\\Trip.2024");
    // For "\Albums\Trip.2024" the name begins at 8 and the part after its last dot at 13, although
    // this is a folder.
    EXPECT_EQ(info.path.substr(info.file_offset), u"Trip.2024");
    EXPECT_EQ(info.path.substr(info.extension_offset), u"2024");
    EXPECT_EQ(info.kind, ItemKind::None);
    EXPECT_TRUE(with_subfolders);
    EXPECT_EQ(GetFocus(), device.GetFrame().GetHandle());
}

TEST_F(FolderDialog, StartsAtTheGivenFolderAndFollowsTheKeys)
{
    Open(u"\\albums\\trip.2024");
    EXPECT_FALSE(device.Shows(u"View Images in Subfolders"));
    // Moves from the start folder to its child, which shows that the start folder was opened.
    // Moving alone chooses nothing.
    device.PressKey(VK_DOWN);
    EXPECT_EQ(chosen, std::nullopt);
    device.PressKey(VK_RETURN);
    EXPECT_EQ(info.path, u"\\Albums\\Trip.2024\\Day 1");

    Open(u"\\Albums");
    // The start folder is selected already, and a tap on its label still chooses it.
    device.TapText(u"Albums");
    EXPECT_EQ(chosen, true);

    Open(u"\\Albums\\Trip.2024");
    device.PressKey(VK_UP);
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(chosen, false);
    // The selection had moved up before Escape, yet the path is left as it was passed in.
    EXPECT_EQ(info.path, u"\\Albums\\Trip.2024");
}

TEST_F(FolderDialog, ShowsTheRootOfAWalkModuleOnlyWhileItIsLoadedAndLoadsNone)
{
    device.InstallModule("hivewalk", u"Hivewalk.dll");
    device.InstallModule("netwalk", u"Netwalk.dll");
    info.flags = {SelectFolderFlag::RegistryRoot, SelectFolderFlag::FtpRoot};
    Open(u"\\Albums");
    EXPECT_TRUE(device.Shows(u"Trip.2024"));
    EXPECT_FALSE(device.Shows(u"Registry"));
    // Asking for the root must not load the module. This has to be checked before the test loads
    // it below.
    EXPECT_FALSE(GetModuleHandle(u"Hivewalk.dll"));
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(chosen, false);

    // Holds the module for the rest of the test. The FTP module is installed but not loaded, so
    // its root stays hidden.
    const Module registry = *LoadLibrary(u"\\Windows\\Hivewalk.dll");
    Open(u"\\Albums");
    EXPECT_FALSE(device.Shows(u"FTP Sites"));
    TapButtonOf(u"Registry");
    device.TapText(u"HKEY_CURRENT_USER");
    EXPECT_EQ(chosen, true);
    EXPECT_EQ(info.path, u"\\Registry\\HKEY_CURRENT_USER");
}

TEST_F(FolderDialog, StaysOpenWhenThePathIsRefusedOrTooLong)
{
    test::TestWindow owner(Rgb(0, 0, 0), Rect{0, 0, 1, 1}, device.GetFrame().GetHandle());
    owner.SetHandler([](const Message& message) -> std::optional<LResult> {
        if (message.message != WM_NOTIFY)
            return std::nullopt;
        // A match gives 1, which refuses the path and keeps the dialog open; 0 lets it through.
        return PointerFrom<SelectFolderNotify>(message.lparam)->path == u"\\Temp";
    });
    info.owner = owner;
    // Just enough for "\Albums" with its 7 characters, while "\Albums\Trip.2024" has 17. "\Temp"
    // would fit, so only the owner can be the reason it is refused.
    info.max_path_length = 7;
    Open(u"\\Albums");
    device.TapText(u"Temp");
    device.TapText(u"Trip.2024");
    EXPECT_TRUE(device.Shows(u"The filename or extension is too long.")) << device.DescribeTexts();
    // Closes the error message, not the dialog below it.
    device.TapText(u"OK");
    EXPECT_EQ(chosen, std::nullopt);

    device.TapText(u"Albums");
    EXPECT_EQ(chosen, true);
    EXPECT_EQ(info.path, u"\\Albums");
}

TEST_F(FolderDialog, ScrollsUnderTheStylusWithoutChoosingAndFollowsTheScreen)
{
    // The numbers all have two digits, so sorting by name is also sorting by number.
    for (int i = 10; i < 60; ++i)
        device.MakeFolder(Format(u"\\Albums\\Roll %d", i));
    Open(u"\\Albums");
    // The stylus goes down and up over folder labels, where a plain tap would have chosen one.
    device.Drag({240, 500}, {240, 116});
    EXPECT_FALSE(device.Shows(u"Roll 13"));
    EXPECT_TRUE(device.Shows(u"Roll 20")) << device.DescribeTexts();
    device.Flick({240, 500}, {240, 300});
    // Gives the list time to run on after the stylus is lifted, carrying Roll 24 out of view.
    device.Advance(3000);
    EXPECT_FALSE(device.Shows(u"Roll 24")) << device.DescribeTexts();
    EXPECT_EQ(chosen, std::nullopt);

    device.Resize({640, 480});
    EXPECT_EQ(GetWindowRect(GetDlgItem(device.GetFrame().GetHandle(), IDC_FOLDER_TREE)).right, 640);
    device.TapText(u"Cancel");
    EXPECT_EQ(chosen, false);
}

TEST_F(FolderDialog, OnAWideScreenTheBoxSharesTheToolBarSoThatTheTreeShowsFiveRows)
{
    constexpr int kLargeRowHeight = 64;
    device.Resize({800, 480});
    info.flags = SelectFolderFlag::AskForSubfolders;
    Open(u"\\Albums");
    const Rect tree = GetWindowRect(GetDlgItem(device.GetFrame().GetHandle(), IDC_FOLDER_TREE));
    // Five rows need 320 of the 480 pixels in height, which leaves little for the bars.
    EXPECT_GE(tree.Height(), 5 * kLargeRowHeight);
    const auto box = device.FindText(u"View Images in Subfolders");
    const auto select = device.FindText(u"Select");
    // Both are dereferenced below, so the test stops here if either text is not on screen.
    ASSERT_TRUE(box && select) << device.DescribeTexts();
    EXPECT_FALSE(box->is_cut);
    // Below the tree and left of Select, the box sits in the same strip as the button and costs
    // the tree no row.
    EXPECT_GE(box->rect.top, tree.bottom);
    EXPECT_LT(box->rect.right, select->rect.left);

    device.TapText(u"View Images in Subfolders");
    device.TapText(u"Select");
    EXPECT_EQ(chosen, true);
    EXPECT_TRUE(with_subfolders);
}

} // namespace
} // namespace orvane::shell
