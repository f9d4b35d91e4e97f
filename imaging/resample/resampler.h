#pragma once

#include "imaging/color/color_table.h"
#include "imaging/image_result.h"
#include "imaging/resample/pixel_walker.h"

#include <functional>
#include <memory>
#include <span>

namespace orvane::imaging {

/// Asked with row -1 before the first row, and from time to time afterwards. True stops the run.
using ResampleProgress = std::function<bool(int row, int rows)>;

/// A part of a picture as it would be once all of it is scaled.
struct ScaledPart {
    Size whole;
    /// The part's top-left pixel within the whole. Its size is the destination's.
    Point corner;
};

/// Makes a scaled and colour-adjusted copy of a part of a picture. It writes RGB565 from sources of 1, 2, 4,
/// 8, 16 or 24 bits per pixel, and 24 bits from 24 bits. Every pixel of the destination's part is written:
/// where the source runs out, its last column or row is repeated.
class CResampler {
public:
    virtual ~CResampler() = default;

    /// False when this resampler cannot do the job. The palette is the source's (`GetDibPalette`), and must
    /// last until `Run` is over.
    virtual bool Init(const PixelWalker& source, const PixelWalker& destination, double zoom,
                      std::span<const foundation::RgbQuad> palette) = 0;

    /// As `Init`, for the part of a large result that can be seen. Parts made one by one fit together
    /// exactly, also where they begin in the middle of a source pixel.
    virtual bool InitPart(const PixelWalker& source, const PixelWalker& destination, const ScaledPart& part,
                          std::span<const foundation::RgbQuad> palette) = 0;

    /// The tables stay the caller's, who may rebuild them between runs.
    void SetTables(const ChannelTables& tables) { tables_ = &tables; }

    /// `IMGERR_FORMAT` for depths that do not go together, `IMGERR_NO_IMAGE` unless `Init` succeeded.
    virtual ImageResult Run(std::uint8_t* destination, const std::uint8_t* source,
                            const ResampleProgress& progress = {}) = 0;

protected:
    explicit CResampler(const ChannelTables& tables) : tables_(&tables) {}
    const ChannelTables& GetTables() const { return *tables_; }

private:
    const ChannelTables* tables_;
};

/// A `CAreaResampler`: each pixel is the mean of the area that it covers. For a zoom of at most 1.
std::unique_ptr<CResampler> CreateAreaResampler(const ChannelTables& tables);

/// A `CPointResampler`: each pixel is the nearest one of the source. For any zoom.
std::unique_ptr<CResampler> CreatePointResampler(const ChannelTables& tables);

} // namespace orvane::imaging
