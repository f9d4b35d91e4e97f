/*
 * Runs dialogs built on CDialogBase on a test device and checks how they end, scroll, take the
 * focus, lay out their items, and serve as modeless dialogs or property pages. The fixture writes
 * the templates as text files, and Open loads one and starts DoModal, after which the test goes on
 * with taps and keys while the dialog is up. The answer stays empty until DoModal returns, which
 * is how a test tells an open dialog from an ended one. Tests that open several dialogs end each
 * one before the next Open, which destroys the old object.
 */
#include "shell/native/dialog_base.h"

#include "foundation/device/screen_utils.h"
#include "platform/controls/button.h"
#include "platform/controls/list_view.h"
#include "platform/dialogs/dialog.h"
#include "platform/text/format.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "skin/dialogs/message_box.h"
#include "skin/window/main_app.h"
#include "tests/support/shell/property_sheet.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

constexpr ResourceId kListDialog = 1;
constexpr ResourceId kFormDialog = 2;
constexpr int kList = 10;
constexpr int kFirstEdit = 20;
constexpr int kSecondEdit = 21;
constexpr int kButton = 22;

/// Shaped like a chooser: a list that fills the screen between a title and a menu bar.
class SampleDialog final : public CDialogBase {
public:
    SampleDialog(ResourceId id, const ResourceModule& module) : CDialogBase(id, {}, module) {}

    // Needs the list dialog to be open, since the form template has no item 10.
    ListViewWindow& GetList() const { return *NativeControl::Find<ListViewWindow>(GetDlgItem(kList)); }
    Rect RectOf(int id) const { return GetWindowRect(GetDlgItem(id)); }

    int button_clicks = 0;

private:
    bool OnInitDialog() override
    {
        InitDialogFullScreen(DoneButton::Yes, WithMenuBar::Yes);
        CreateMenuBar(0, HideSipButton::Yes);
        return CDialogBase::OnInitDialog();
    }

    void OnSize() override
    {
        // Moves only the right and bottom edges; left and top stay at the template's 6,36. On a
        // screen 800 wide the list runs from 12 to 788, a unit being two pixels here.
        StretchItem({Align::Far, BorderUnits(6)}, {Align::Far, BorderUnits(6)}, kList);
        CDialogBase::OnSize();
    }

    std::optional<LResult> OnNotify(int, NotifyHeader& header) override
    {
        // The rows are added with a number and no text, so the list asks for the text through this
        // notification. Only with this code is the header the start of a ListViewDispInfo, so the
        // check has to come before the cast.
        if (header.code != LVN_GETDISPINFO)
            return {};
        auto& info = reinterpret_cast<ListViewDispInfo&>(header);
        info.text = Format(u"Row %02d", info.data);
        return 1;
    }

    bool OnCommand(WParam wparam, LParam lparam) override
    {
        // Adds one for a click of the button and nothing for other commands. The base class gets
        // them all, so counting changes nothing in what the dialog does.
        button_clicks += wparam == MakeWParam(kButton, BN_CLICKED);
        return CDialogBase::OnCommand(wparam, lparam);
    }
};

struct NativeDialog : testing::Test {
    NativeDialog()
    {
        device.UseDefaultSkin();
        // The four numbers are the left, top, right and bottom edges in dialog units. At two
        // pixels a unit, the edit at 10,40,110,60 of the next template becomes {20, 80, 220, 120}.
        device.WriteFile(u"\\Test.mui\\dialog\\1.txt",
                         "label 700 0,0,150,25 Choose\nlistview 10 6,36,100,100");
        device.WriteFile(u"\\Test.mui\\dialog\\2.txt",
                         "edit 20 10,40,110,60\nedit 21 20,70,120,90\n"
                         "button 22 150,100,200,130 Go\nlabel 720 9,140,20,150");
        // One edge short, so the template cannot be read and DoModal answers kDialogFailed.
        device.WriteFile(u"\\Test.mui\\dialog\\3.txt", "label 700 0,0,150 Three edges");
    }
    void TearDown() override { device.Close(); }

    void Open(ResourceId id)
    {
        dialog.emplace(id, *ResourceModule::Load(u"\\Test.mui"));
        // Without this, the code of an earlier run could pass for the answer of this one.
        answer.reset();
        // DoModal may still be running when Start returns, which is why the dialog and the answer
        // belong to the fixture and not to this call.
        device.Start([&] { answer = dialog->DoModal(); });
    }

    test::SkinnedDevice device;
    std::optional<SampleDialog> dialog;
    std::optional<int> answer;
};

