/*
 * Shrinks pictures by averaging, for each destination pixel, the source area beneath it. Preparing
 * works out how destination columns lie over source columns, crops the source to those in use and
 * reserves the buffers. Running then takes each destination row in turn: its source rows are
 * weighted and summed into one row of 32-bit sums, and those sums are weighted across, scaled to a
 * mean, sent through the colour tables and written. All weights are in 512ths of a source pixel,
 * and division is replaced by reciprocals computed beforehand.
 */
#include "foundation/device/wait_cursor.h"
#include "imaging/pixels/pixel_formats.h"
#include "imaging/pixels/rows.h"
#include "imaging/resample/resample_job.h"
#include "imaging/work_buffer.h"

#include <cmath>
#include <optional>

namespace orvane::imaging {

namespace {

/// The weight of a source column or row that belongs wholly to one destination pixel.
constexpr int kWhole = 512;

/// Down to here, the weighted sum of a column's pixels fits 32 bits.
constexpr double kMinZoom = 1.0 / 32768;

// Weights total at least 1, so a reciprocal is at most 2^31 and fits 32 bits, and the product of
// two fits 64.
constexpr int kReciprocalBits = 31;
constexpr int kRowsPerProgress = 4;
constexpr std::int64_t kMaxPixelsWithoutHourglass = 490000;

/// The source columns that make one destination column, or the rows that make one row. Those between the
/// first and the last count whole.
struct Coverage {
    int first;
    int last;
    std::uint16_t first_weight;
    std::uint16_t last_weight; ///< 0 when the last is the first.
    std::uint32_t reciprocal;  ///< Of all the weights together.

    std::uint16_t WeightOf(int index) const
    {
        if (index == first)
            return first_weight;
        return index == last ? last_weight : kWhole;
    }
};

/// The last pixel may cover less than the others. It is the mean of what it does cover, or it would be
/// darker.
Coverage ComputeCoverage(int index, double zoom, int source_count)
{
    // Positions are in 512ths of a source pixel. At zoom 0.4 over 5 pixels, index 1 runs from 1280
    // to 2560: half of pixel 2 (256), then pixels 3 and 4 whole (512 each), 1280 in all.
    const std::int64_t limit = std::int64_t{source_count} * kWhole;
    const auto edge = [&](int before) {
        constexpr double kRoundingNoise = 1e-6;
        // The division may land a hair above a whole number; without the small deduction, rounding
        // up would then take in one unit too many.
        return std::min(static_cast<std::int64_t>(std::ceil(before / zoom * kWhole - kRoundingNoise)), limit);
    };
    const std::int64_t end = edge(index + 1);
    // A destination pixel that begins at or past the end of the source gets the source's last
    // unit, so the total is never 0 and can be divided by.
    const std::int64_t begin = edge(index) < end ? edge(index) : end - 1;
    const std::int64_t total = end - begin;
    const std::int64_t first = begin / kWhole;
    // The end is exclusive: with an end of 1024, the last pixel is 1, not pixel 2 with no weight.
    const std::int64_t last = (end - 1) / kWhole;
    // The reciprocal is rounded up, so that cutting off fractions later does not darken a mean.
    return {.first = static_cast<int>(first),
            .last = static_cast<int>(last),
            .first_weight = static_cast<std::uint16_t>(std::min(end, (first + 1) * kWhole) - begin),
            .last_weight = static_cast<std::uint16_t>(last > first ? end - last * kWhole : 0),
            .reciprocal =
                static_cast<std::uint32_t>(((std::int64_t{1} << kReciprocalBits) + total - 1) / total)};
}

/// How the columns, or the rows, of the destination lie over those of the source.
struct AxisScale {
    double zoom = 1.0;
    /// Of the scaled picture, before the destination's first.
    int skipped = 0;
    int source_count = 0;

