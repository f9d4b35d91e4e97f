/*
 * Walks through the settings dialogs by taps, as a user would, and checks that a choice reaches
 * the live settings, the registry and the desktop's own files. The fixture owns a Journey, on
 * which pictures are placed before the program is launched, tapped and relaunched; its helpers
 * open the dialog and find rows by their text. The browser's settings are read back after the
 * dialog has been closed. The later tests open the same dialogs from a shown picture, the last of
 * them while the loader's thread is held in the middle of a decode.
 */
#include "browser/properties/properties_dialog.h"
#include "imaging/abort.h"
#include "platform/base/scope_guard.h"
#include "platform/files/file_hook.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "skin/controls/text_control.h"
#include "skin/settings/settings_dialog.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/platform/virtual_desktop.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <thread>

namespace orvane::test {
namespace {

using namespace browser;
using platform::RegRoot;
using testing::HasSubstr;
using testing::Not;

/// The program on a device with pictures, with "Options & Settings" a few taps away.
struct Options : testing::Test {
    /// From a folder; at Home the entry is in the menu itself.
    void OpenSettings(Journey::Texts rows = {u"Options", u"Settings"})
    {
        // A failed ASSERT leaves this helper alone, so the calling test still runs on after it.
        orvane.ChooseFromMainMenu(rows);
        ASSERT_TRUE(orvane.Shows(u"Options & Settings"));
    }

    // Looks through the page that is open now for a row whose main line equals the text exactly.
    // The reference points into that page, so read it before the next tap. A missing row throws,
    // so a misspelt text cannot pass for a row that is not ticked.
    const skin::SettingItem& FindRow(std::u16string_view text)
    {
        skin::CSettingsPage& page = *orvane.Get<skin::CSettingsList>(skin::IDC_LIST).GetPage();
        for (int row = 0; row < page.GetCount(); ++row) {
            if (page.GetItem(row)->GetMainLine() == text)
                return *page.GetItem(row);
        }
        throw std::runtime_error("no row " + platform::ToUtf8(text));
    }
    bool IsTicked(std::u16string_view text) { return FindRow(text).IsSelected(); }

    // A missing value reads as "(none)", so the tests can expect absence with the same comparison
    // they use for text.
    std::u16string ReadClass(std::u16string_view key, std::u16string_view name = u"")
    {
        return platform::RegistryGetString(RegRoot::ClassesRoot, key, name).value_or(u"(none)");
    }
    std::string ReadMimeApps() { return ReadDesktopFile(orvane.Folder() / "desktop/mimeapps.list"); }