TEST_F(NativeDialog, EndsInEveryWayAndGivesTheScreenBack)
{
    const std::pair<std::function<void()>, int> cases[] = {
        {[&] { device.TapText(u"OK"); }, IDOK},
        {[&] { device.PressKey(VK_RETURN); }, IDOK},
        {[&] { device.Start([&] { SendMessage(dialog->GetHandle(), WM_COMMAND, CMD_DIALOG_OK); }); }, IDOK},
        {[&] { device.TapText(u"Cancel"); }, IDCANCEL},
        {[&] { device.PressKey(VK_F1); }, IDCANCEL},
        {[&] { device.PressKey(VK_ESCAPE); }, IDCANCEL},
        {[&] { device.Start([&] { SendMessage(dialog->GetHandle(), WM_CLOSE); }); }, IDCANCEL},
    };
    const WindowHandle frame = device.GetFrame().GetHandle();
    for (const auto& [end, code] : cases) {
        Open(kListDialog);
        // The dialog is modal, so the frame takes no input until it ends.
        EXPECT_FALSE(IsWindowEnabled(frame));
        end();
        EXPECT_EQ(answer, code);
        EXPECT_FALSE(dialog->EndDialog(IDOK)) << "it has no window any more";
        // The frame is the only top-level window left, so neither the dialog nor its menu bar
        // stays behind.
        EXPECT_EQ(GetChildWindows({}), std::vector{frame});
        EXPECT_TRUE(IsWindowEnabled(frame) && GetFocus() == frame);
    }
    // Template 3 is broken and template 4 does not exist; both must answer an error and not hang.
    for (const ResourceId broken_or_missing : {3, 4}) {
        Open(broken_or_missing);
        EXPECT_EQ(answer, kDialogFailed);
    }
    Open(kListDialog);
    device.Close();
    // Closing the device has to end the open dialog too. If DoModal had not returned, value()
    // would throw.
    EXPECT_NE(answer.value(), IDOK);
}

TEST_F(NativeDialog, ShowsASkinnedMessageAndComesBack)
{
    Open(kFormDialog);
    const auto before = device.GetPixels();
    const WindowHandle focus = GetFocus();
    device.Start([&] { skin::ShowMessageBox(u"No answer", u"", skin::MB_OK); });
    EXPECT_TRUE(device.Shows(u"No answer"));
    device.PressKey(VK_ESCAPE);
    // Escape has closed the message box only; the dialog beneath it is still running.
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(GetFocus(), focus);
    // Compared inside EXPECT_TRUE, so that a failure does not print every pixel.
    EXPECT_TRUE(device.GetPixels() == before);
    // The dialog is still modal, so the end of the message box must not enable the frame.
    EXPECT_FALSE(IsWindowEnabled(device.GetFrame().GetHandle()));
}

TEST_F(NativeDialog, ListScrollsAndKeepsItsSelection)
{
    Open(kListDialog);
    ListViewWindow& list = dialog->GetList();
    for (int row = 0; row < 30; ++row)
        list.AppendItem(row);
    device.Settle();
    device.TapText(u"Row 02");
    EXPECT_EQ(list.GetSelection(), 2);

    device.Drag({200, 500}, {200, 100});
    EXPECT_FALSE(device.Shows(u"Row 02"));
    EXPECT_EQ(list.GetSelection(), 2) << "a drag is no tap";
    device.TapText(u"Row 10");
    device.PressKey(VK_DOWN);
    // Down has moved the selection from Row 10 to Row 11. With row 0 gone it stands at index 10,
    // yet the text is still Row 11, as it comes from the number the row was added with.
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemText(list.GetSelection().value()), u"Row 11");

    // Selects the last row, Row 29, which has index 28 since the deletion. It must stay in view
    // when the screen becomes lower.
    device.PressKey(VK_END);
    device.Resize({800, 480});
    EXPECT_TRUE(device.Shows(u"Row 29"));
    EXPECT_EQ(dialog->RectOf(kList), (Rect{12, 72, 788, 480 - foundation::GetTaskBarHeight() - 12}));
    EXPECT_GE(device.FindText(u"Cancel").value().rect.top, dialog->RectOf(kList).bottom);
    // This is the selected row itself, so no selection is left.
    list.DeleteItem(28);
    EXPECT_EQ(list.GetSelection(), std::nullopt);
}

TEST_F(NativeDialog, InputPanelFollowsTheEditableFocus)
{
    Open(kFormDialog);
    // The order matters: going from one edit to the other keeps the panel up, the button takes it
    // down, and the last tap brings it up again, so that Escape has a panel to take down.
    const std::pair<int, bool> taps[] = {
        {kSecondEdit, true}, {kFirstEdit, true}, {kButton, false}, {kFirstEdit, true}};
    for (const auto& [id, is_up] : taps) {
        device.Tap(dialog->RectOf(id).Center());
        EXPECT_EQ(foundation::IsSipVisible(), is_up) << id;
    }
    device.PressKey(VK_ESCAPE);
    EXPECT_FALSE(foundation::IsSipVisible());
}

TEST_F(NativeDialog, ButtonIsClickedByKeysAndByAReleaseInsideIt)
{
    Open(kFormDialog);
    // Tab passes over a disabled item, so one press goes from the first edit to the button.
    EnableWindow(dialog->GetDlgItem(kSecondEdit), false);
    device.PressKey(VK_TAB);
    device.PressKey(VK_SPACE);
    device.PressKey(VK_RETURN);
    // Pressed on the button but released outside it, which is no click. The two that are counted
    // come from Space and Return.
    device.Drag(dialog->RectOf(kButton).Center(), {20, 400});
    EXPECT_EQ(dialog->button_clicks, 2);
    // On a focused button Return clicks it and does not end the dialog.
    EXPECT_EQ(answer, std::nullopt);
    device.PressKey(VK_TAB, VK_SHIFT);
    EXPECT_EQ(GetFocus(), dialog->GetDlgItem(kFirstEdit));
}

