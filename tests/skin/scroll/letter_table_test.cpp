/*
 * Checks how a column of index letters is laid out for a given height, and how a letter finds its
 * cell. Two helpers turn a string into entries and the cells back into a string, so that a case
 * reads as letters in, slots, letters out.
 */
#include "skin/scroll/letter_table.h"

#include <gtest/gtest.h>

#include <string>

namespace orvane::skin {
namespace {

std::vector<LetterEntry> Entries(std::u16string_view letters)
{
    std::vector<LetterEntry> entries;
    for (const char16_t letter : letters)
        entries.push_back({.letter = letter, .item_count = 5});
    return entries;
}

std::u16string Column(std::span<const LetterEntry> letters, int slots)
{
    std::u16string column;
    for (const LetterEntry& cell : LayOutLetters(letters, 0, slots * 10, 10))
        column += cell.letter;
    return column;
}

TEST(LetterTable, FillsSpareRoomWithMissingLetters)
{
    struct Case {
        std::u16string letters;
        int slots;
        std::u16string column;
    };
    // Five slots leave three letters as they are, while six let others join. Descending input such
    // as XMD stays descending.
    const Case cases[] = {
        {u"BDX", 5, u"BDX"},
        {u"BDX", 6, u"ABDNXZ"},
        {u"BDX", 10, u"ABDFIKNSXZ"},
        {u"BDX", 40, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ"},
        {u"XMD", 8, u"ZXURMHDA"},
        {u"XM1", 6, u"ZXRMA1"},
        {u"17CX", 7, u"17ACMXZ"},
        {u"27", 6, u"024579"},
        {u"AEÉG", 8, u"AEÉGKPUZ"},
        {u"M", 4, u"AMSZ"},
        {u"YБГ", 30, u"ABCDEFGHIJKLMNOPQRSTUVWXYБВГ"},
        {u"ABC", 0, u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Column(Entries(c.letters), c.slots), c.column);
}

TEST(LetterTable, DropsTheRarestLettersButNeverTheEnds)
{
    std::vector<LetterEntry> letters = Entries(u"ABCDEF");
    letters[0].item_count = letters[5].item_count = 1;
    letters[3].item_count = 2;
    // D, with 2 items, goes before the letters with 5, but A and F stay with 1 each, even when
    // there is a single slot.
    EXPECT_EQ(Column(letters, 4), u"ACEF");
    EXPECT_EQ(Column(letters, 1), u"AF");
}

TEST(LetterTable, NeverGrowsPastItsRows)
{
    EXPECT_EQ(Column(Entries(u"一倀怀"), 500).size(), kMaxLetters);
}

TEST(LetterTable, SpreadsTheCellsOverTheHeightAndFindsThem)
{
    const std::vector<LetterEntry> cells = LayOutLetters(Entries(u"BDX"), 20, 50, 10);
    ASSERT_EQ(cells.size(), 3U);
    // Three cells share a height of 50 that starts at 20: 20 + 50 / 3 gives 36 and 20 + 100 / 3
    // gives 53.
    EXPECT_EQ(cells[1].position, 36);
    EXPECT_EQ(cells[2].position, 53);
    EXPECT_EQ(FindLetterCell(cells, u'X'), 2U);
    // K has no cell and falls to D, the last one before it; nothing comes before A.
    EXPECT_EQ(FindLetterCell(cells, u'K'), 1U);
    EXPECT_EQ(FindLetterCell(cells, u'A'), std::nullopt);
}

} // namespace
} // namespace orvane::skin