    Journey orvane;
};

TEST_F(Options, ChangesTakeEffectAndLastOverARestart)
{
    orvane.AddPhoto(u"\\My Documents\\a.jpg");
    // The leading dot makes this picture a hidden one: the list shows "a" alone until the option
    // is ticked.
    orvane.AddPhoto(u"\\My Documents\\.b.jpg");
    orvane.Launch(u"\\My Documents");
    EXPECT_EQ(orvane.GetEntries(), std::vector<std::u16string>{u"a"});

    OpenSettings();
    orvane.TapText(u"General Settings");
    EXPECT_TRUE(orvane.Shows(u"Set general browser behavier"));
    EXPECT_FALSE(IsTicked(u"Show HIDDEN files"));
    orvane.TapText(u"Show HIDDEN files");
    EXPECT_TRUE(IsTicked(u"Show HIDDEN files"));
    orvane.TapText(u"Back");
    orvane.TapText(u"Viewer Settings");
    orvane.TapText(u"Default Zoom");
    orvane.TapText(u"Fill Display");
    // Back on the viewer's page, whose line still tells the zoom from when it was opened.
    EXPECT_TRUE(orvane.Shows(u"Default Rotation"));
    EXPECT_TRUE(orvane.Shows(u"    shring image to fit display"));
    orvane.TapText(u"Close");

    EXPECT_EQ(orvane.GetBrowser().GetViewerSettings().zoom_mode, catalog::ZoomMode::FillDisplay);
    // The folder is left and entered again before its entries are read, so the test does not ask
    // an open list to change in place.
    orvane.TapTab(CMD_UP);
    orvane.OpenEntry(u"My Documents");
    EXPECT_THAT(orvane.GetEntries(), testing::UnorderedElementsAre(u".b", u"a"));

    orvane.Relaunch(u"\\My Documents");
    EXPECT_EQ(orvane.GetEntries().size(), 2U);
    OpenSettings();
    orvane.TapText(u"General Settings");
    EXPECT_TRUE(IsTicked(u"Show HIDDEN files"));
    orvane.TapText(u"Back");
    orvane.TapText(u"Viewer Settings");
    // The page has been opened afresh since the choice, so its line now tells the new zoom. The
    // spelling is the one the dialog shows.
    EXPECT_TRUE(orvane.Shows(u"    shring image to fill display"));
}

TEST_F(Options, AssociatingMakesTheProgramTheDesktopsDefaultUntilUndone)
{
    // Another program is the default for JPEG, and a remark and a text/plain line stand beside it.
    // All of them must be there again after the undoing.
    WriteDesktopFile(
        orvane.Folder() / "desktop/mimeapps.list",
        "# mine\n[Default Applications]\nimage/jpeg=viewer.desktop\ntext/plain=editor.desktop\n");
    // The .jpg class exists beforehand and .jpeg does not, which covers both ways of undoing: the
    // first has to be restored, the second has to vanish.
    const platform::RegKey jpg = *platform::RegCreateKey(RegRoot::ClassesRoot, u".jpg");
    platform::RegSetValue(jpg, u"", platform::RegValue::String(u"jpegfile"));
    platform::RegSetValue(jpg, u"Content Type", platform::RegValue::String(u"image/jpeg"));
    orvane.AddPhoto(u"\\My Documents\\a.jpg");
    orvane.Launch(u"\\My Documents");
    OpenSettings();
    orvane.TapText(u"File Associations");
    EXPECT_FALSE(IsTicked(u"Standard JPEG Format"));

    orvane.TapText(u"Standard JPEG Format");
    EXPECT_TRUE(IsTicked(u"Standard JPEG Format"));
    EXPECT_EQ(ReadClass(u".jpg"), u"Talvo_jpgfile");
    // The former class and content type are kept in backup values beside the new class. They are
    // what the second tap restores from, even after a restart.
    EXPECT_EQ(ReadClass(u".jpg", u"TalvoQZBackup"), u"jpegfile");
    EXPECT_EQ(ReadClass(u".jpg", u"TalvoTypeBackup"), u"image/jpeg");
    EXPECT_EQ(ReadClass(u".jpg", u"Content Type"), u"(none)");
    EXPECT_EQ(ReadClass(u".jpeg"), u"Talvo_jpegfile");
    EXPECT_EQ(ReadClass(u"Talvo_jpgfile\\Shell\\Open\\Command"),
              u"\"\\Program Files\\Orvane\\Orvane.exe\" %1");
    EXPECT_EQ(ReadClass(u"Talvo_jpgfile\\DefaultIcon"), u"\\Program Files\\Orvane\\Orvane.exe,-105");
    EXPECT_THAT(ReadMimeApps(), HasSubstr("image/jpeg=orvane-associations.desktop\n"));
    EXPECT_THAT(ReadDesktopFile(orvane.Folder() / "desktop/applications/orvane-associations.desktop"),
                HasSubstr("MimeType=image/jpeg;\n"));

    // The choice is the registry's, so it is there again after a restart.
    orvane.TapText(u"Close");
    orvane.Relaunch(u"\\My Documents");
    OpenSettings();
    orvane.TapText(u"File Associations");
    EXPECT_TRUE(IsTicked(u"Standard JPEG Format"));

    // The second tap on the row undoes the first: the old values return, and the backups and the
    // program's own class are gone.
    orvane.TapText(u"Standard JPEG Format");
    EXPECT_FALSE(IsTicked(u"Standard JPEG Format"));
    EXPECT_EQ(ReadClass(u".jpg"), u"jpegfile");
    EXPECT_EQ(ReadClass(u".jpg", u"Content Type"), u"image/jpeg");
    EXPECT_EQ(ReadClass(u".jpg", u"TalvoQZBackup"), u"(none)");
    EXPECT_EQ(ReadClass(u".jpeg"), u"(none)");
    EXPECT_FALSE(platform::RegOpenKey(RegRoot::ClassesRoot, u"Talvo_jpgfile"));
    // The user's lines are back word for word, but an empty "[Added Associations]" section remains
    // at the end.
    EXPECT_EQ(ReadMimeApps(),
              "# mine\n[Default Applications]\nimage/jpeg=viewer.desktop\ntext/plain=editor.desktop\n\n"
              "[Added Associations]\n");
    EXPECT_FALSE(
        std::filesystem::exists(orvane.Folder() / "desktop/applications/orvane-associations.desktop"));
}

TEST(ViewerOptions, TheViewerOffersTheSameDialogsAndStaysOnItsPicture)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\My Documents\\a.jpg");
    orvane.AddPhoto(u"\\My Documents\\b.jpg");
    orvane.Launch(u"\\My Documents");
    orvane.OpenEntry(u"b");
    // The loader is waited for first, and the tools are brought up because the menu's button is
    // tapped among them.
    const auto choose = [&](std::u16string_view row) {
        orvane.WaitForLoader();
        orvane.ShowTools();
        orvane.TapShown(CMD_MENU);
        orvane.Choose({row});
    };
    // The flag is compared with its earlier state, so the test holds whichever way the option
    // starts out.
    const bool closes_before =
        orvane.GetBrowser().GetSettings().flags.Has(catalog::BrowserFlag::CloseViewerAfter);
    choose(u"Options");
    orvane.TapText(u"General Settings");
    orvane.TapText(u"Close Viewer After");
    orvane.TapText(u"Close");
    EXPECT_NE(orvane.GetBrowser().GetSettings().flags.Has(catalog::BrowserFlag::CloseViewerAfter),
              closes_before);
    EXPECT_EQ(orvane.GetShownPicture(), u"b.jpg");

