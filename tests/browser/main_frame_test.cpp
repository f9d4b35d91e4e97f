/*
 * Starts the whole browser through a Journey and checks which skins it accepts and what it answers
 * to the file engine. The skin tests write Default.skn before Launch, because it is read at the
 * start, and a refusal shows as exit status 1. The last test sends the engine's message to the
 * running browser's window.
 */
#include "browser/program.h"
#include "shell/engine/file_op_messages.h"
#include "skin/window/skin_window.h"
#include "tests/support/browser/journey.h"
#include "tests/support/skin/test_package.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

namespace orvane::test {
namespace {

using catalog::BrowserFlag;

TEST(MainFrame, DoesNotStartWithASkinThatLacksTheMainScreenOrItsList)
{
    // The first skin has no MainWnd at all; the second has one, but without the ListView in it.
    for (const auto* screen : {R"(<control name="Other"/>)", R"(<control name="MainWnd"/>)"}) {
        Journey orvane;
        orvane.WriteFile(u"\\Program Files\\Orvane\\Skins\\Default.skn",
                         "<application>" + std::string(screen) + "</application>");
        orvane.Launch();
        EXPECT_EQ(orvane.GetExitStatus(), 1) << screen;
    }
}

TEST(MainFrame, RefusesASkinWhoseTemplatesWouldMakeMillionsOfControls)
{
    Journey orvane;
    orvane.WriteFile(u"\\Program Files\\Orvane\\Skins\\Default.skn",
                     "<application>" +
                         MakeChainedTemplates(4, 50, "MainWnd", R"(<listview name="ListView"/>)") +
                         "</application>");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const long peak_kib = usage.ru_maxrss;

    testing::internal::CaptureStderr();
    orvane.Launch();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(orvane.GetExitStatus(), 1);
    EXPECT_NE(said.find("cannot load the skin"), std::string::npos) << said;
    getrusage(RUSAGE_SELF, &usage);
    // The peak never falls, so the difference is what the launch added to it. The limit is 65536
    // KiB, or 64 MiB; building the controls first would go beyond it.
    EXPECT_LT(usage.ru_maxrss - peak_kib, 64 << 10) << "KiB more at the peak";
}

TEST(MainFrame, BrowsesWithASkinThatHasNothingButTheList)
{
    Journey orvane;
    orvane.WriteFile(u"\\Program Files\\Orvane\\Skins\\Default.skn",
                     R"(<application><control name="MainWnd"><listview name="ListView">
                        <grid name="Details" itemRect="0,0,0,50" imageRect="0,0,50,50" textRect="50,0,0,50"/>
                        </listview></control></application>)");
    orvane.AddPhoto(u"\\My Documents\\a.jpg", kGreen);
    orvane.Launch();
    orvane.OpenEntry(u"My Documents");
    EXPECT_TRUE(IsNear(orvane.GetThumbnailColor(u"a"), kGreen));
}

TEST(MainFrame, TellsTheEngineWhatTheUserWantsToBeAsked)
{
    Journey orvane;
    orvane.Launch();
    for (const BrowserFlag flag :
         {BrowserFlag::ConfirmOverwrite, BrowserFlag::ConfirmDelete, BrowserFlag::ConfirmReadOnly}) {
        // This replaces the whole set, so exactly one flag is on in each round and a field wired
        // to the wrong flag shows up.
        orvane.GetBrowser().GetSettings().flags = flag;
        std::uint32_t version = 0;
        // The reply carries the address of the structure, and the version comes back through the
        // pointer in the last parameter.
        const auto& confirm =
            *platform::PointerFrom<const shell::FileOpConfirm>(orvane.GetBrowser().GetWindow()->SendMessage(
                shell::WM_FILEOP_GETCONFIRM, 0, platform::ToLParam(&version)));
        EXPECT_EQ(version, 20u);
        EXPECT_EQ(confirm.confirm_overwrite, flag == BrowserFlag::ConfirmOverwrite);
        EXPECT_EQ(confirm.confirm_delete, flag == BrowserFlag::ConfirmDelete);
        EXPECT_EQ(confirm.confirm_read_only, flag == BrowserFlag::ConfirmReadOnly);
        // These two do not depend on the three flags.
        EXPECT_TRUE(confirm.confirm_non_empty_folder && confirm.delete_permanently);
    }
}

} // namespace
} // namespace orvane::test
