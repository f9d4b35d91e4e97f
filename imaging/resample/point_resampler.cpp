/*
 * Scales by taking one source pixel for each destination pixel, without blending. Both ways of
 * setting up fill one map per axis, then work out the source offset of every destination column
 * once, so that a run only looks them up. All depths share one row loop, which hands each row to
 * the job to be placed. A run relies on the last set-up having succeeded, and on the caller's
 * palette and tables still being there.
 */
#include "imaging/pixels/pixel_formats.h"
#include "imaging/pixels/rows.h"
#include "imaging/resample/resample_job.h"
#include "imaging/work_buffer.h"

#include <type_traits>

namespace orvane::imaging {

namespace {

constexpr int kFixedOne = 1024;
constexpr int kRowsPerProgress = 32;

using Offsets = std::span<const std::ptrdiff_t>;

/// Which source column, or row, each of the destination's takes.
struct AxisMap {
    std::int64_t start = 0;
    std::int64_t step = 0;
    std::int64_t divisor = 1;

    /// Each takes the one that its middle lies on.
    static AxisMap ByMiddles(std::int64_t source_count, std::int64_t scaled_count, std::int64_t skipped)
    {
        // The middle of pixel i lies at (i + 1/2) * source / scaled, and doubling both sides keeps
        // this in whole numbers. From 4 pixels to 2, start is 4, step 8 and divisor 4, which gives
        // source pixels 1 and 3. A part that skips one pixel starts at 12 and gets 3 at once, just
        // as the whole does there.
        return {(2 * skipped + 1) * source_count, 2 * source_count, 2 * scaled_count};
    }

    /// How many source pixels lie before destination pixel `index`, of the `available` that there are.
    int Advance(int index, int available) const
    {
        return static_cast<int>(std::min<std::int64_t>((start + index * step) / divisor, available - 1));
    }
};

template <typename From, typename To>
void CopyPixels(std::uint8_t* target, const std::uint8_t* row, Offsets offsets)
{
    for (const std::ptrdiff_t offset : offsets) {
        // Equal formats need no unpacking, so the bytes are copied as they are.
        if constexpr (std::is_same_v<From, To>)
            std::memcpy(target, row + offset, To::kBytes);
        else
            To::Write(target, From::Read(row + offset));
        target += To::kBytes;
    }
}

template <typename From, typename To>
void AdjustPixels(std::uint8_t* target, const std::uint8_t* row, Offsets offsets, const ChannelTables& tables)
{
    for (const std::ptrdiff_t offset : offsets) {
        To::Write(target, From::Read(row + offset).Through(tables));
        target += To::kBytes;
    }
}

class CPointResampler final : public CResampler {
public:
    explicit CPointResampler(const ChannelTables& tables) : CResampler(tables) {}

    bool Init(const PixelWalker& source, const PixelWalker& destination, double zoom,
              std::span<const foundation::RgbQuad> palette) override
    {
        // Any step beyond the widest picture gives the same result, and this one cannot overflow.
        constexpr double kMaxStep = 0x1p31;
        // At zoom 2 the step is 512 and columns 0 to 3 take source columns 0, 0, 1, 1; at 0.5 it
        // is 2048 and they take 0, 2, 4, 6. A zoom that is not above 0 is kept out of the division
        // here and then refused by the job.
        const double step = zoom > 0 ? std::min(kFixedOne / zoom, kMaxStep) : 0;
        across_ = down_ = {.step = static_cast<std::int64_t>(step), .divisor = kFixedOne};
        return Prepare(source, destination, zoom, palette);
    }

    bool InitPart(const PixelWalker& source, const PixelWalker& destination, const ScaledPart& part,
                  std::span<const foundation::RgbQuad> palette) override
    {
        across_ = AxisMap::ByMiddles(source.columns, part.whole.width, part.corner.x);
        down_ = AxisMap::ByMiddles(source.rows, part.whole.height, part.corner.y);
        // The zoom only tells the job whether to accept, since the maps are already set. A whole
        // without width would leave a divisor of 0, so the refusal must come before `Advance`
        // divides.
        const bool usable = !part.whole.IsEmpty() && part.corner.x >= 0 && part.corner.y >= 0;
        return Prepare(source, destination, usable ? 1.0 : 0, palette);
    }

