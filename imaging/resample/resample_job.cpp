/*
 * Checks and keeps the set-up of a resampling, and brings finished rows to the destination. Where
 * destination pixels adjoin, `GetRow` points straight into the destination and `FinishRow` has
 * nothing to do. Otherwise rows collect in a strip, and `FinishRow` scatters it when it is full or
 * the last row is done. This needs `Init`, then `Begin`, then rows in order without gaps.
 */
#include "imaging/resample/resample_job.h"

#include "imaging/work_buffer.h"

#include <cstdlib>
#include <cstring>

namespace orvane::imaging {

namespace {

bool IsReadableDepth(int bits)
{
    return bits == 1 || bits == 2 || bits == 4 || bits == 8 || bits == 16 || bits == 24;
}

} // namespace

bool ResampleJob::Init(const PixelWalker& source, const PixelWalker& destination, double zoom,
                       std::span<const foundation::RgbQuad> palette)
{
    source_ = source.Cropped(source.GetPart());
    // Must be set before the strip is reserved, as `IsDirect` and `GetRowBytes` read it.
    destination_ = destination;
    palette_ = palette;
    const bool usable = zoom > 0 && IsReadableDepth(source.bits_per_pixel) && !source_.GetPart().IsEmpty() &&
                        !destination.GetPart().IsEmpty() &&
                        (IsDirect() || Reserve(strip_, GetRowBytes() * kStripRows));
    // An empty source part is the mark by which `Begin` knows that there is no job.
    if (!usable)
        Clear();
    return usable;
}

ImageResult ResampleJob::Begin(std::uint8_t* destination, const ResampleProgress& progress)
{
    if (source_.GetPart().IsEmpty())
        return IMGERR_NO_IMAGE;
    const int depth = destination_.bits_per_pixel;
    if (depth != 16 && !(depth == 24 && source_.bits_per_pixel == 24))
        return IMGERR_FORMAT;
    pixels_ = destination;
    return progress && progress(-1, source_.rows) ? IMGERR_ABORTED : IMG_OK;
}

std::uint8_t* ResampleJob::GetRow(int row) const
{
    // Slots are used in turn: row 31 takes the last and row 32 the first again, so row 31 can
    // still be read while row 32 is made.
    return IsDirect() ? pixels_ + destination_.GetRowOffset(row)
                      : strip_.data() + row % kStripRows * GetRowBytes();
}

void ResampleJob::FinishRow(int row) const
{
    // With 70 rows the strip is written after rows 31, 63 and 69, the last time with 6 rows from
    // row 64 on.
    const int gathered = row % kStripRows + 1;
    if (IsDirect() || (gathered < kStripRows && row + 1 < destination_.rows))
        return;
    if (GetPixelBytes() == 2)
        WriteStrip<2>(row + 1 - gathered, gathered);
    else
        WriteStrip<3>(row + 1 - gathered, gathered);
}

template <int kBytes>
void ResampleJob::WriteStrip(int first_row, int rows) const
{
    struct Axis {
        int count;
        std::ptrdiff_t from_step;
        std::ptrdiff_t to_step;
    };
    Axis inner{destination_.columns, kBytes, destination_.column_step};
    Axis outer{rows, static_cast<std::ptrdiff_t>(GetRowBytes()), destination_.row_step};
    // The inner loop takes the smaller step, to stay within one stretch of memory. After a quarter
    // turn that is the step between rows, so the axes change places; the same pixels are written
    // either way.
    if (std::abs(outer.to_step) < std::abs(inner.to_step))
        std::swap(inner, outer);

    std::uint8_t* const to = pixels_ + destination_.GetRowOffset(first_row);
    const std::uint8_t* const from = strip_.data();
    for (int i = 0; i < outer.count; ++i) {
        for (int j = 0; j < inner.count; ++j)
            std::memcpy(to + i * outer.to_step + j * inner.to_step,
                        from + i * outer.from_step + j * inner.from_step, kBytes);
    }
}

} // namespace orvane::imaging
