#pragma once

#include "plugins/pixfold/host.h"

namespace orvane::pixfold {

/// Shrinks a picture by exact area averaging while its rows go by, holding one row of sums.
class RowShrinker {
public:
    /// Neither side of `to` is longer than that of `from`.
    RowShrinker(Size from, Size to, int channels);

    /// Takes the next row. Gives the next row of the small picture when that is complete, else nothing.
    ByteSpan Add(ByteSpan row);

    struct Added {
        ByteSpan row; ///< As from `Add`.
        int copies;   ///< How many were taken.
    };

    /// Takes up to `copies` copies of the next row, no more than complete the next row of the small picture,
    /// in the time of one: blank rows can come by the million.
    Added AddCopies(ByteSpan row, int copies);

private:
    void Accumulate(ByteSpan row, std::uint32_t weight);
    template <int Channels>
    void ShrinkColumns();

    Size from_;
    Size to_;
    int channels_;

    // Lengths are in units of which a source pixel has `to_` and a target pixel `from_`.
    int height_missing_;
    std::vector<std::uint32_t> sums_;
    Bytes result_;
};

} // namespace orvane::pixfold