    // A zoom of 0 is how the callers mark an axis they refuse. The check has to come before Cover,
    // which divides by the zoom.
    bool IsUsable() const { return zoom >= kMinZoom && skipped >= 0 && source_count > 0; }
    Coverage Cover(int index) const { return ComputeCoverage(skipped + index, zoom, source_count); }
};

// Overwrites what the last destination row left, so the sums need no clearing in between.
void StartSums(std::span<std::uint32_t> sums, const std::uint8_t* __restrict levels, std::uint16_t weight)
{
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] = std::uint32_t{weight} * std::uint16_t{levels[i]};
}

// In the extreme case, 32768 pixels of weight 512 and level 255 add up to 4278190080, just below
// 2^32.
void AddToSums(std::span<std::uint32_t> sums, const std::uint8_t* __restrict levels, std::uint16_t weight)
{
    for (std::size_t i = 0; i < sums.size(); ++i)
        sums[i] += std::uint32_t{weight} * std::uint16_t{levels[i]};
}

/// Writes all blue levels of a row, then all green ones, then all red ones.
template <typename ReadPixel>
void SplitChannels(std::uint8_t* __restrict levels, std::ptrdiff_t count, ReadPixel read)
{
    for (std::ptrdiff_t x = 0; x < count; ++x) {
        const Bgr color = read(x);
        levels[x] = color.blue;
        levels[count + x] = color.green;
        levels[2 * count + x] = color.red;
    }
}

/// Sums the source rows of a destination row first, and only then across. That way nearly all the work is one
/// loop over plain bytes, which the compiler spreads over vector registers.
class CAreaResampler final : public CResampler {
public:
    explicit CAreaResampler(const ChannelTables& tables) : CResampler(tables) {}

    bool Init(const PixelWalker& source, const PixelWalker& destination, double zoom,
              std::span<const foundation::RgbQuad> palette) override
    {
        const PixelWalker inside = source.Cropped(source.GetPart());
        // A zoom above 1 is turned into 0 and so refused. Nothing is skipped, as the destination
        // begins where the cropped source does.
        return Prepare(inside, destination, {zoom <= 1.0 ? zoom : 0, 0, inside.columns},
                       {zoom, 0, inside.rows}, palette);
    }

    bool InitPart(const PixelWalker& source, const PixelWalker& destination, const ScaledPart& part,
                  std::span<const foundation::RgbQuad> palette) override
    {
        // The zoom follows from the size of the whole scaled picture, and the corner tells how
        // many scaled pixels lie before the destination's first. Parts drawn separately therefore
        // cover the source exactly as one large drawing would.
        const auto scale = [](int scaled, int skipped, int count) {
            return AxisScale{count > 0 ? static_cast<double>(scaled) / count : 0, skipped, count};
        };
        return Prepare(source, destination, scale(part.whole.width, part.corner.x, source.columns),
                       scale(part.whole.height, part.corner.y, source.rows), palette);
    }

    ImageResult Run(std::uint8_t* destination, const std::uint8_t* source,
                    const ResampleProgress& progress) override
    {
        if (const ImageResult result = job_.Begin(destination, progress); result != IMG_OK)
            return result;
        const PixelWalker& from = job_.GetSource();
        // Held in an optional so that the wait cursor, once shown, lasts until the run returns. A
        // caller with a progress callback gets none.
        std::optional<foundation::CWaitCursor> hourglass;
        if (!progress && std::int64_t{from.columns} * from.rows > kMaxPixelsWithoutHourglass)
            hourglass.emplace();
        return ResampleRows(source, progress);
    }

private:
    std::size_t CountLevels() const { return static_cast<std::size_t>(job_.GetSource().columns) * 3; }

    /// Rows of adjoining 24-bit pixels are summed as they are. All others have their channels split first.
    bool IsInterleaved() const
    {
        return job_.GetSource().bits_per_pixel == 24 && job_.GetSource().column_step == Format24::kBytes;
    }

