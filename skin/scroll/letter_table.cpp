/*
 * Turns a list's initials into a column of evenly spaced cells, and finds the cell for a letter.
 * `LayOutLetters` compares the letters with the slots that fit: with room to spare,
 * `CLetterFiller` adds rows without items; otherwise such rows go and `DropRarest` thins out the
 * rest. `SpreadEvenly` comes last, since the pitch depends on the final number of rows.
 * `FindLetterCell` works on the finished cells and passes over those without items.
 */
#include "skin/scroll/letter_table.h"

#include "platform/text/case.h"
#include "platform/text/fold.h"

#include <algorithm>

namespace orvane::skin {
namespace {

using Letters = std::vector<LetterEntry>;
using platform::IsDigit;

constexpr int kMinSpareSlotsToFill = 3;
// Fractions of a pixel are carried along, so that rounding does not add up: 10 rows on 205 pixels
// put the last at 184, where a whole pitch of 20 would put it at 180.
constexpr int kPitchScale = 1024;

char16_t BaseOf(const LetterEntry& entry)
{
    return platform::FoldToBaseLetter(entry.letter);
}

/// Pads a column with letters that have no items, until it has the wanted number of rows.
class CLetterFiller {
public:
    // Reads the first and the last row, so `rows` must not be empty. Only when both are digits is
    // the column filled with digits.
    CLetterFiller(Letters& rows, std::size_t wanted)
        : rows_(rows), wanted_(wanted),
          digits_(IsDigit(BaseOf(rows.front())) && IsDigit(BaseOf(rows.back()))),
          lowest_(digits_ ? u'0' : u'A'), highest_(digits_ ? u'9' : u'Z')
    {
    }

    void Fill()
    {
        // The first two rows alone decide the direction; a single row counts as ascending.
        if (rows_.size() < 2 || BaseOf(rows_[0]) <= BaseOf(rows_[1]))
            FillAscending();
        else
            FillDescending();
    }

private:
    bool HasRoom() const { return rows_.size() < wanted_; }
    bool IsProper(const LetterEntry& entry) const { return digits_ || BaseOf(entry) > u'9'; }
    bool IsInRange(char16_t letter) const { return letter >= lowest_ && letter <= highest_; }

    void Insert(std::size_t index, char16_t letter)
    {
        if (HasRoom())
            rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(index), LetterEntry{.letter = letter});
    }

    void FillAscending()
    {
        // In a column of letters, leading digits and signs stay as they are, and nothing is filled
        // in among them.
        std::size_t begin = 0;
        while (begin < rows_.size() && !IsProper(rows_[begin]))
            ++begin;
        if (begin == rows_.size())
            return;
        if (BaseOf(rows_[begin]) > lowest_)
            Insert(begin, lowest_);
        if (BaseOf(rows_.back()) < highest_)
            Insert(rows_.size(), highest_);
        // With B and F and six rows wanted, A and Z are in by now; P then halves the gap from F to
        // Z, and K the one from F to P.
        FillGaps(begin, 0, +1);
    }

    void FillDescending()
    {
        std::size_t end = rows_.size();
        while (end > 0 && !IsProper(rows_[end - 1]))
            --end;
        if (end == 0)
            return;
        const std::size_t trailing = rows_.size() - end;
        // The low end goes in first, because a row put in at 0 would shift `end`.
        if (BaseOf(rows_[end - 1]) > lowest_)
            Insert(end, lowest_);
        if (BaseOf(rows_.front()) < highest_)
            Insert(0, highest_);
        FillGaps(0, trailing + 1, -1);
    }

    /// Works on the rows from `begin` on, but for the last `left_out`.
    void FillGaps(std::size_t begin, std::size_t left_out, int direction)
    {
        while (HasRoom()) {
            std::size_t widest = 0;
            int widest_gap = 0;
            for (std::size_t row = begin + 1; row + left_out < rows_.size(); ++row) {
                // The first of equally wide gaps wins. Rows out of order have a negative gap and
                // are not chosen.
                if (const int gap = GapBefore(row, direction); gap > widest_gap) {
                    widest = row;
                    widest_gap = gap;
                }
            }
            if (widest_gap == 0)
                return;
            const char16_t lower = std::min(BaseOf(rows_[widest - 1]), BaseOf(rows_[widest]));
            Insert(widest, static_cast<char16_t>(lower + (widest_gap + 1) / 2));
        }
    }

    int GapBefore(std::size_t row, int direction) const
    {
        const char16_t before = BaseOf(rows_[row - 1]);
        const char16_t after = BaseOf(rows_[row]);
        // What lies between "Z" and another alphabet are no letters of either.
        if (IsInRange(before) != IsInRange(after))
            return 0;
        // Counts the letters strictly between the two: 2 from A to D, -1 for equal bases.
        return (after - before) * direction - 1;
    }

    Letters& rows_;
    std::size_t wanted_;
    bool digits_;
    char16_t lowest_;
    char16_t highest_;
};

void DropRarest(Letters& rows, std::size_t wanted)
{
    // The first and the last row are never dropped, and the floor of 2 keeps the searched range
    // from being empty.
    while (rows.size() > std::max<std::size_t>(wanted, 2))
        rows.erase(std::min_element(rows.begin() + 1, rows.end() - 1, [](const auto& a, const auto& b) {
            return a.item_count < b.item_count;
        }));
}

void SpreadEvenly(Letters& rows, int top, int height)
{
    const int pitch = height * kPitchScale / static_cast<int>(rows.size());
    int scaled = top * kPitchScale;
    for (LetterEntry& row : rows) {
        row.position = scaled / kPitchScale;
        scaled += pitch;
    }
}

} // namespace

Letters LayOutLetters(std::span<const LetterEntry> letters, int top, int height, int cell_height)
{
    const int slots = cell_height > 0 ? height / cell_height : 0;
    if (slots <= 0 || letters.empty())
        return {};

    letters = letters.first(std::min(letters.size(), kMaxLetters));
    Letters rows(letters.begin(), letters.end());
    // With 20 slots, 17 letters are filled up to 20, while of 18 only those with items stay.
    if (slots - static_cast<int>(rows.size()) >= kMinSpareSlotsToFill) {
        CLetterFiller(rows, std::min<std::size_t>(slots, kMaxLetters)).Fill();
    } else {
        // This can remove every row, hence the check before `SpreadEvenly`, which divides by their
        // number.
        std::erase_if(rows, [](const LetterEntry& row) { return row.item_count == 0; });
        DropRarest(rows, slots);
    }
    if (!rows.empty())
        SpreadEvenly(rows, top, height);
    return rows;
}

std::optional<std::size_t> FindLetterCell(std::span<const LetterEntry> cells, char16_t letter)
{
    std::optional<std::size_t> before;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        if (cells[index].item_count == 0)
            continue;
        if (cells[index].letter == letter)
            return index;
        if (index + 1 < cells.size() && cells[index].letter < letter && cells[index + 1].letter > letter)
            before = index;
    }
    return before;
}

} // namespace orvane::skin
