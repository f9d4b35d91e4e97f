/*
 * Presses, holds and drags a skinned button and compares its colour, label position and commands
 * with what the gesture should yield. Each picture has its own colour, so one pixel read by Look
 * tells which state is drawn. Commands pile up until TakeCommands collects them, so one
 * expectation can cover several gestures.
 */
#include "skin/controls/button.h"

#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr int IDC_GO = 100;
constexpr ControlBinding kBindings[] = {{SkinElementType::Button, "go", IDC_GO}};
// Lies inside the button, which spans 10 to 110 across, but left of both labels, so text cannot
// disturb the colour read here.
constexpr Point kInside{15, 25};
constexpr Point kOutside{200, 200};
constexpr ColorRef kNormal = Rgb(255, 0, 0);
constexpr ColorRef kPressed = Rgb(0, 255, 0);
constexpr ColorRef kSecondLook = Rgb(0, 0, 255);

class Button : public testing::Test {
protected:
    CButton& Show(const std::string& attributes = {})
    {
        const std::string box = R"( source_a="rounded.9x9.bmp" repeat="8,8" )";
        device_.ShowElements(
            R"(<button name="go" rect="10,10,100,40" colorize="#FF0000")" + box + attributes + ">" +
                R"(<image name="pressed" colorize="#00FF00")" + box + "/>" +
                R"(<image name="Type2.blue" colorize="#0000FF")" + box + "/>" +
                R"(<text rect="30,0,0,0" size="16"/><text name="Pressed" rect="60,0,0,0" size="16"/>)"
                "</button>",
            kBindings);
        return device_.Get<CButton>(IDC_GO);
    }

    ColorRef Look()
    {
        device_.Settle();
        return device_.ColorAt(kInside);
    }

    test::SkinnedDevice device_;
};

TEST_F(Button, LightsWhilePressedAndClicksOnlyWhenReleasedInside)
{
    CButton& button = Show();
    button.SetText(u"Go");
    device_.Press(kInside);
    EXPECT_EQ(Look(), kPressed);
    // Label offsets count from the button's left edge at 10: the pressed label starts at 10 + 60 =
    // 70, the normal one at 10 + 30 = 40.
    EXPECT_GE(device_.FindText(u"Go").value().rect.left, 70) << "the pressed label";
    device_.Release();
    EXPECT_EQ(Look(), kNormal);
    EXPECT_LT(device_.FindText(u"Go").value().rect.left, 70);
    EXPECT_THAT(device_.TakeCommands(), ElementsAre(Command{IDC_GO, BTNN_CLICKED}));

    device_.Hold(kInside);
    EXPECT_THAT(device_.TakeCommands(), ElementsAre(Command{IDC_GO, BTNN_CLICKED})) << "a slow tap";

    device_.Drag(kInside, kOutside);
    // The flag to turn on is the first argument here, whereas SetState takes it as the second.
    button.SetButtonState(CTRLF_DISABLED, {});
    device_.Tap(kInside);
    EXPECT_THAT(device_.TakeCommands(), IsEmpty());

    button.SetLook(2);
    EXPECT_EQ(Look(), kSecondLook);
    // The skin has no picture for look 3, so the button falls back to its unnamed one.
    button.SetLook(3);
    EXPECT_EQ(Look(), kNormal);
}

TEST_F(Button, CheckButtonTogglesUnlessThePressIsAbandoned)
{
    CButton& button = Show(R"(style="check")");
    device_.Tap(kInside);
    device_.Drag(kInside, kOutside);
    EXPECT_EQ(Look(), kPressed);
    device_.Tap(kInside);
    EXPECT_EQ(Look(), kNormal);
    // The tap that checks sends BTNN_CHECKED and the one that unchecks sends BTNN_CLICKED; the
    // abandoned drag between them adds nothing.
    EXPECT_THAT(device_.TakeCommands(),
                ElementsAre(Command{IDC_GO, BTNN_CHECKED}, Command{IDC_GO, BTNN_CLICKED}));

    // With this flag a hold is reported as CTLN_HOLD instead of ending as a tap, so the check mark
    // must not change.
    button.SetState({}, CTRLF_LONGPRESS, Redraw::No);
    device_.Hold(kInside);
    EXPECT_FALSE(button.IsChecked());
    EXPECT_THAT(device_.TakeCommands(), ElementsAre(testing::Field(&Command::code, CTLN_HOLD)));
}

} // namespace
} // namespace orvane::skin
