/*
 * Averages areas in whole units: a source row is as high as the target has rows, and a target row
 * as high as the source has rows. Add gathers weighted rows until a target row is full,
 * ShrinkColumns then averages it across in the same way, and what is left of the source row starts
 * the next. The returned row lives in a shared buffer and is overwritten by the next one
 * completed.
 */
#include "plugins/pixfold/pixels/row_shrinker.h"

#include <array>

namespace orvane::pixfold {

RowShrinker::RowShrinker(Size from, Size to, int channels)
    : from_(from), to_(to), channels_(channels), height_missing_(from.height), sums_(from.width * channels),
      result_(to.width * channels)
{
}

ByteSpan RowShrinker::Add(ByteSpan row)
{
    // From 5 rows to 2, each source row weighs 2 and a target row needs 5. Rows 0 and 1 give 4,
    // row 2 gives the missing 1, and its other 1 opens the second target row.
    const int share = std::min(to_.height, height_missing_);
    Accumulate(row, share);
    height_missing_ -= share;
    if (height_missing_ > 0)
        return {};

    if (channels_ == 1)
        ShrinkColumns<1>();
    else
        ShrinkColumns<3>();

    // Never completes another row, because the target isn't higher than the source.
    const int rest = to_.height - share;
    std::fill(sums_.begin(), sums_.end(), 0);
    if (rest > 0)
        Accumulate(row, rest);
    height_missing_ = from_.height - rest;
    return result_;
}

RowShrinker::Added RowShrinker::AddCopies(ByteSpan row, int copies)
{
    // The copies are all of one weight, so their sum is the row times that weight.
    const int to_complete = (height_missing_ + to_.height - 1) / to_.height;
    // All but the completing copy are summed at once; that last one goes through Add, which may
    // have to split it.
    const int whole = std::min(copies, to_complete - 1);
    if (whole > 0) {
        Accumulate(row, whole * to_.height);
        height_missing_ -= whole * to_.height;
    }
    if (whole == copies)
        return {{}, copies};
    return {Add(row), whole + 1};
}

// The weights of one target row add up to the source height, so the 32-bit sums hold for up to
// 16843009 rows.
void RowShrinker::Accumulate(ByteSpan row, std::uint32_t weight)
{
    std::uint32_t* sums = sums_.data();
    const std::uint8_t* values = row.data();
    for (std::size_t i = 0, count = sums_.size(); i < count; ++i)
        sums[i] += values[i] * weight;
}

template <int Channels>
void RowShrinker::ShrinkColumns()
{
    // Doubling is exact, so twice the scale gives the products that scaling and then doubling would.
    const double twice_scale = 2.0 / (static_cast<double>(from_.width) * from_.height);
    const std::uint32_t* column = sums_.data();
    std::uint8_t* result = result_.data();
    // Columns are shared out like rows: each source column weighs the target width, and a target
    // column needs the source width.
    int column_left = to_.width;
    for (int x = 0; x < to_.width; ++x) {
        std::array<std::int64_t, Channels> total{};
        for (int missing = from_.width; missing > 0;) {
            const int share = std::min(column_left, missing);
#pragma GCC unroll 3
            for (int c = 0; c < Channels; ++c)
                total[c] += std::int64_t{column[c]} * share;
            missing -= share;
            column_left -= share;
            if (column_left == 0) {
                column += Channels;
                column_left = to_.width;
            }
        }
#pragma GCC unroll 3
        // An average of 200.5 is 401 when doubled, and comes out as 201.
        for (int c = 0; c < Channels; ++c) {
            // Never negative, so the halving rounds as a division would.
            const auto twice = static_cast<std::int64_t>(static_cast<double>(total[c]) * twice_scale);
            *result++ = static_cast<std::uint8_t>((twice + 1) >> 1);
        }
    }
}

} // namespace orvane::pixfold
