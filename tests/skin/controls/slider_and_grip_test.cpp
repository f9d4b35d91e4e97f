/*
 * Drags a slider's thumb and a grip with a simulated stylus and checks the exact sequence of
 * pressed, moved and released commands. Stroke plays the whole gesture and returns the commands it
 * caused; a single point makes a tap. Pixels are read afterwards to confirm that what is drawn
 * agrees with what was reported.
 */
#include "skin/controls/drag_grip.h"
#include "skin/controls/slider.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using testing::ElementsAre;

constexpr int kId = 20;
// Both kinds share one id, which works because a test shows just one of them at a time.
constexpr ControlBinding kBindings[] = {{SkinElementType::Slider, "", kId},
                                        {SkinElementType::ImgCtrl, "", kId}};

class Dragging : public testing::Test {
protected:
    /// Its thumb of 16 travels 200 pixels, with its middle from 18 to 218.
    CSlider& ShowSlider()
    {
        device.ShowElements(R"(<fill color="#000000"/><slider rect="10,10,216,16">
            <image name="Slider" source_a="disc.16x16.bmp" colorize="#FF0000"/></slider>)",
                            kBindings);
        return device.Get<CSlider>(kId);
    }

    // Needs at least one point, since the first is dereferenced for the press. Time advances
    // before each move and before the release, so the steps arrive as separate events.
    std::vector<Command> Stroke(std::initializer_list<Point> points)
    {
        device.Press(*points.begin());
        for (const Point point : std::span(points).subspan(1)) {
            device.Advance(20);
            device.MoveTo(point);
        }
        device.Advance(20);
        device.Release();
        device.Settle();
        return device.TakeCommands();
    }

    test::SkinnedDevice device{{240, 320}};
};

TEST_F(Dragging, ASliderFollowsTheStylusWithinItsRange)
{
    ShowSlider();
    // The value is (x - 18) / 200 of the range: 239 is past the end and gives 100, 0 gives 0, and
    // 118 gives 50. At 119 the result is 50.5, still reported as 50, so no further move is sent.
    // Leaving the control vertically, at y = 60, does not end the drag.
    EXPECT_THAT(Stroke({{20, 18}, {239, 60}, {0, 18}, {118, 18}, {119, 18}}),
                ElementsAre(Command{kId, DRAGN_PRESSED, 0}, Command{kId, DRAGN_MOVED, 100},
                            Command{kId, DRAGN_MOVED, 0}, Command{kId, DRAGN_MOVED, 50},
                            Command{kId, DRAGN_RELEASED, 50}));
    EXPECT_GT(RedOf(device.ColorAt({118, 18})), 200);
    EXPECT_EQ(device.PixelAt({18, 18}), 0);
}

TEST_F(Dragging, ATapMovesASliderUnlessItIsOnTheThumb)
{
    ShowSlider().SetRange(-127, 127);
    // Value 0 puts the thumb's middle at 118, so it covers 110 to 126. A tap at 123 hits it and
    // changes nothing, though that place on the track would mean about 6.
    EXPECT_THAT(Stroke({{123, 18}}),
                ElementsAre(Command{kId, DRAGN_PRESSED, 0}, Command{kId, DRAGN_RELEASED, 0}));
    // The press still carries the old value; the jump to the tapped place shows in the release
    // alone, without a move command.
    EXPECT_THAT(Stroke({{12, 18}}),
                ElementsAre(Command{kId, DRAGN_PRESSED, 0}, Command{kId, DRAGN_RELEASED, -127}));
}

TEST_F(Dragging, ASliderWithAnEmptyRangeStaysPut)
{
    CSlider& slider = ShowSlider();
    slider.SetRange(7, 7);
    // With both limits equal there is no length to scale by: the value stays 7 and the thumb rests
    // at the track's start.
    EXPECT_THAT(Stroke({{20, 18}, {200, 18}}),
                ElementsAre(Command{kId, DRAGN_PRESSED, 7}, Command{kId, DRAGN_RELEASED, 7}));
    EXPECT_EQ(slider.GetThumbRect().left, 10);
}

TEST_F(Dragging, AGripReportsEveryTwoPixelsWithinItsHeight)
{
    device.ShowElements(R"(<fill color="#000000"/><imgctrl rect="0,100,40,120"/>)", kBindings);
    device.Get(kId).ReplaceWith<CDragGrip>()->Invalidate();
    // Distances count from the press at 150 and go out in steps of two, so 151 is silent and 152
    // gives 2. The last point is limited to the grip's top at 100, giving 100 - 150 = -50.
    EXPECT_THAT(Stroke({{20, 150}, {20, 151}, {20, 152}, {90, 10}}),
                ElementsAre(Command{kId, DRAGN_PRESSED}, Command{kId, DRAGN_MOVED, 2},
                            Command{kId, DRAGN_MOVED, -50}, Command{kId, DRAGN_RELEASED}));
    for (const int y : {110, 135, 160, 185, 210})
        EXPECT_EQ(device.PixelAt({20, y}) == 0xFFFF, y > 110 && y < 210) << y;
}

} // namespace
} // namespace orvane::skin
