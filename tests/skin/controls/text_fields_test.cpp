/*
 * Types into skinned edit fields on a simulated device and follows the focus, the input panel, the
 * clipboard and the pixels as the user moves between controls and screens. The fixture shows two
 * edits, a button and a label; the tests reach them by id or through references bound once at
 * construction. PixelsOf settles the device first, so pending repaints are on screen before
 * colours are compared.
 */
#include "platform/window/clipboard.h"
#include "platform/window/input_panel.h"
#include "platform/window/paint.h"
#include "skin/controls/button.h"
#include "skin/controls/edit_control.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using namespace platform;
using testing::Contains;
using testing::ElementsAre;

enum { IDC_NAME = 10, IDC_PASSWORD, IDC_GO, IDC_LABEL };
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Edit, "name", IDC_NAME},
    {SkinElementType::Edit, "password", IDC_PASSWORD},
    {SkinElementType::Button, "go", IDC_GO},
    {SkinElementType::Text, "label", IDC_LABEL},
};

bool IsPanelUp()
{
    return SHSipInfo().flags & SIPF_ON;
}

class TextFields : public testing::Test {
protected:
    std::vector<Pixel565> PixelsOf(const CControl& control)
    {
        device.Settle();
        return device.GetPixels(control.GetRect());
    }

    // Must stay the first member: the references below are initialized from it in order of
    // declaration.
    test::SkinnedDevice device;
    CControl& screen = device.ShowElements(R"(
        <edit name="name" rect="10,10,400,50" bkgnd="#0000FF" color="#FFFFFF" border="#FF0000"/>
        <edit name="password" rect="10,70,400,50" color="#000000"/>
        <button name="go" rect="10,130,100,50"/>
        <text name="label" rect="10,200,400,60" size="40" color="#00FF00">
            <color name="disabled" color="#FF0000"/>
        </text>)",
                                           kBindings);
    CEditCtrl& name = device.Get<CEditCtrl>(IDC_NAME);
    CEditCtrl& password = device.Get<CEditCtrl>(IDC_PASSWORD);
};

TEST_F(TextFields, ALabelShowsItsTextLiterallyAndRepaintsOnlyForANewOne)
{
    auto& label = device.Get<CTextCtrl>(IDC_LABEL);
    label.SetText(u"Tom & Jerry");
    // At size 40 the strokes are thick enough to hold pixels of the pure text colour, so blending
    // at their edges does not matter. The ampersand must appear as itself, not as a shortcut mark.
    EXPECT_THAT(PixelsOf(label), Contains(Pack565(0, 255, 0)));
    EXPECT_TRUE(device.Shows(u"Tom & Jerry"));

    label.SetText(u"Tom & Jerry");
    // PixelsOf has already painted everything, so an empty update area means that the equal text
    // invalidated nothing.
    EXPECT_TRUE(GetUpdateRect(device.GetFrame().GetHandle()).IsEmpty());
    label.Enable(false);
    EXPECT_THAT(PixelsOf(label), Contains(Pack565(255, 0, 0)));
}

TEST_F(TextFields, TakeTypingUntilTheFocusMovesOn)
{
    password.SetState({}, EDITF_PASSWORD, Redraw::No);
    device.TapControl(IDC_NAME);
    device.Type(u"Ann");
    EXPECT_EQ(name.GetText(), u"Ann");
    EXPECT_EQ(device.ColorAt({400, 35}), Rgb(0, 0, 255));
    EXPECT_THAT(PixelsOf(name), Contains(Pack565(255, 255, 255)));

    device.TapControl(IDC_PASSWORD);
    device.Type(u"secret");
    EXPECT_TRUE(IsPanelUp());
    EXPECT_FALSE(device.Shows(u"secret"));

    device.TapControl(IDC_GO);
    // The button has taken the focus, so these keys must reach neither field.
    device.Type(u"stray");
    EXPECT_THAT(device.TakeCommands(), Contains(Command{IDC_GO, BTNN_CLICKED}));
    EXPECT_FALSE(IsPanelUp());
    EXPECT_EQ(password.GetText(), u"secret");
    // Eight asterisks stand for the six letters of the password, so its length does not show.
    EXPECT_TRUE(device.Shows(u"Ann") && device.Shows(u"********")) << device.DescribeTexts();
}

TEST_F(TextFields, LetTheFirstTapOutsideThrough)
{
    name.SetFocus();
    device.TapControl(IDC_GO);
    // One tap both ends the editing and clicks the button; a tap swallowed by the field would
    // leave this list empty.
    EXPECT_THAT(device.TakeCommands(), ElementsAre(Command{IDC_GO, BTNN_CLICKED}));
}

TEST_F(TextFields, LimitWhatIsTyped)
{
    name.SetState({}, EDITF_NUMBER | EDITF_AUTOHSCROLL, Redraw::No);
    name.SetFocus();
    name.SetText(u"selected");
    // SetText leaves the text of a focused field selected, so typing replaces it. The x is refused
    // as no digit, and of the 101 digits the first kMaxTypedLength stay, so this holds only while
    // that limit is no more than 101.
    device.Type(u"1x" + std::u16string(100, u'2'));
    EXPECT_EQ(name.GetText(), u"1" + std::u16string(CEditCtrl::kMaxTypedLength - 1, u'2'));
}

TEST_F(TextFields, KeepTheTextWhenHiddenAndReopenWithTheirScreen)
{
    name.SetFocus();
    device.Type(u"An");
    CControl& cover = device.ShowScreen({});
    EXPECT_FALSE(IsPanelUp() || device.Shows(u"An"));

    device.GetFrame().SwitchRoot(&screen, Visible::Yes, UpdateNow::Yes);
    EXPECT_FALSE(cover.IsVisible());
    // No tap comes first: switching back to the screen must restore the focus and the caret after
    // "An".
    device.Type(u"n");
    name.Show(false);
    EXPECT_EQ(name.GetText(), u"Ann");
    EXPECT_FALSE(IsPanelUp());
}

TEST_F(TextFields, HaveAMenuForTheClipboard)
{
    // Holding the stylus on the field opens its menu, and the item is then tapped by its caption.
    const auto choose = [&](std::u16string_view item) {
        device.Hold(test::CenterOf(IDC_NAME));
        device.TapText(item);
    };
    name.SetFocus();
    device.Type(u"one");
    choose(u"SelectAll");
    choose(u"Cut");
    EXPECT_EQ(GetClipboardText(), u"one");
    EXPECT_EQ(name.GetText(), u"");
    choose(u"Undo");
    EXPECT_EQ(name.GetText(), u"one");

    SetClipboardText(u"two");
    // Moves the caret behind "one" and drops any selection, so that Paste appends instead of
    // replacing.
    device.PressKey(VK_END);
    choose(u"Paste");
    // Nothing is selected explicitly before Copy, nor before Clear below, yet both take the whole
    // text.
    choose(u"Copy");
    EXPECT_EQ(GetClipboardText(), u"onetwo");
    choose(u"Clear");
    EXPECT_EQ(name.GetText(), u"");
}

} // namespace
} // namespace orvane::skin
