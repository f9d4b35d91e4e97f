/*
 * Opens message boxes on simulated devices of several sizes, answers them by tap or key, and
 * checks the returned id, the layout and how overlong text is shortened. ShowMessageBox does not
 * return until it is answered, so the tests launch it through device.Start, which comes back while
 * the box is open. The answer is therefore written by the captured lambda and may be read only
 * after the tap or key that closes the box. GetActiveView gives the box itself in the meantime.
 */
#include "skin/dialogs/message_box.h"
#include "skin/string_ids.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

#include <set>

namespace orvane::skin {
namespace {

using namespace platform;

TEST(MessageBox, OffersItsButtonsAndAnswersWithTheChosenOne)
{
    const struct {
        MessageBoxFlags flags;
        // Captions with their answers, from left to right. The last one is also what Escape must
        // return: OK in a box with just that button, No for a plain yes or no question.
        std::vector<std::pair<std::u16string, int>> buttons;
    } kinds[] = {
        {MB_OK, {{u"OK", IDOK}}},
        {MB_OKCANCEL | MB_ICONEXCLAMATION, {{u"OK", IDOK}, {u"Cancel", IDCANCEL}}},
        {MB_YESNO | MB_ICONQUESTION, {{u"Yes", IDYES}, {u"No", IDNO}}},
        {MB_YESNOCANCEL | MB_ICONHAND, {{u"Yes", IDYES}, {u"No", IDNO}, {u"Cancel", IDCANCEL}}},
    };
    test::SkinnedDevice device;
    device.UseDefaultSkin();
    int answer = 0;
    for (const auto& kind : kinds) {
        const auto ask = [&] { answer = ShowMessageBox(u"Message", u"Title", kind.flags); };
        for (const auto& [caption, id] : kind.buttons) {
            device.Start(ask);
            // The title and the message make two texts, and each button adds its caption.
            EXPECT_EQ(device.GetTexts().size(), 2 + kind.buttons.size()) << device.DescribeTexts();
            device.TapText(caption);
            EXPECT_EQ(answer, id);
        }

        device.Start(ask);
        const int left = device.Get(kind.buttons.front().second).GetRect().left;
        const int right = device.Get(kind.buttons.back().second).GetRect().right;
        // The row of buttons is centred when the gap on its left equals the gap on its right; one
        // pixel is allowed for an odd remainder.
        EXPECT_NEAR(left, device.GetScreenSize().width - right, 1);
        // The last tap left exactly the id that Escape should give, so without this reset a key
        // that did nothing would pass.
        answer = 0;
        device.PressKey(VK_ESCAPE);
        EXPECT_EQ(answer, kind.buttons.back().second);
    }
}

TEST(MessageBox, EachIconLooksDifferent)
{
    test::SkinnedDevice device;
    device.UseDefaultSkin();
    std::set<std::vector<Pixel565>> looks;
    for (const MessageBoxFlags icon :
         {MB_OK, MB_ICONASTERISK, MB_ICONQUESTION, MB_ICONEXCLAMATION, MB_ICONHAND}) {
        device.Start([&] { ShowMessageBox(u"Message", u"Title", icon); });
        // Title, text and button are the same each time, so just the icon can make two looks
        // differ. The pixels must be taken before the tap closes the box.
        looks.insert(device.GetPixels(GetActiveView()->GetRect()));
        device.TapText(u"OK");
    }
    EXPECT_EQ(looks.size(), 4U) << "a question and a piece of information share one";
}

TEST(MessageBox, GrowsWithItsTextAndStaysInTheMiddleOfAnyScreen)
{
    std::u16string text;
    for (int i = 0; i < 3; ++i)
        text += u"This picture & its notes could not be saved. ";
    for (const Size screen : {Size{240, 320}, Size{480, 640}, Size{800, 480}}) {
        test::SkinnedDevice device(screen);
        device.UseDefaultSkin();
        device.Start([&] { ShowMessageBox(text, u"Title", MB_YESNOCANCEL | MB_ICONHAND); });
        // The first pass keeps the size the box was opened at; the second turns the screen under
        // the open box, which has to lay itself out again.
        for (const Size turned : {screen, screen.Transposed()}) {
            device.Resize(turned);
            const Rect box = GetActiveView()->GetRect();
            EXPECT_NEAR(box.Center().x, turned.width / 2, 1);
            EXPECT_NEAR(box.Center().y, turned.height / 2, 1);
            // Title, message and three captions.
            EXPECT_EQ(device.GetTexts().size(), 5U) << device.DescribeTexts();
            for (const test::ShownText& shown : device.GetTexts())
                EXPECT_TRUE(!shown.is_cut && box.Contains(shown.rect)) << turned.width;
        }
    }
}

TEST(MessageBox, KeepsItsButtonsInReachUnderAnEndlessText)
{
    test::SkinnedDevice device({240, 320});
    device.UseDefaultSkin();
    int answer = 0;
    device.Start([&] {
        // "50% of " has 7 characters, the argument 2030 and the rest 11, which makes 2048. One too
        // many, so the final 0 is lost and the text ends in 123456789.
        answer = ShowMessageBoxExFmtStr(nullptr, nullptr, MB_YESNO, IDS_CANCEL, u"%d%% of %s 1234567890",
                                        {50, std::u16string(2030, u'x')});
    });
    // Formatted into 2047 characters, of which the end shows.
    const test::ShownText shown = device.FindText(u"50% of xx").value();
    EXPECT_TRUE(shown.text.ends_with(u"x 123456789") && !shown.is_cut) << device.DescribeTexts();
    // This is the title, taken from IDS_CANCEL; a yes or no box has no such button.
    EXPECT_TRUE(device.Shows(u"Cancel"));
    device.TapText(u"No");
    EXPECT_EQ(answer, IDNO);
}

TEST(MessageBox, AnyTextTooLongForTheScreenLosesItsMiddleAndKeepsItsQuestion)
{
    std::u16string many_words;
    for (int i = 0; i < 40; ++i)
        many_words += u"These pictures could not be sent. ";
    // A single word of 300 letters offers no space to break at, unlike the many short sentences.
    const std::u16string long_word = u"Cannot open '" + std::u16string(300, u'w') + u".jpg'.";
    for (const std::u16string& start : {many_words, long_word}) {
        const std::u16string text = start + u"\n\nPress 'Yes' to continue.";
        for (const Size screen : {Size{240, 320}, Size{800, 480}}) {
            test::SkinnedDevice device(screen);
            device.UseDefaultSkin();
            device.Start([&] { ShowMessageBox(text, u"Title", MB_YESNO | MB_ICONEXCLAMATION); });
            const std::optional<test::ShownText> shown = device.FindText(start.substr(0, 12));
            // Stops here if the beginning is not on screen, because the checks below dereference
            // the result.
            ASSERT_TRUE(shown) << device.DescribeTexts();
            EXPECT_FALSE(shown->is_cut) << device.DescribeTexts();
            EXPECT_TRUE(shown->text.ends_with(u"\n\nPress 'Yes' to continue.")) << screen.width;
            // Shorter than the original and yet not cut: the box takes characters out before
            // drawing instead of letting the drawing clip them.
            EXPECT_LT(shown->text.size(), text.size());
            EXPECT_LE(shown->rect.bottom, device.Get(IDYES).GetRect().top) << screen.width;
            device.TapText(u"No");
        }
    }
}

TEST(MessageBox, AnswersZeroWithoutItsElementOrAFrame)
{
    test::SkinnedDevice device;
    device.UseSkin("");
    // Called without device.Start because no box opens and the call returns at once. Zero is none
    // of the button ids.
    EXPECT_EQ(ShowMessageBoxById(IDS_OK, IDS_OK, MB_OK), 0);
    // Brings the element back, so that the next zero can only come from the closed frame.
    device.UseDefaultSkin();
    device.Close();
    EXPECT_EQ(ShowMessageBoxFmt(MB_OK, IDS_OK, IDS_OK, 1), 0);
}

} // namespace
} // namespace orvane::skin
