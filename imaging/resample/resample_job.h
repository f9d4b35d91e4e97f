#pragma once

#include "foundation/memory/mem_buffer.h"
#include "imaging/resample/resampler.h"

namespace orvane::imaging {

/// What both resamplers keep from `Init` for `Run`, and the way that their rows reach the destination.
///
/// A resampler always writes rows of adjoining pixels. For a turned destination they are gathered into a
/// strip first: written one by one, every pixel would touch another cache line.
class ResampleJob {
public:
    /// False for a source that cannot be read, an empty part, or lack of memory.
    bool Init(const PixelWalker& source, const PixelWalker& destination, double zoom,
              std::span<const foundation::RgbQuad> palette);
    void Clear() { source_ = {}; }

    /// Whether the run may start: the job is set up, the depths go together, and the callback agrees.
    ImageResult Begin(std::uint8_t* destination, const ResampleProgress& progress);

    const PixelWalker& GetSource() const { return source_; }
    const PixelWalker& GetDestination() const { return destination_; }

    /// Black for an index beyond the source's colour table.
    foundation::RgbQuad GetPaletteColor(unsigned index) const
    {
        return index < palette_.size() ? palette_[index] : foundation::RgbQuad{};
    }

    /// Where to put a row. The row before it can still be read.
    std::uint8_t* GetRow(int row) const;
    std::size_t GetRowBytes() const
    {
        return static_cast<std::size_t>(destination_.columns) * GetPixelBytes();
    }

    /// Rows are finished in order.
    void FinishRow(int row) const;

private:
    static constexpr int kStripRows = 32;

    int GetPixelBytes() const { return destination_.bits_per_pixel / 8; }
    bool IsDirect() const { return destination_.column_step == GetPixelBytes(); }

    template <int kBytes>
    void WriteStrip(int first_row, int rows) const;

    PixelWalker source_;
    PixelWalker destination_;
    std::span<const foundation::RgbQuad> palette_;
    std::uint8_t* pixels_ = nullptr;
    foundation::MemBuffer<std::uint8_t> strip_;
};

} // namespace orvane::imaging
