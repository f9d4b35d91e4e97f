/*
 * Decodes PCX pictures, either indexed with up to 8 bits a pixel or in colour with three or four
 * planes of 8 bits. Open checks the header and keeps the layout that Decode relies on. Decode
 * picks a palette, returns to the pixel data, and for each row expands the runs into separate
 * planes, which it then joins into one byte per pixel or per colour sample.
 */
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <bit>

namespace orvane::pixfold {
namespace {

constexpr int kSignature = 0x0A;
constexpr std::size_t kHeaderSize = 128;
constexpr std::size_t kHeaderPaletteSize = 16 * 3;
constexpr std::size_t kTrailingPaletteSize = 256 * 3;
constexpr int kTrailingPaletteMark = 0x0C;
// A byte with both top bits set holds a run length from 0 to 63 in its other six bits.
constexpr int kRunMark = 0xC0;

class PcxDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        const Bytes start = source.Take(kHeaderSize);
        ByteReader reader(start);
        const bool is_pcx = reader.U8() == kSignature;
        reader.Skip(1);
        run_length_coded_ = reader.U8() != 0;
        bits_ = reader.U8();
        // These are the first and last pixels, both inside the picture, hence the 1 added below:
        // columns 0 to 639 make a width of 640.
        const Rect last_pixels{reader.U16(), reader.U16(), reader.U16(), reader.U16()};
        reader.Skip(4);
        palette_ = MakePalette(reader.Bytes(kHeaderPaletteSize));
        reader.Skip(1);
        planes_ = reader.U8();
        plane_size_ = reader.U16();

        header_.size = {last_pixels.Width() + 1, last_pixels.Height() + 1};
        header_.bits_per_pixel = bits_ * planes_;
        header_.format_info = run_length_coded_ ? u"Run-length coded" : u"Uncompressed";
        // A plane shorter than the packed row would let JoinPlanes unpack beyond its end.
        if (!is_pcx || start.size() < kHeaderSize || plane_size_ < PackedSize(header_.size.width, bits_))
            return IMGERR_BAD_DATA;
        const bool indexed =
            std::has_single_bit(static_cast<unsigned>(bits_)) && planes_ > 0 && header_.bits_per_pixel <= 8;
        return indexed || IsColor() ? IMG_OK : IMGERR_FORMAT;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        const RowFormat format = !IsColor()     ? RowFormat::Indexed
                                 : planes_ == 3 ? RowFormat::Rgb
                                                : RowFormat::Rgba;
        if (!builder.Begin(header_.size, format, ChoosePalette(source)))
            return IMGERR_NO_MEMORY;

        // Choosing the palette may have moved the source to the end of the file.
        source.Seek(kHeaderSize);
        Bytes planes(plane_size_ * planes_);
        Bytes row(header_.size.width * (IsColor() ? planes_ : 1));
        while (ReadPlanes(source, planes)) {
            JoinPlanes(planes, row);
            if (!builder.AddRow(row))
                break;
        }
        return IMG_OK;
    }

private:
    bool IsColor() const { return bits_ == 8 && (planes_ == 3 || planes_ == 4); }

    Palette ChoosePalette(Source& source) const
    {
        // Two equal colours would leave nothing to see, so black and white take their place.
        if (header_.bits_per_pixel == 1)
            return palette_[0] == palette_[1] ? MakeGreyPalette(1) : palette_;
        if (header_.bits_per_pixel != 8)
            return palette_;
        // The palette takes the last 768 bytes, with its mark just before them.
        source.Seek(source.Size() - kTrailingPaletteSize - 1);
        return source.Get() == kTrailingPaletteMark ? MakePalette(source.Take(kTrailingPaletteSize))
                                                    : MakeGreyPalette(8);
    }

    /// A run may go on into the next row.
    bool ReadPlanes(Source& source, Bytes& planes)
    {
        for (std::uint8_t& byte : planes) {
            // A loop, since a run can have the length 0 and yields no byte. The bytes C5 07 give
            // five times 07; a lone value of C0 or more has to be coded as a run of one.
            while (run_left_ == 0) {
                run_value_ = source.Get();
                run_left_ = 1;
                if (run_length_coded_ && run_value_ >= kRunMark) {
                    run_left_ = run_value_ - kRunMark;
                    run_value_ = source.Get();
                }
                if (run_value_ < 0)
                    return false;
            }
            byte = run_value_;
            --run_left_;
        }
        return true;
    }

    void JoinPlanes(ByteSpan planes, Bytes& row) const
    {
        Bytes samples(header_.size.width);
        // The planes of an indexed row are merged with OR, so nothing may remain from the row
        // before.
        std::fill(row.begin(), row.end(), 0);
        // Plane 0 holds the lowest bits of an index: with four planes of one bit, the samples 1,
        // 0, 1, 1 give 1 + 4 + 8 = 13. Colour samples are interleaved instead, so with three
        // planes pixel 2 of plane 1 goes to row[7].
        for (int plane = 0; plane < planes_; ++plane) {
            UnpackSamples(planes.subspan(plane * plane_size_, plane_size_), bits_, samples);
            for (std::size_t x = 0; x < samples.size(); ++x) {
                if (IsColor())
                    row[x * planes_ + plane] = samples[x];
                else
                    row[x] |= samples[x] << plane * bits_;
            }
        }
    }

    bool run_length_coded_ = false;
    int bits_ = 0;
    int planes_ = 0;
    std::size_t plane_size_ = 0;
    Palette palette_;
    int run_value_ = 0;
    int run_left_ = 0;
};

} // namespace

std::unique_ptr<Decoder> MakePcxDecoder()
{
    return std::make_unique<PcxDecoder>();
}

} // namespace orvane::pixfold
