#pragma once

#include "plugins/pixfold/host.h"

#include <functional>

namespace orvane::pixfold {

/// What an encoder is to write, and where.
struct SaveJob {
    const ImageDesc& picture;

    /// Appends to the file. False when that failed.
    std::function<bool(ByteSpan)> write;

    int quality = 0;

    /// The EXIF block, from its TIFF header on; empty for none.
    Bytes exif;

    imaging::ImageProgress progress;

    /// Reports that a row is about to be written. False when the caller wants the encoder to stop.
    bool KeepGoing(int row) const
    {
        constexpr int kRowsPerReport = 32;
        return !progress || row % kRowsPerReport != 0 || progress(row, picture.Height());
    }
};

} // namespace orvane::pixfold
