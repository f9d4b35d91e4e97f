/*
 * Checks the arithmetic of two scaling functions directly, without a dialog: a size that covers a
 * box, and a scale for contact photos.
 */
#include "viewer/tools/picture_targets.h"
#include "viewer/tools/resize_dialog.h"

#include <gmock/gmock.h>

namespace orvane::viewer {
namespace {

TEST(CoverBox, KeepsTheProportionsAndNeverEnlarges)
{
    struct Case {
        Size picture;
        Size box;
        Size size;
        int percent;
    };
    // A picture without a size takes the size of the box, at 100 percent.
    const Case cases[] = {
        {{1600, 1200}, {480, 800}, {1066, 800}, 66},
        {{1600, 1200}, {800, 480}, {800, 600}, 50},
        {{640, 480}, {960, 1600}, {640, 480}, 100},
        {{0, 0}, {120, 160}, {120, 160}, 100},
    };
    for (const auto& [picture, box, size, percent] : cases) {
        const ResizeChoice choice = CoverBox(picture, box);
        EXPECT_EQ(choice.size, size) << picture.width << "x" << picture.height;
        // The cast cuts off the fraction: 800 / 1200 gives 66, not 67.
        EXPECT_EQ(static_cast<int>(choice.ratio * 100), percent) << picture.width << "x" << picture.height;
    }
}

TEST(ContactFitScale, ShrinksToThePhotoButNeverEnlarges)
{
    EXPECT_DOUBLE_EQ(GetContactFitScale({100, 100}), 0.72);
    EXPECT_DOUBLE_EQ(GetContactFitScale({50, 60}), 1.0);
    // Both reduced widths come to 72: 100 * 0.72 and 240 * 0.3.
    EXPECT_DOUBLE_EQ(GetContactFitScale({240, 320}), 0.3);
}

} // namespace
} // namespace orvane::viewer
