/*
 * Decodes the flattened picture of a Photoshop document into rows for a PictureBuilder. Open
 * checks the fixed header, then walks the length-prefixed sections in file order, picking up the
 * palette and the Exif data on the way, and leaves the source just behind the compression field.
 * Decode depends on that position: from there it works out where each colour channel starts, then
 * reads one row from each channel in turn and interleaves them. The mode and depth found by Open
 * decide how samples become palette indices or RGB.
 */
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

namespace orvane::pixfold {
namespace {

constexpr std::uint32_t kSignature = 0x38425053;         // "8BPS"
constexpr std::uint32_t kResourceSignature = 0x3842494D; // "8BIM"
constexpr std::uint32_t kExifResource = 1058;
constexpr std::size_t kHeaderSize = 26;
constexpr std::size_t kMaxExifSize = 0x10000;

enum class ColorMode { Bitmap = 0, Grey = 1, Indexed = 2, Rgb = 3, Cmyk = 4, Duotone = 8 };
enum class Compression { None = 0, PackBits = 1 };

std::uint32_t ReadNumber(Source& source, std::size_t size)
{
    return source.Number(size, ByteOrder::Big);
}

// A code below 128 is followed by code + 1 literal bytes, a code above it by one byte to repeat
// 257 - code times: 2 means three literals, 254 means three copies.
bool UnpackBits(Source& source, std::span<std::uint8_t> row)
{
    constexpr int kNoOperation = 128;
    while (!row.empty()) {
        const int code = source.Get();
        if (code < 0)
            return false;
        if (code == kNoOperation)
            continue;
        // A run longer than the rest of the row is cut to fit, so that it cannot write past the
        // end.
        const std::size_t count =
            std::min<std::size_t>(code < kNoOperation ? code + 1 : 257 - code, row.size());
        if (code > kNoOperation)
            std::fill_n(row.begin(), count, source.Get());
        else if (!source.ReadExactly(row.first(count)))
            return false;
        row = row.subspan(count);
    }
    return true;
}

/// One channel of the merged picture. The channels follow each other whole, so each has its own place in the
/// file.
struct Channel {
    Source source;
    std::vector<std::uint16_t> row_sizes; ///< Empty when the rows are not packed.

    bool ReadRow(int y, Bytes& row)
    {
        if (row_sizes.empty())
            return source.ReadExactly(row);
        // The size table, not the unpacker, says where the next row starts. Without the seek, a
        // run that was cut or bytes left over would shift all later rows. A size of 0 counts as a
        // missing row.
        const std::uint64_t next = source.Position() + row_sizes[y];
        const bool whole = row_sizes[y] > 0 && UnpackBits(source, row);
        source.Seek(next);
        return whole;
    }
};

/// Reads the merged picture, whose transparent parts the editor has already laid over white.
class PsdDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        const Bytes start = source.Take(kHeaderSize);
        ByteReader reader(start, ByteOrder::Big);
        // With a wrong signature, && skips reading the version and the later fields come from
        // shifted offsets. They go unused, as is_psd is then false and Open gives up.
        const bool is_psd = reader.U32() == kSignature && reader.U16() == 1;
        reader.Skip(6);
        stored_channels_ = reader.U16();
        header_.size.height = reader.I32();
        header_.size.width = reader.I32();
        depth_ = reader.U16();
        mode_ = static_cast<ColorMode>(reader.U16());
        if (!is_psd || !reader.Ok() || stored_channels_ < ChannelCount())
            return IMGERR_BAD_DATA;
        // A mode that cannot be shown has a channel count of 0, which passes the check above, so
        // it is reported here as an unsupported format and not as bad data.
        if (ChannelCount() == 0 || (mode_ == ColorMode::Bitmap ? depth_ != 1 : depth_ != 8 && depth_ != 16))
            return IMGERR_FORMAT;

        ReadSection(source, &PsdDecoder::ReadPalette);
        ReadSection(source, &PsdDecoder::ReadResources);
        source.Skip(ReadNumber(source, 4)); // The layers.
        compression_ = static_cast<Compression>(ReadNumber(source, 2));
        header_.bits_per_pixel = ChannelCount() * depth_;
        header_.format_info = compression_ == Compression::None ? u"Uncompressed" : u"Run-length coded";
        return compression_ <= Compression::PackBits ? IMG_OK : IMGERR_FORMAT;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        const std::size_t count = ChannelCount();
        if (!builder.Begin(header_.size, count == 1 ? RowFormat::Indexed : RowFormat::Rgb, palette_))
            return IMGERR_NO_MEMORY;

