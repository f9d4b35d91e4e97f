#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <cmath>

namespace orvane::pixfold {
namespace {

constexpr std::string_view kSignature = "PCD_IPI";
constexpr std::uint64_t kSignatureOffset = 0x800;
constexpr std::uint64_t kTurnOffset = 0xE02;

/// By the number of quarter turns counter-clockwise that the picture needs.
constexpr Orientation kTurns[] = {Orientation::TopLeft, Orientation::LeftBottom, Orientation::BottomRight,
                                  Orientation::RightTop};

struct Resolution {
    Size size;
    std::uint64_t offset;
};

/// The three that an image pack stores whole. Its larger ones are not read.
constexpr Resolution kResolutions[] = {{{192, 128}, 0x2000}, {{384, 256}, 0xB800}, {{768, 512}, 0x30000}};

constexpr float kLumaScale = 1.3584F;

/// PhotoYCC reaches well beyond paper white; the whole range is kept, so that highlights are not cut off.
std::uint8_t ToScreen(float value)
{
    return static_cast<std::uint8_t>(std::lround(std::clamp(value / kLumaScale, 0.0F, 255.0F)));
}

void ConvertRow(ByteSpan luma, ByteSpan blue_difference, ByteSpan red_difference, std::uint8_t* rgb)
{
    for (std::size_t x = 0; x < luma.size(); ++x) {
        const float y = kLumaScale * luma[x];
        const float c1 = 2.2179F * (blue_difference[x / 2] - 156);
        const float c2 = 1.8215F * (red_difference[x / 2] - 137);
        *rgb++ = ToScreen(y + c2);
        *rgb++ = ToScreen(y - 0.194F * c1 - 0.509F * c2);
        *rgb++ = ToScreen(y + c1);
    }
}

class PhotoCdDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        source.Seek(kSignatureOffset);
        const Bytes signature = source.Take(kSignature.size());
        if (!std::equal(signature.begin(), signature.end(), kSignature.begin(), kSignature.end()))
            return IMGERR_BAD_DATA;
        source.Seek(kTurnOffset);
        header_.orientation = kTurns[source.Get() & 3];
        header_.size = std::rbegin(kResolutions)->size;
        header_.bits_per_pixel = 24;
        header_.format_info = u"PhotoYCC, base resolution";
        return IMG_OK;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        const Resolution& resolution =
            *std::find_if(std::begin(kResolutions), std::end(kResolutions) - 1,
                          [&](const Resolution& r) { return builder.IsEnough(r.size); });
        if (!builder.Begin(resolution.size, RowFormat::Rgb))
            return IMGERR_NO_MEMORY;

        // Two rows of brightness share one half-width row of each colour difference.
        const std::size_t width = resolution.size.width;
        Bytes group(width * 3);
        Bytes row(width * 3);
        const ByteSpan planes(group);
        source.Seek(resolution.offset);
        for (std::size_t y = 0; y % 2 == 1 || source.ReadExactly(group); ++y) {
            ConvertRow(planes.subspan(y % 2 * width, width), planes.subspan(2 * width),
                       planes.subspan(2 * width + width / 2), row.data());
            if (!builder.AddRow(row))
                break;
        }
        return IMG_OK;
    }
};

} // namespace

std::unique_ptr<Decoder> MakePhotoCdDecoder()
{
    return std::make_unique<PhotoCdDecoder>();
}

} // namespace orvane::pixfold
