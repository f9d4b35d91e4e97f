/*
 * Checks the text helpers with small literals: conversion between encodings, case folding, number
 * scanning, MulDiv and Format. Most expectations sit on an edge, such as a split surrogate pair,
 * an overflow or an argument of the wrong type.
 */
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

#include <climits>
#include <gtest/gtest.h>

namespace orvane::platform {
namespace {

TEST(Utf8, ConvertsEveryLengthBothWays)
{
    EXPECT_EQ(FromUtf8("aé€😀"), u"aé€😀");
    EXPECT_EQ(ToUtf8(u"aé€😀"), "aé€😀");
    // Each lone half of a pair becomes one replacement mark.
    EXPECT_EQ(ToUtf8(std::u16string{u'a', 0xD83D, u'b', 0xDE00}), "a\uFFFDb\uFFFD");
    // A cut after two units would split the pair, so the whole character goes.
    EXPECT_EQ(Truncate(u"a😀", 2), u"a");
}

TEST(Utf8, RefusesWhatIsNotValid)
{
    // In order: a continuation byte alone, a slash spelled in two and in three bytes, an encoded
    // surrogate, a number above U+10FFFF, a sequence cut short and a byte that UTF-8 never uses.
    for (const char* bad :
         {"\x80", "\xC0\xAF", "\xE0\x80\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xE2\x82", "\xFF"})
        EXPECT_EQ(FromUtf8Strict(bad), std::nullopt) << testing::PrintToString(bad);
    EXPECT_EQ(FromUtf8("a\xE9z"), u"a\uFFFDz");
}

TEST(CodePage, KeepsEveryByteAndMarksWhatItLacks)
{
    std::string bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += static_cast<char>(byte);
    EXPECT_EQ(ToAnsi(FromAnsi(bytes)), bytes);
    EXPECT_EQ(FromAnsi("\x80\x9F\xE9"), u"€Ÿé");
    // The second character is two units long but gives a single question mark.
    EXPECT_EQ(ToAnsi(u"я😀"), "??");
}

TEST(Case, FoldsBeyondAscii)
{
    EXPECT_TRUE(EqualsNoCase(u"ÉTÉ ЛЕТО", u"été лето"));
    EXPECT_EQ(ToUpper(u"été"), u"ÉTÉ");
    EXPECT_LT(CompareNoCase(u"a", u"B"), 0);
    // The underscore lies between the upper and the lower case letters, so this order shows that
    // comparison folds to lower case.
    EXPECT_LT(CompareNoCase(u"_", u"A"), 0);
    EXPECT_GT(CompareNoCase(u"ab", u"A"), 0);
    // The match at 3 lies before the starting point 4, so the next one, at 6, is found.
    EXPECT_EQ(FindNoCase("<A><b><B>", "<b>", 4), 6u);
    EXPECT_EQ(FindNoCase(u"ab", u"abc"), std::u16string::npos);
}

TEST(Numbers, ReadsTheLeadingInteger)
{
    // The last number is the length read, with leading space and sign included. "0xZ" has no digit
    // after its prefix, so only the zero counts; base 0 reads "010" as octal; too large a number
    // is held at the limit, yet all 20 digits are consumed.
    const std::tuple<std::u16string_view, int, std::int64_t, std::size_t> cases[] = {
        {u" -12px", 10, -12, 4}, {u"+7", 10, 7, 2},
        {u"0x1F,", 16, 31, 4},   {u"0xZ", 16, 0, 1},
        {u"010", 0, 8, 3},       {u"--1", 10, 0, 0},
        {u"", 10, 0, 0},         {u"99999999999999999999", 10, INT64_MAX, 20},
    };
    for (const auto& [text, base, value, length] : cases) {
        EXPECT_EQ(ScanInteger(text, base).value, value) << ToUtf8(text);
        EXPECT_EQ(ScanInteger(text, base).length, length) << ToUtf8(text);
    }
    EXPECT_EQ(ToInt("-5000000000"), INT_MIN);
    EXPECT_EQ(ParseInteger("12 "), std::nullopt);
}

TEST(Numbers, ReadsOnlyFiniteReals)
{
    EXPECT_EQ(ScanDouble(u" -1.5e1,2").value, -15.0);
    for (const char* bad : {"nan", "inf", "1e999", "+-1"})
        EXPECT_EQ(ScanDouble(bad).length, 0u) << bad;
}

TEST(MulDiv, RoundsHalvesAwayFromZeroAndReportsOverflow)
{
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(3, 1, -2), -2);
    // The product exceeds 32 bits before the division brings it back into range. Below, the result
    // itself does not fit, which is reported as -1.
    EXPECT_EQ(MulDiv(INT_MAX, 4, 4), INT_MAX);
    EXPECT_EQ(MulDiv(INT_MAX, 4, 1), -1);
}

TEST(Format, FollowsPrintf)
{
    // The star takes 2 as the width, so 5 is written as "05".
    EXPECT_EQ(Format(u"%d.%0*d%c", 1, 2, 5, u'k'), u"1.05k");
    EXPECT_EQ(Format(u"%04x.mui %X %#x", 1031, -1, 255), u"0407.mui FFFFFFFF 0xff");
    EXPECT_EQ(Format(u"[%5s|%-4S|%.2s]", u"é", "ab", std::u16string(u"xyz")), u"[    é|ab  |xy]");
    EXPECT_EQ(Format(u"%05d %+i %.3d %lu%%", -42, 7, 5, 1ull << 40), u"-0042 +7 005 1099511627776%");
    EXPECT_EQ(Format(u"%.1f %f %.2f", 2.26, -0.5, 3), u"2.3 -0.500000 3.00");
    EXPECT_EQ(Format("%s=%S%c", "\xE9", u"€", '\xFC'), "\xE9=\x80\xFC");
}

TEST(Format, IsSafeWithAFormatThatDoesNotFitItsArguments)
{
    // The arguments decide how they are written, whatever the letter says, and a missing one
    // leaves nothing.
    EXPECT_EQ(Format(u"%s %d %s!", 12, u"text"), u"12 text !");
    EXPECT_EQ(Format(u"%n 100%", 1), u"%n 100%");
    // Width and precision come from the format, so the output is capped instead of growing with
    // them.
    EXPECT_LE(Format(u"%999999999999d%.999999999999f", 1, 1e308).size(), 4096u);
}

} // namespace
} // namespace orvane::platform
