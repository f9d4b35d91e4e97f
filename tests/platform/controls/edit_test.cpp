/*
 * Drives an edit control with keys, stylus and window messages, and checks its text, the clipboard
 * and what the screen shows. Open replaces the control and gives it the focus; it has to come
 * first in a test, since everything after it uses the `edit` handle that it sets.
 */
#include "platform/controls/edit.h"

#include "platform/graphics/text.h"
#include "platform/window/clipboard.h"
#include "platform/window/queue.h"
#include "tests/support/platform/scripted_device.h"
#include "tests/support/platform/test_window.h"

#include <gtest/gtest.h>

namespace orvane::test {
namespace {

using namespace platform;

struct Edit : testing::Test {
    void Open(WindowStyle style, std::u16string_view text = {})
    {
        DestroyWindow(edit);
        edit = CreateWindowEx({.class_name = u"edit",
                               .text = text,
                               .style = WS_CHILD | WS_VISIBLE | style,
                               .rect = Rect{0, 0, 200, 100},
                               .parent = frame});
        SetFocus(edit);
        device.Settle();
    }

    std::u16string Text() const { return GetWindowText(edit); }
    // Turns text into an x position for the stylus: the width of "one " is where "two" begins.
    static int WidthOf(std::u16string_view text) { return GetTextExtent(GetSystemFont(), text).width; }

    ScriptedDevice device;
    TestWindow frame{Rgb(0, 0, 0)};
    WindowHandle edit;
};

TEST_F(Edit, TypesMovesAndErasesWholeCharacters)
{
    Open(0);
    device.Type(u"a\U0001F600\U0001F600 two");
    // Goes to the start of "two", and the next key to the left of the space, so Backspace meets
    // the second emoji. Each emoji is two UTF-16 units, which must go together.
    device.PressKey(VK_LEFT, VK_CONTROL);
    device.PressKey(VK_LEFT);
    device.PressKey(VK_BACK);
    EXPECT_EQ(Text(), u"a\U0001F600 two");
    device.PressKey(VK_LEFT);
    device.PressKey(VK_DELETE);
    // Selects " two", which the typed letter then replaces.
    device.PressKey(VK_END, VK_SHIFT);
    device.Type(u"ü");
    EXPECT_EQ(Text(), u"aü");
    EXPECT_TRUE(device.Shows(u"aü"));
}

TEST_F(Edit, SelectsWithTheStylusCutsPastesAndUndoes)
{
    Open(0, u"one two three");
    device.Drag({0, 50}, {WidthOf(u"one "), 50});
    device.PressKey('X', VK_CONTROL);
    EXPECT_EQ(GetClipboardText(), u"one ");
    // The point lies inside "three", so the whole word is selected and the paste replaces it.
    device.DoubleTap({WidthOf(u"two thr"), 50});
    device.PressKey('V', VK_CONTROL);
    EXPECT_EQ(Text(), u"two one ");

    device.PressKey('Z', VK_CONTROL);
    EXPECT_EQ(Text(), u"two three");
    SendMessage(edit, EM_EMPTYUNDOBUFFER);
    EXPECT_FALSE(SendMessage(edit, EM_CANUNDO));
}

TEST_F(Edit, TakesOnlyWhatItsStyleAndLimitAllow)
{
    // The limit of 5 counts UTF-16 units: "abcd" and an emoji would make 6, so the emoji is
    // dropped whole. A single line ends at the first break, a lone \n becomes \r\n, and one wrong
    // character makes a number field refuse the entire paste.
    const std::tuple<WindowStyle, std::u16string, std::u16string> cases[] = {
        {0, u"abcdefgh", u"abcde"},         {0, u"abcd\U0001F600", u"abcd"}, {0, u"ab\ncd", u"ab"},
        {ES_MULTILINE, u"a\nb", u"a\r\nb"}, {ES_NUMBER, u"12", u"12"},       {ES_NUMBER, u"1x", u""},
        {ES_READONLY, u"a", u""},
    };
    for (const auto& [style, pasted, expected] : cases) {
        Open(style);
        SendMessage(edit, EM_LIMITTEXT, 5);
        SetClipboardText(pasted);
        SendMessage(edit, WM_PASTE);
        EXPECT_EQ(Text(), expected);
    }
}

TEST_F(Edit, NeitherShowsNorCopiesAPassword)
{
    Open(ES_PASSWORD);
    device.Type(u"secret");
    EXPECT_EQ(device.DescribeTexts(), "  ••••••\n");
    // 0 to -1 selects everything, so the copy has something to refuse.
    SendMessage(edit, EM_SETSEL, 0, -1);
    SendMessage(edit, WM_COPY);
    EXPECT_FALSE(HasClipboardText());
    EXPECT_EQ(Text(), u"secret");
}

TEST_F(Edit, BreaksLinesOnlyWhenItWantsReturnAndScrollsToTheCaret)
{
    Open(ES_MULTILINE);
    device.PressKey(VK_RETURN);
    EXPECT_EQ(Text(), u"");
    // Without ES_WANTRETURN the key goes on to the parent window.
    EXPECT_EQ(frame.Take(WM_KEYDOWN).size(), 1U);

    Open(ES_MULTILINE | ES_WANTRETURN);
    for (const std::u16string_view line : {u"first", u"b", u"c", u"d", u"last"}) {
        device.Type(line);
        device.PressKey(VK_RETURN);
    }
    // Removes the break after "last", so the caret stands at the end of that line. Up then lands
    // at the end of the shorter "d", where the "!" goes.
    device.PressKey(VK_BACK);
    EXPECT_TRUE(device.Shows(u"last"));
    EXPECT_FALSE(device.Shows(u"first"));
    device.PressKey(VK_UP);
    device.Type(u"!");
    EXPECT_EQ(Text(), u"first\r\nb\r\nc\r\nd!\r\nlast");
}

} // namespace
} // namespace orvane::test