    ImageResult Run(std::uint8_t* destination, const std::uint8_t* source,
                    const ResampleProgress& progress) override
    {
        if (const ImageResult result = job_.Begin(destination, progress); result != IMG_OK)
            return result;
        // `Begin` has let through only 16-bit destinations, or 24 bits to 24. Sources of up to 16
        // bits therefore write RGB565, and the last two cases are left with 24-bit sources.
        if (job_.GetSource().bits_per_pixel <= 8)
            return RunPalette(source, progress);
        if (job_.GetSource().bits_per_pixel == 16)
            return RunFullColor<Format565, Format565>(source, progress);
        if (job_.GetDestination().bits_per_pixel == 16)
            return RunFullColor<Format24, Format565>(source, progress);
        return RunFullColor<Format24, Format24>(source, progress);
    }

private:
    bool Prepare(const PixelWalker& source, const PixelWalker& destination, double zoom,
                 std::span<const foundation::RgbQuad> palette)
    {
        if (!job_.Init(source, destination, zoom, palette) ||
            !Reserve(column_offsets_, destination.columns)) {
            // The job may have succeeded before the buffer failed. Clearing it makes `Run` answer
            // `IMGERR_NO_IMAGE` instead of using offsets that were not filled in.
            job_.Clear();
            return false;
        }
        const PixelWalker& from = job_.GetSource();
        for (int column = 0; column < destination.columns; ++column) {
            // The limit is the surface's edge, not the part's, so a column may come from beside
            // the part but not from outside the picture.
            const int skipped = across_.Advance(column, from.width - from.first_column);
            // `GetRowOffset` already includes the first column, except below 8 bits, where it has
            // to be added here. With first column 5 and 2 skipped, a 4-bit source gets pixel 7,
            // and a 24-bit one with a step of 3 gets byte 6.
            column_offsets_[column] =
                from.bits_per_pixel < 8 ? from.first_column + skipped : skipped * from.column_step;
        }
        return true;
    }

    // The buffer never shrinks, so after a wider job it holds old offsets beyond the current
    // columns.
    Offsets GetOffsets() const { return column_offsets_.Span().first(job_.GetDestination().columns); }

    template <typename From, typename To>
    ImageResult RunFullColor(const std::uint8_t* source, const ResampleProgress& progress)
    {
        // Asked again on each run, because the tables may have been rebuilt since the last.
        const bool neutral = GetTables().IsIdentity();
        return ForEachRow(source, progress, [&](std::uint8_t* target, const std::uint8_t* row) {
            if (neutral)
                CopyPixels<From, To>(target, row, GetOffsets());
            else
                AdjustPixels<From, To>(target, row, GetOffsets(), GetTables());
        });
    }

    ImageResult RunPalette(const std::uint8_t* source, const ResampleProgress& progress)
    {
        // Colours are adjusted and packed once per index, not per pixel. All 256 entries are
        // filled, even for a shorter palette, so that any 8-bit index finds one.
        std::array<std::array<std::uint8_t, Format565::kBytes>, 256> colors;
        for (unsigned index = 0; index < colors.size(); ++index) {
            const foundation::RgbQuad color = job_.GetPaletteColor(index);
            Format565::Write(colors[index].data(),
                             Bgr{color.blue, color.green, color.red}.Through(GetTables()));
        }
        const int bits = job_.GetSource().bits_per_pixel;
        return ForEachRow(
            source, progress,
            [&colors, bits, offsets = GetOffsets()](std::uint8_t* target, const std::uint8_t* row) {
                for (const std::ptrdiff_t offset : offsets) {
                    const unsigned index = bits == 8 ? row[offset] : GetPaletteIndex(row, offset, bits);
                    std::memcpy(target, colors[index].data(), Format565::kBytes);
                    target += Format565::kBytes;
                }
            });
    }

    template <typename ScaleRow>
    ImageResult ForEachRow(const std::uint8_t* source, const ResampleProgress& progress, ScaleRow scale_row)
    {
        const PixelWalker& from = job_.GetSource();
        // No source row is negative, so the first row is always scaled and never copied from a row
        // before it.
        int previous = -1;
        for (int row = 0; row < job_.GetDestination().rows; ++row) {
            const int source_row = down_.Advance(row, from.height - from.first_row);
            // When enlarging, neighbouring rows often share a source row, and copying the finished
            // one spares the lookups and colour work.
            if (source_row == previous)
                std::memcpy(job_.GetRow(row), job_.GetRow(row - 1), job_.GetRowBytes());
            else
                scale_row(job_.GetRow(row), source + from.GetRowOffset(source_row));
            previous = source_row;
            job_.FinishRow(row);
            // Asks after rows 0, 32, 64 and so on. It reports the source row, so that the count
            // fits the source's number of rows.
            if (progress && row % kRowsPerProgress == 0 && progress(source_row, from.rows))
                return IMGERR_ABORTED;
        }
        return IMG_OK;
    }

    ResampleJob job_;
    AxisMap across_;
    AxisMap down_;

    /// From the first column of a source row, in bytes; below 8 bits per pixel, from its start, in pixels.
    foundation::MemBuffer<std::ptrdiff_t> column_offsets_;
};

} // namespace

std::unique_ptr<CResampler> CreatePointResampler(const ChannelTables& tables)
{
    return std::make_unique<CPointResampler>(tables);
}

} // namespace orvane::imaging
