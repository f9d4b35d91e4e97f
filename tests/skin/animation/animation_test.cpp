/*
 * Runs animations on a skinned device and records each value they are given. The frame calls
 * ApplyInt at every tick until the end value is reached or the method returns false.
 */
#include "skin/animation/animation.h"
#include "skin/paint/canvas.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::skin {
namespace {

using testing::ElementsAre;

class Recording : public CAnimation {
public:
    using CAnimation::CAnimation;
    std::vector<int> values;
    std::size_t frame_limit = 100;

private:
    // Green is painted for the end value only, so the pixel read afterwards shows which frame came
    // last. Returning false stops the run, here once frame_limit values are recorded.
    bool ApplyInt(CCanvas& canvas, int value) override
    {
        EXPECT_TRUE(GetInputFlags().Has(InputFlag::Animation));
        values.push_back(value);
        canvas.FillAlpha({}, value == kEndValue ? Rgb(0, 255, 0) : Rgb(255, 0, 0));
        return values.size() < frame_limit;
    }
};

TEST(Animation, DrawsAFrameAtEveryTickAndEndsOnItsLastValue)
{
    // A duration of 120 at ticks of 30 gives five frames and takes 150 ms. EaseQuadIn squares the
    // progress: a quarter of the way is 0.0625, or 625. A duration of 10 leaves only both ends,
    // and 0 only the end value.
    const struct {
        EasingCurve curve;
        std::uint32_t duration;
        std::vector<int> values;
    } cases[] = {
        {nullptr, 120, {0, 2500, 5000, 7500, 10000}},
        {EaseQuadIn, 120, {0, 625, 2500, 5625, 10000}},
        {EaseQuadOut, 120, {0, 4375, 7500, 9375, 10000}},
        {EaseQuadInOut, 120, {0, 1250, 5000, 8750, 10000}},
        {EaseQuadOutIn, 120, {0, 3750, 5000, 6250, 10000}},
        {EaseQuadOut, 10, {0, 10000}},
        {nullptr, 0, {10000}},
    };
    test::SkinnedDevice device;
    for (const auto& c : cases) {
        Recording animation(nullptr, c.duration, c.curve);
        const std::uint32_t start = platform::GetTickCount();
        device.Start([&] { device.GetFrame().RunAnimation(animation, 30); });
        EXPECT_EQ(animation.values, c.values);
        EXPECT_EQ(platform::GetTickCount() - start, 30 * c.values.size());
        EXPECT_EQ(device.ColorAt({100, 100}), Rgb(0, 255, 0));
        EXPECT_TRUE(GetInputFlags().IsEmpty());
    }
}

TEST(Animation, CanStopEarlyAndTellsItsTargetWhenItGoes)
{
    test::SkinnedDevice device;
    CControl target;
    target.SetAnimationId(1);
    {
        Recording animation(&target, 120);
        animation.frame_limit = 2;
        device.Start([&] { device.GetFrame().RunAnimation(animation, 30); });
        EXPECT_THAT(animation.values, ElementsAre(0, 2500));
        // Stopping early does not clear the id; the destructor does, hence the inner block.
        EXPECT_EQ(target.GetAnimationId(), 1);
    }
    EXPECT_EQ(target.GetAnimationId(), 0);
}

} // namespace
} // namespace orvane::skin
