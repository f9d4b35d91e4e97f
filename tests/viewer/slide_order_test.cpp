/*
 * Checks the order in which a slideshow visits the entries of a catalog list, in sequence and
 * shuffled. The fixture fills a folder and browses it, and each case then builds an order over
 * that list and feeds every answer back in as the current slide. Indexes count all entries, so a
 * show must step over the folder by itself.
 */
#include "tests/catalog/catalog_test.h"
#include "viewer/slideshow/slide_order.h"

#include <set>

namespace orvane::test {
namespace {

using viewer::CSlideOrder;
using viewer::kNoSlide;
using viewer::SlideDirection;
using viewer::SlideSettings;

/// Five pictures, and a folder first that no show stops at.
class SlideOrder : public CatalogTest {
protected:
    // After browsing, the folder has index 0 and the pictures have 1 to 5, which the expected
    // lists below depend on.
    SlideOrder()
    {
        device.MakeFolder(u"\\P\\Sub");
        for (const char16_t* name : {u"\\a.jpg", u"\\b.jpg", u"\\c.jpg", u"\\d.jpg", u"\\e.jpg"})
            AddPicture(std::u16string(u"\\P") + name);
        Browse(u"\\P");
    }

    SlideSettings settings;
};

TEST_F(SlideOrder, GoesEitherWayPastOtherEntriesAndStartsWhereItCanGoOn)
{
    ASSERT_THAT(Names(), ElementsAre(u"Sub", u"a.jpg", u"b.jpg", u"c.jpg", u"d.jpg", u"e.jpg"));
    const struct {
        SlideDirection direction;
        bool repeat;
        int wanted;
        std::vector<int> expected;
    } cases[] = {
        {SlideDirection::Forward, false, 0, {1, 2, 3, 4, 5, kNoSlide}},
        {SlideDirection::Forward, false, 3, {3, 4, 5, kNoSlide}},
        // From the last picture there would be nothing to go on to.
        {SlideDirection::Forward, false, 5, {1, 2, 3, 4, 5, kNoSlide}},
        {SlideDirection::Forward, true, 4, {4, 5, 1, 2}},
        {SlideDirection::Backward, false, 3, {3, 2, 1, kNoSlide}},
        {SlideDirection::Backward, false, 1, {5, 4, 3, 2, 1, kNoSlide}},
        {SlideDirection::Backward, true, 2, {2, 1, 5, 4}},
    };
    for (const auto& [direction, repeat, wanted, expected] : cases) {
        SCOPED_TRACE(testing::Message()
                     << static_cast<int>(direction) << " repeat " << repeat << " from " << wanted);
        settings = {.repeat = repeat, .direction = direction};
        CSlideOrder order(list, settings);
        std::vector<int> shown = {order.GetFirstIndex(wanted)};
        // The expected length ends the loop, as a repeating show never does. Going forward from 4
        // with repeat gives 4, 5, 1, 2: it wraps past the folder at 0.
        while (shown.size() < expected.size())
            shown.push_back(order.GetNextIndex(shown.back()));
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(SlideOrder, ShuffledDrawsOnceForEachSlideAndShowsEachPictureOnceARound)
{
    for (const bool repeat : {false, true}) {
        SCOPED_TRACE(repeat);
        settings = {.repeat = repeat, .direction = SlideDirection::Random};
        CSlideOrder order(list, settings);
        std::vector<int> shown = {order.GetFirstIndex(2)};
        // The reset is told which picture is on the screen, so that the first round leaves it out.
        order.ResetShuffle(shown.back());
        // A round is made of all the pictures but the one that is shown when it begins.
        for (int round = 0; round < (repeat ? 3 : 1); ++round) {
            // Starting the set with the current picture makes its return within the round count as
            // a repeat.
            std::set<int> in_round = {shown.back()};
            // Five pictures less the one being shown leave four draws to a round.
            for (int slide = 0; slide < 4; ++slide) {
                const int next = order.GetNextIndex(shown.back());
                // Checked, preloaded and shown: asking again changes nothing until it has been shown.
                EXPECT_EQ(order.GetNextIndex(shown.back()), next);
                EXPECT_EQ(order.GetNextIndex(shown.back()), next);
                // Stops the test before an end marker could be used as an index into the list.
                ASSERT_NE(next, kNoSlide);
                EXPECT_TRUE(list.GetItem(next)->IsPicture());
                EXPECT_TRUE(in_round.insert(next).second) << next << " came twice in round " << round;
                shown.push_back(next);
            }
        }
        // After the last full round a show without repeat has to end, while a repeating one begins
        // another round.
        EXPECT_EQ(order.GetNextIndex(shown.back()) == kNoSlide, !repeat);
    }
}

} // namespace
} // namespace orvane::test