    bool Prepare(const PixelWalker& source, const PixelWalker& destination, AxisScale across, AxisScale down,
                 std::span<const foundation::RgbQuad> palette)
    {
        // Cleared first, so that a preparation that is refused does not leave an earlier job in
        // place.
        job_.Clear();
        if (!across.IsUsable() || !down.IsUsable() || destination.columns <= 0)
            return false;
        down_ = down;

        // Only the columns that show are summed.
        const int first = across.Cover(0).first;
        Rect used = source.GetPart();
        // The right edge is computed before the left one moves, since both count from the old
        // left. If the columns in use are 10 to 29, the part becomes 20 columns wide.
        used.right = used.left + across.Cover(destination.columns - 1).last + 1;
        used.left += first;
        // The job has to be set up before the rest of the condition is evaluated: the number of
        // levels and the interleaved check both read the job's source.
        if (!job_.Init(source.Cropped(used), destination, across.zoom, palette) ||
            !Reserve(columns_, destination.columns) || !Reserve(sums_, CountLevels()) ||
            (!IsInterleaved() && !Reserve(levels_, CountLevels()))) {
            job_.Clear();
            return false;
        }
        for (int column = 0; column < destination.columns; ++column) {
            columns_[column] = across.Cover(column);
            // The coverage was counted from the uncropped source; source column 10 of the example
            // is now column 0. Rows need no such shift, as only the columns were cropped.
            columns_[column].first -= first;
            columns_[column].last -= first;
        }
        return true;
    }

    ImageResult ResampleRows(const std::uint8_t* source, const ResampleProgress& progress)
    {
        const PixelWalker& from = job_.GetSource();
        const std::span<std::uint32_t> sums = sums_.Span().first(CountLevels());
        const std::uint8_t* levels = nullptr;
        // Neighbouring destination rows often share a source row: at zoom 0.4, row 2 counts half
        // for row 0 and half for row 1. Remembering it saves splitting it twice and reporting it
        // twice.
        int last_read = -1;
        for (int row = 0; row < job_.GetDestination().rows; ++row) {
            const Coverage rows = down_.Cover(row);
            for (int y = rows.first; y <= rows.last; ++y) {
                if (y != last_read) {
                    last_read = y;
                    levels = ReadLevels(source + from.GetRowOffset(y));
                    // Asked at source rows 0, 4, 8 and so on, as far as they are read; a true
                    // answer stops the run. Destination rows already written stay as they are.
                    if (progress && y % kRowsPerProgress == 0 && progress(y, from.rows))
                        return IMGERR_ABORTED;
                }
                (y == rows.first ? StartSums : AddToSums)(sums, levels, rows.WeightOf(y));
            }
            if (job_.GetDestination().bits_per_pixel == 16)
                WriteMeans<Format565>(job_.GetRow(row), rows.reciprocal);
            else
                WriteMeans<Format24>(job_.GetRow(row), rows.reciprocal);
            job_.FinishRow(row);
        }
        return IMG_OK;
    }

    // Returns either the source row itself or the split copy, which the next call overwrites. The
    // layout differs between the two, and WriteMeans has to step through the sums accordingly.
    const std::uint8_t* ReadLevels(const std::uint8_t* row)
    {
        if (IsInterleaved())
            return row;
        const PixelWalker& from = job_.GetSource();
        const auto split = [&](auto read) { SplitChannels(levels_.data(), from.columns, read); };
        const std::ptrdiff_t step = from.column_step;
        // Adjoining pixels get their own branch so that the step is a constant in the loop.
        if (from.bits_per_pixel == 16 && step == Format565::kBytes) {
            split([row](std::ptrdiff_t x) { return Format565::Read(row + x * Format565::kBytes); });
        } else if (from.bits_per_pixel == 16) {
            split([row, step](std::ptrdiff_t x) { return Format565::Read(row + x * step); });
        } else if (from.bits_per_pixel == 24) {
            split([row, step](std::ptrdiff_t x) { return Format24::Read(row + x * step); });
        } else {
            split([this, row, step, bits = from.bits_per_pixel, first = from.first_column](std::ptrdiff_t x) {
                // Below 8 bits, pixels share bytes, so the column is found by bits from the first
                // column on and the step is not used.
                const foundation::RgbQuad color =
                    job_.GetPaletteColor(bits == 8 ? row[x * step] : GetPaletteIndex(row, first + x, bits));
                return Bgr{color.blue, color.green, color.red};
            });
        }
        return levels_.data();
    }