        std::vector<Channel> channels = FindChannels(source);
        const std::size_t width = header_.size.width;
        Bytes stored(PackedSize(header_.size.width, depth_));
        Bytes row(width * count);
        Bytes rgb(width * 3);
        // The loop has no limit of its own: it ends when the builder takes no more rows, or at the
        // first row that cannot be read, which is not reported as an error.
        for (int y = 0;; ++y) {
            for (std::size_t c = 0; c < count; ++c) {
                if (!channels[c].ReadRow(y, stored))
                    return IMG_OK;
                if (depth_ == 1)
                    UnpackSamples(stored, 1, row);
                // Samples are big-endian, so the first byte of a 16-bit one is its high byte and
                // the other is dropped. With 3 channels of 16 bits, pixel 2 of channel 1 goes from
                // stored[4] to row[7].
                for (std::size_t x = 0; depth_ > 1 && x < width; ++x)
                    row[x * count + c] = stored[x * (depth_ / 8)];
            }
            // Photoshop stores inks inverted, 255 for no ink, and InksToRgb takes them that way;
            // the TIFF decoder has to invert its samples first.
            if (mode_ == ColorMode::Cmyk)
                InksToRgb(row, rgb);
            if (!builder.AddRow(mode_ == ColorMode::Cmyk ? rgb : row))
                return IMG_OK;
        }
    }

private:
    /// The channels that carry colour; 0 for a mode that we cannot show.
    int ChannelCount() const
    {
        if (mode_ <= ColorMode::Indexed || mode_ == ColorMode::Duotone)
            return 1;
        return mode_ == ColorMode::Rgb ? 3 : mode_ == ColorMode::Cmyk ? 4 : 0;
    }

    // However much `read` consumes, the source ends up behind the section. The size has to be read
    // before the position is taken, since it does not count its own four bytes.
    void ReadSection(Source& source, void (PsdDecoder::*read)(Source&, std::uint64_t))
    {
        const std::uint32_t size = ReadNumber(source, 4);
        const std::uint64_t end = source.Position() + size;
        (this->*read)(source, end);
        source.Seek(end);
    }

    void ReadPalette(Source& source, std::uint64_t /*end*/)
    {
        palette_ = mode_ == ColorMode::Bitmap ? MakeGreyPalette(1, Ramp::WhiteFirst) : MakeGreyPalette(8);
        Bytes planes(3 * 256);
        if (mode_ != ColorMode::Indexed || !source.ReadExactly(planes))
            return;
        // The file holds 256 reds, then the greens, then the blues, while a palette entry starts
        // with blue: entry 5 takes bytes 517, 261 and 5.
        for (std::size_t i = 0; i < 256; ++i)
            palette_[i] = {planes[512 + i], planes[256 + i], planes[i]};
    }

    // Stops at the first Exif block, as ReadSection skips the rest. The `| 1` gives what is left
    // of the name field behind its length byte: 5 bytes for a length of 4, 3 bytes for a length of
    // 3.
    void ReadResources(Source& source, std::uint64_t end)
    {
        while (source.Position() < end && ReadNumber(source, 4) == kResourceSignature) {
            const std::uint32_t id = ReadNumber(source, 2);
            // The name, with its length byte, and the data are each padded to an even size.
            source.Skip(ReadNumber(source, 1) | 1);
            const std::uint64_t size = ReadNumber(source, 4);
            if (id == kExifResource) {
                AdoptExif(source.Take(std::min(size, kMaxExifSize)));
                return;
            }
            source.Skip(size + size % 2);
        }
    }

    std::vector<Channel> FindChannels(Source& source) const
    {
        const bool packed = compression_ == Compression::PackBits;
        const std::uint64_t height = header_.size.height;
        // The size table covers hidden channels too, at 2 bytes a row: 4 stored channels of 100
        // rows put the pixels 800 bytes further on.
        std::uint64_t position = source.Position() + (packed ? 2 * height * stored_channels_ : 0);
        std::vector<Channel> channels(ChannelCount(), Channel{source});
        for (Channel& channel : channels) {
            channel.source.Seek(position);
            if (!packed)
                position += height * PackedSize(header_.size.width, depth_);
            // The table is read through `source`, channel after channel, and its sizes add up to
            // the next channel's start: rows of 5 and 7 bytes put it 12 bytes on.
            for (std::uint64_t y = 0; packed && y < height; ++y)
                position += channel.row_sizes.emplace_back(ReadNumber(source, 2));
        }
        return channels;
    }

    int stored_channels_ = 0;
    int depth_ = 0;
    ColorMode mode_ = ColorMode::Rgb;
    Compression compression_ = Compression::None;
    Palette palette_;
};

} // namespace

std::unique_ptr<Decoder> MakePsdDecoder()
{
    return std::make_unique<PsdDecoder>();
}

} // namespace orvane::pixfold
