#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

namespace orvane::pixfold {
namespace {

/// Seven bits a byte, the high bit saying that more follow. -1 when it is cut short or too long.
int ReadNumber(Source& source)
{
    constexpr int kMaxBytes = 4;
    int number = 0;
    for (int i = 0; i < kMaxBytes; ++i) {
        const int byte = source.Get();
        if (byte < 0)
            break;
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    return -1;
}

class WbmpDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        // Only type 0, without extension headers, was ever defined.
        if (ReadNumber(source) != 0 || source.Get() != 0)
            return IMGERR_BAD_DATA;
        header_.size = {ReadNumber(source), ReadNumber(source)};
        header_.bits_per_pixel = 1;
        header_.format_info = u"Uncompressed";
        return IMG_OK;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        if (!builder.Begin(header_.size, RowFormat::Indexed, MakeGreyPalette(1)))
            return IMGERR_NO_MEMORY;
        Bytes packed(PackedSize(header_.size.width, 1));
        Bytes row(header_.size.width);
        while (source.ReadExactly(packed)) {
            UnpackSamples(packed, 1, row);
            if (!builder.AddRow(row))
                break;
        }
        return IMG_OK;
    }
};

} // namespace

std::unique_ptr<Decoder> MakeWbmpDecoder()
{
    return std::make_unique<WbmpDecoder>();
}

} // namespace orvane::pixfold