TEST_F(NativeDialog, MovesAndStretchesGroups)
{
    // The group is {20, 80, 240, 180}, the button {300, 200, 400, 260}, and the layout ends at 588.
    struct Case {
        bool stretches;
        GroupRule rule;
        Rect first_edit;
    };
    // The group is 220 by 100. Far 10 puts its right edge at 480 - 10 = 470 and its bottom at 588
    // - 10 = 578, so its corner and the first edit start at 250, 478. Stretching to the same place
    // keeps the corner at 20, 80 and adds 230 to the width and 398 to the height, so the edit ends
    // at 220 + 230 = 450 and 120 + 398 = 518.
    const Case cases[] = {
        {false, {Align::Near, 4}, {4, 4, 204, 44}},
        {false, {Align::Far, 10}, {250, 478, 450, 518}},
        {false, {Align::Center}, {130, 244, 330, 284}},
        {false, {Align::NearItem, kButton}, {300, 200, 500, 240}},
        {false, {Align::FarItem, kButton}, {180, 160, 380, 200}},
        {true, {Align::Near, 4}, {4, 4, 220, 120}},
        {true, {Align::Far, 10}, {20, 80, 450, 518}},
    };
    // No template has an item 999; the group must be handled as if it were not named.
    const std::vector group{kFirstEdit, 999, kSecondEdit};
    for (const Case& each : cases) {
        Open(kFormDialog);
        // Both methods have the same signature, so one member pointer serves for either.
        const auto apply = each.stretches ? &CWndBase::StretchGroup : &CWndBase::MoveGroup;
        EXPECT_TRUE((*dialog.*apply)(each.rule, each.rule, group));
        EXPECT_EQ(dialog->RectOf(kFirstEdit), each.first_edit);
        EXPECT_FALSE((*dialog.*apply)(each.rule, each.rule, group)) << "it is there already";
        // The top is that of label 720, 140 units or 280 pixels. The line crosses the whole screen
        // whatever the label's other edges say, and moving the group leaves it alone.
        EXPECT_EQ(dialog->RectOf(IDC_FIRST_SEPARATOR), (Rect{0, 280, 480, 282}));
        device.PressKey(VK_ESCAPE);
    }
}

TEST_F(NativeDialog, HelpOpensTheApplicationsFile)
{
    device.RecordProgram(DesktopProgram::Help);
    skin::CMainApp application(u"Test");
    Open(kListDialog);
    // No help file is set yet, so this one opens nothing; the single run expected below comes from
    // the second message.
    SendMessage(dialog->GetHandle(), WM_HELP);
    application.SetHelpFile(u"orvane.htm");
    SendMessage(dialog->GetHandle(), WM_HELP);
    EXPECT_EQ(device.TakeProgramRun(DesktopProgram::Help),
              std::vector<std::string>{"file:orvane.htm#Main_Contents"});
}

TEST_F(NativeDialog, ModelessOneDeletesItselfWhenItEnds)
{
    struct Modeless final : CDialogBase {
        explicit Modeless(int& code) : CDialogBase(0, {}), code(code) { is_modeless_ = true; }
        // The object is gone when the test looks, so its destructor leaves the end code in a
        // variable of the test.
        ~Modeless() override { code = modeless_end_code_; }
        int& code;
    };
    int code = 0;
    // The test keeps no pointer to the new object, which deletes itself when the window ends and
    // must not be touched after that.
    const WindowHandle window =
        CreateDialogIndirectParam({}, device.GetFrame().GetHandle(), {}, CDialogBase::DialogProc,
                                  ToLParam<CWndBase>(new Modeless(code)));
    SendMessage(window, WM_COMMAND, IDCLOSE);
    EXPECT_EQ(code, IDCLOSE);
    EXPECT_FALSE(IsWindow(window));
}

TEST_F(NativeDialog, PageThatDeclinesToBeAppliedKeepsItsSheetOpen)
{
    // A plain CDialogBase, with nothing overridden, declines to be applied. So OK leaves the sheet
    // running, and only Escape ends it.
    CDialogBase page(kFormDialog, {});
    test::PropertySheet sheet;
    const PropSheetPage description{.instance = *ResourceModule::Load(u"\\Test.mui"),
                                    .template_id = kFormDialog,
                                    .procedure = PropPageDialogProc,
                                    .page = &page};
    device.Start([&] { answer = sheet.Run(description); });
    device.TapText(u"OK");
    EXPECT_EQ(answer, std::nullopt);
    EXPECT_EQ(sheet.state.state, 0u);
    device.PressKey(VK_ESCAPE);
    EXPECT_EQ(answer, IDCANCEL);
    EXPECT_EQ(sheet.state.state, PropertySheetState::kEnded);
}

} // namespace
} // namespace orvane::shell
