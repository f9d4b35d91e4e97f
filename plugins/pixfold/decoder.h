#pragma once

#include "plugins/pixfold/pixels/orientation.h"
#include "plugins/pixfold/source.h"

#include <memory>
#include <string>

namespace orvane::pixfold {

class Metadata;
class PictureBuilder;

/// What a file says about one of its frames.
struct PictureHeader {
    Size size; ///< As stored, before the orientation.
    Orientation orientation = Orientation::TopLeft;
    int bits_per_pixel = 0;
    std::u16string format_info;
    imaging::FrameKind frame_kind = imaging::FrameKind::Single;
    int frame_count = 1;
    std::uint32_t frame_delay_ms = 0;
    bool loops = false; ///< An animation that begins again after its last frame.

    Size UprightSize() const { return Orient(size, orientation); }

    /// Beyond any real picture, a file of a few bytes could keep a decoder busy for minutes.
    bool HasSaneSize() const
    {
        constexpr int kMaxSide = 1 << 18;
        constexpr std::int64_t kMaxPixels = 1 << 29;
        return !size.IsEmpty() && std::max(size.width, size.height) <= kMaxSide &&
               std::int64_t{size.width} * size.height <= kMaxPixels;
    }
};

/// Reads one format. A decoder knows nothing of wanted sizes, crops and turns: it hands its rows, in the
/// file's order, to a `PictureBuilder`.
class Decoder {
public:
    virtual ~Decoder();

    /// Fills the header. The source outlives the decoder's next `Decode`. Only an animation is opened again,
    /// for another frame; a decoder of a single picture may ignore the number.
    virtual ImageResult Open(Source& source, int frame) = 0;

    /// Called only for a header of a sane size. Where the data ends or breaks, it just returns: the builder
    /// knows how far it got.
    virtual ImageResult Decode(Source& source, PictureBuilder& builder) = 0;

    /// The file's tags; null when it has none.
    virtual std::unique_ptr<Metadata> TakeMetadata(Source& source);

    const PictureHeader& Header() const { return header_; }

protected:
    Decoder();

    /// Keeps an EXIF block's tags, and takes the orientation from them.
    void AdoptExif(ByteSpan block);

    PictureHeader header_;
    std::unique_ptr<Metadata> metadata_;
};

} // namespace orvane::pixfold