    template <typename To>
    void WriteMeans(std::uint8_t* __restrict target, std::uint64_t row_reciprocal) const
    {
        // A sum times its scale is a level with this many fraction bits, which leaves room for 255.
        constexpr int kScaleBits = 54;
        constexpr std::uint64_t kHalf = std::uint64_t{1} << (kScaleBits - 1);

        // Where a channel's sum lies depends on the layout. For green of column 3 in a source of
        // 20 columns, it is index 3 * 3 + 1 = 10 when interleaved and 20 + 3 = 23 when split.
        const std::ptrdiff_t pixel_step = IsInterleaved() ? 3 : 1;
        const std::ptrdiff_t channel_step = IsInterleaved() ? 1 : job_.GetSource().columns;
        const ChannelTables& tables = GetTables();
        const std::uint32_t* const sums = sums_.data();
        for (const Coverage column : columns_.Span().first(job_.GetDestination().columns)) {
            const std::uint32_t* const first = sums + column.first * pixel_step;
            const std::uint32_t* const last = sums + column.last * pixel_step;
            std::uint64_t blue = 0, green = 0, red = 0;
            // Only columns strictly between the first and the last. They share one weight, so they
            // are added plainly and multiplied once afterwards.
            for (const std::uint32_t* whole = first + pixel_step; whole < last; whole += pixel_step) {
                blue += whole[0];
                green += whole[channel_step];
                red += whole[2 * channel_step];
            }
            // The product of the reciprocals has 62 fraction bits; dropping 8 leaves the 54 that
            // keep the sum times the scale within 64 bits.
            const std::uint64_t scale =
                column.reciprocal * row_reciprocal >> (2 * kReciprocalBits - kScaleBits);
            const auto mean = [&](std::uint64_t wholes, std::ptrdiff_t channel) {
                // If one column is both first and last, its last weight is 0, so it is not counted
                // twice.
                const std::uint64_t sum = wholes * kWhole +
                                          std::uint64_t{first[channel]} * column.first_weight +
                                          std::uint64_t{last[channel]} * column.last_weight;
                // Adding half rounds to the nearest level. The limit is there because reciprocals
                // that were rounded up can carry a mean slightly too high.
                return static_cast<std::uint8_t>(
                    std::min<std::uint64_t>((sum * scale + kHalf) >> kScaleBits, 255));
            };
            // Colour adjustment is applied to the mean, once for each destination pixel, and not
            // to the source pixels that went into it.
            To::Write(
                target,
                Bgr{mean(blue, 0), mean(green, channel_step), mean(red, 2 * channel_step)}.Through(tables));
            target += To::kBytes;
        }
    }

    ResampleJob job_;
    AxisScale down_;
    // One entry for each destination column, counted from the first source column in use.
    foundation::MemBuffer<Coverage> columns_;
    // Reserved only when the source is not interleaved; otherwise rows are read where they lie.
    foundation::MemBuffer<std::uint8_t> levels_;
    // Three sums for each source column in use, in the same layout as the levels they were added
    // from.
    foundation::MemBuffer<std::uint32_t> sums_;
};

} // namespace

std::unique_ptr<CResampler> CreateAreaResampler(const ChannelTables& tables)
{
    return std::make_unique<CAreaResampler>(tables);
}

} // namespace orvane::imaging