    choose(u"Properties");
    EXPECT_EQ(orvane.Get<skin::CTextCtrl>(IDC_ITEM_NAME).GetText(), u"b.jpg");
    // The dialog steps to the neighbouring picture on its own; after Escape the viewer must still
    // show b.jpg.
    orvane.TapTab(CMD_PREV);
    EXPECT_EQ(orvane.Get<skin::CTextCtrl>(IDC_ITEM_NAME).GetText(), u"a.jpg");
    orvane.PressKey(platform::VK_ESCAPE);
    EXPECT_EQ(orvane.GetShownPicture(), u"b.jpg");
}

// The loader's thread reads the settings' words as it decodes, and the dialog writes them.
TEST(ViewerOptions, TheDialogWaitsUntilTheLoaderHasLetGoOfThePicture)
{
    ViewerJourney orvane;
    orvane.AddPhoto(u"\\My Documents\\slow.bmp", kGreen, {1200, 900});
    orvane.Launch(u"\\My Documents");
    orvane.WaitForLoader();

    // The decode of the picture lasts until it is told to stop, or some seconds in real time.
    std::atomic<bool> is_decoding = false;
    // The exchange tests and sets the flag in one step, so one read of slow.bmp is held at a time
    // and other calls pass straight through.
    platform::SetFileCallHook([&](platform::FileCall call, std::u16string_view path) {
        if (call != platform::FileCall::Read || !path.ends_with(u"slow.bmp") || is_decoding.exchange(true))
            return ErrorCode::Success;
        const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!imaging::IsImageAbort() && std::chrono::steady_clock::now() < give_up)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // The flag falls just before the hook returns, so a false flag means that the held read
        // has been let go.
        is_decoding = false;
        return ErrorCode::ReadFault;
    });
    // Declared after the flag, so it is destroyed first: the hook is taken away before the flag
    // that it refers to.
    const platform::ScopeGuard unhook([] { platform::SetFileCallHook({}); });
    orvane.Tap(orvane.GetEntryRect(u"slow").Center());
    // The menu is opened only once the read is known to be held; otherwise the test could pass
    // without any overlap.
    ASSERT_TRUE(Eventually([&] { return is_decoding.load(); }));

    orvane.ShowTools();
    orvane.TapShown(CMD_MENU);
    orvane.Choose({u"Options"});
    ASSERT_TRUE(orvane.Shows(u"Options & Settings"));
    // The heart of the test: by the time the dialog is shown, the held read must have ended.
    EXPECT_FALSE(is_decoding);
    orvane.TapText(u"Viewer Settings");
    const bool best_before =
        orvane.GetBrowser().GetViewerSettings().flags.Has(catalog::ViewerFlag::BestQualityShrink);
    orvane.TapText(u"Use Best Quality Shring");
    orvane.TapText(u"Close");
    EXPECT_NE(orvane.GetBrowser().GetViewerSettings().flags.Has(catalog::ViewerFlag::BestQualityShrink),
              best_before);
    EXPECT_EQ(orvane.GetShownPicture(), u"slow.bmp");
}

} // namespace
} // namespace orvane::test
