/*
 * Reads and writes BMP pictures. `Open` parses the headers, masks and palette and notes where the
 * pixels begin; `Decode` builds on that state, seeks there and hands over the rows in file order,
 * as palette indices up to 8 bits a pixel and as RGBA above. Run-length codes go through a reader
 * that reports skipped rows as a count. Saving writes uncompressed rows from the bottom up, with 8
 * bits a pixel for an indexed picture and 24 for others.
 */
#include "foundation/io/byte_writer.h"
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <bit>
#include <climits>
#include <utility>

namespace orvane::pixfold {
namespace {

// The shift binds before the or, so this is 0x4D42: the bytes B and M read as a little-endian
// number.
constexpr std::uint16_t kSignature = 'B' | 'M' << 8;
constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kCoreHeaderSize = 12;
constexpr std::uint32_t kInfoHeaderSize = 40;
// The 40 bytes and four masks of 4 bytes each, so a header of this size includes the alpha mask.
constexpr std::uint32_t kAlphaHeaderSize = 56;
constexpr std::uint32_t kPixelsPerMetre = 2835;

// These are the numbers in the file, and their order counts too: `ReadMasks` takes whatever is
// below `BitFields` to have no masks of its own.
enum class Compression : std::uint32_t { None, Rle8, Rle4, BitFields, AlphaBitFields = 6 };

/// Red, green, blue and alpha.
using Masks = std::array<std::uint32_t, 4>;

// Scales a field of any width to 0..255, rounded to the nearest. With mask 0x7C00 the shift is 10
// and `most` is 31, so a field of 16 gives (16 * 255 + 15) / 31 = 132. The mask must not be zero,
// or the division has no divisor; 64 bits keep wide masks from overflowing.
std::uint8_t Extract(std::uint32_t pixel, std::uint32_t mask)
{
    const int shift = std::countr_zero(mask);
    const std::uint64_t most = mask >> shift;
    return static_cast<std::uint8_t>((((pixel & mask) >> shift) * std::uint64_t{255} + most / 2) / most);
}

/// Unpacks run-length coded rows. Pixels that the codes jump over keep index 0.
class RunReader {
public:
    RunReader(Source& source, int bits) : source_(source), bits_(bits) {}

    /// Fills the next row, and answers how many rows it stands for: the codes can skip rows, up to all the
    /// rest of the picture, and those are all the same. None at the end of the data.
    int ReadRows(Bytes& row)
    {
        enum Escape { EndOfRow, EndOfPicture, Jump };
        // The codes need not touch every pixel, so what the previous row left here must go first.
        std::fill(row.begin(), row.end(), 0);
        // `x_` stays as it is, because a jump goes on in the same column further down. A jump of 3
        // rows ends the current row, then yields 2 blank ones, then resumes.
        if (rows_skipped_ > 0)
            return std::exchange(rows_skipped_, 0);
        while (true) {
            const int count = source_.Get();
            const int value = source_.Get();
            if (value < 0)
                return 0;
            if (count > 0) {
                // At 4 bits a pixel the two halves of the byte take turns along the run, which
                // repeating the whole byte gives by itself.
                Put(row, Bytes(count, value), count);
            } else if (value == EndOfRow || value == EndOfPicture) {
                x_ = 0;
                // The reader doesn't know the picture's height, so `INT_MAX` stands for however
                // many rows are left.
                rows_skipped_ = value == EndOfRow ? 0 : INT_MAX;
                return 1;
            } else if (value == Jump) {
                x_ += std::max(source_.Get(), 0);
                // A jump of no rows stays in this row, and the loop goes on filling it.
                if (const int rows = source_.Get(); rows > 0) {
                    rows_skipped_ = rows - 1;
                    return 1;
                }
            } else {
                // Literal pixels are padded to an even number of bytes: 5 pixels of 4 bits take 3
                // bytes, so 4 are consumed. Without that the next code would be read from the
                // padding.
                Put(row, source_.Take((PackedSize(value, bits_) + 1) / 2 * 2), value);
            }
        }
    }

private:
    // Cuts a run at the row's end, but still counts all of it. With 10 pixels in the row and `x_`
    // at 8, a run of 5 stores 2 and leaves `x_` at 13, so later runs are dropped until the row
    // ends.
    void Put(Bytes& row, ByteSpan packed, std::size_t count)
    {
        if (x_ < row.size())
            UnpackSamples(packed, bits_, std::span(row).subspan(x_, std::min(count, row.size() - x_)));
        x_ += count;
    }

    Source& source_;
    int bits_;
    std::size_t x_ = 0;
    int rows_skipped_ = 0;
};

class BmpDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        const Bytes start = source.Take(kFileHeaderSize + kAlphaHeaderSize);
        ByteReader reader(start);
        const bool is_bmp = reader.U16() == kSignature;
        reader.Skip(8);
        pixels_offset_ = reader.U32();
        const std::uint32_t header_size = reader.U32();
        const bool core = header_size == kCoreHeaderSize;
        const int width = core ? reader.U16() : reader.I32();
        const int height = core ? reader.U16() : reader.I32();
        reader.Skip(2);
        const int bits = reader.U16();
        std::uint32_t colors_used = 0;
        if (header_size >= kInfoHeaderSize) {
            compression_ = static_cast<Compression>(reader.U32());
            reader.Skip(12);
            colors_used = reader.U32();
            // The reader now stands at byte 54, right after the 40-byte header, where `ReadMasks`
            // goes on.
            reader.Skip(4);
        }
        // `INT_MIN` has no positive counterpart, so it must be turned away before `std::abs`.
        if (!is_bmp || !reader.Ok() || height == INT_MIN)
            return IMGERR_BAD_DATA;

        header_.size = {width, std::abs(height)};
        header_.orientation = height > 0 ? Orientation::BottomLeft : Orientation::TopLeft;
        header_.bits_per_pixel = bits;
        header_.format_info = IsRunLengthCoded() ? u"Run-length coded" : u"Uncompressed";
        // This also limits `bits` to at most 32, and must come before the palette's size is worked
        // out from it.
        if (!IsSupported())
            return IMGERR_FORMAT;

        ReadMasks(reader, header_size);
        source.Seek(std::uint64_t{kFileHeaderSize} + header_size);
        // Zero colours used means a full palette, such as 16 entries at 4 bits. The old 12-byte
        // header has entries of 3 bytes, the others of 4.
        if (bits <= 8)
            ReadPalette(source, colors_used > 0 ? std::min(colors_used, 256U) : 1U << bits, core ? 3 : 4);
        return IMG_OK;
    }

    ImageResult Decode(Source& source, PictureBuilder& builder) override
    {
        const int bits = header_.bits_per_pixel;
        if (!builder.Begin(header_.size, bits <= 8 ? RowFormat::Indexed : RowFormat::Rgba, palette_))
            return IMGERR_NO_MEMORY;

        source.Seek(pixels_offset_);
        Bytes row(header_.size.width * (bits <= 8 ? 1 : 4));
        if (IsRunLengthCoded()) {
            RunReader runs(source, bits);
            for (int rows = runs.ReadRows(row); rows > 0 && builder.AddCopies(row, rows);)
                rows = runs.ReadRows(row);
            return IMG_OK;
        }
        Bytes packed(platform::GetDibStride(header_.size.width, bits));
        // Some writers leave out the last row's padding.
        while (source.Read(packed) >= PackedSize(header_.size.width, bits)) {
            if (bits <= 8)
                UnpackSamples(packed, bits, row);
            else
                UnpackColors(packed, row);
            if (!builder.AddRow(row))
                break;
        }
        return IMG_OK;
    }

private:
    bool IsRunLengthCoded() const
    {
        return compression_ == Compression::Rle8 || compression_ == Compression::Rle4;
    }

    bool IsSupported() const
    {
        const int bits = header_.bits_per_pixel;
        switch (compression_) {
        case Compression::None:
            return bits == 24 || (bits <= 32 && std::has_single_bit(static_cast<unsigned>(bits)));
        case Compression::Rle8:
            return bits == 8;
        case Compression::Rle4:
            return bits == 4;
        case Compression::BitFields:
        case Compression::AlphaBitFields:
            return bits == 16 || bits == 24 || bits == 32;
        }
        return false;
    }

    /// The masks stand after the first 40 bytes of the header, whether or not it counts them as its own.
    void ReadMasks(ByteReader& reader, std::uint32_t header_size)
    {
        if (compression_ < Compression::BitFields) {
            masks_ = header_.bits_per_pixel == 16 ? Masks{0x7C00, 0x03E0, 0x001F} : kByteMasks;
            return;
        }
        // A braced list is evaluated from left to right, so the masks are read as red, green,
        // blue. The fourth becomes zero, which `UnpackColors` takes as opaque.
        masks_ = {reader.U32(), reader.U32(), reader.U32()};
        if (header_size >= kAlphaHeaderSize || compression_ == Compression::AlphaBitFields)
            masks_[3] = reader.U32();
    }

    void ReadPalette(Source& source, std::size_t count, std::size_t entry_size)
    {
        const Bytes entries = source.Take(count * entry_size);
        for (std::size_t i = 0; i + entry_size <= entries.size(); i += entry_size)
            palette_.push_back({entries[i], entries[i + 1], entries[i + 2]});
    }

    void UnpackColors(ByteSpan packed, Bytes& rgba) const
    {
        const std::size_t size = header_.bits_per_pixel / 8;
        // The usual byte order needs no masking, only a reversal from blue, green, red. A file
        // with an alpha mask doesn't compare equal and takes the slow way.
        const bool plain_bytes = size >= 3 && masks_ == kByteMasks;
        const std::uint8_t* bytes = packed.data();
        for (std::uint8_t* target = rgba.data(); target != rgba.data() + rgba.size();
             target += 4, bytes += size) {
            if (plain_bytes) {
                std::reverse_copy(bytes, bytes + 3, target);
                target[3] = 255;
                continue;
            }
            std::uint32_t pixel = 0;
            for (std::size_t i = 0; i < size; ++i)
                pixel |= std::uint32_t{bytes[i]} << 8 * i;
            for (std::size_t c = 0; c < 4; ++c)
                target[c] = masks_[c] != 0 ? Extract(pixel, masks_[c]) : c == 3 ? 255 : 0;
        }
    }

    // The fourth mask is zero: a fourth byte in the pixel is not taken for alpha.
    static constexpr Masks kByteMasks{0xFF0000, 0x00FF00, 0x0000FF};

    std::uint32_t pixels_offset_ = 0;
    Compression compression_ = Compression::None;
    Masks masks_{};
    Palette palette_;
};

Bytes MakeHeaders(const ImageDesc& picture, int bits, std::uint32_t pixel_bytes)
{
    const std::uint32_t colors = bits == 8 ? 256 : 0;
    const std::uint32_t offset = kFileHeaderSize + kInfoHeaderSize + 4 * colors;
    foundation::ByteWriter writer;
    writer.U16(kSignature);
    // Can't overflow, as `SaveBmp` keeps the pixels within `INT_MAX` bytes.
    writer.U32(offset + pixel_bytes);
    writer.U32(0);
    writer.U32(offset);

    writer.U32(kInfoHeaderSize);
    writer.I32(picture.Width());
    // A positive height declares the bottom row to be first, which is how `SaveBmp` writes them.
    writer.I32(picture.Height());
    writer.U16(1);
    writer.U16(bits);
    writer.U32(static_cast<std::uint32_t>(Compression::None));
    writer.U32(pixel_bytes);
    writer.U32(kPixelsPerMetre);
    writer.U32(kPixelsPerMetre);
    writer.U32(colors);
    writer.U32(0);
    for (const RgbQuad color : std::span(picture.header->colors).first(colors))
        writer.U32(color.red << 16 | color.green << 8 | color.blue);
    return writer.Take();
}

} // namespace

std::unique_ptr<Decoder> MakeBmpDecoder()
{
    return std::make_unique<BmpDecoder>();
}

ImageResult SaveBmp(const SaveJob& job)
{
    const ImageDesc& picture = job.picture;
    const int bits = IsIndexed(picture) ? 8 : 24;
    // Holds the padding to a multiple of 4 bytes as well, which stays zero because only `samples`
    // is ever filled: 5 pixels of 24 bits are 15 bytes in a row of 16.
    Bytes row(platform::GetDibStride(picture.Width(), bits));
    if (row.size() * picture.Height() > INT_MAX)
        return IMGERR_SAVE_FAILED;
    if (!job.write(MakeHeaders(picture, bits, row.size() * picture.Height())))
        return IMGERR_STREAM;

    const auto samples = std::span(row).first(PackedSize(picture.Width(), bits));
    for (int done = 0; done < picture.Height(); ++done) {
        if (!job.KeepGoing(done))
            return IMGERR_ABORTED;
        (bits == 8 ? ReadIndexRow : ReadRgbRow)(picture, picture.Height() - 1 - done, samples);
        for (std::size_t i = 0; bits == 24 && i < samples.size(); i += 3)
            std::swap(samples[i], samples[i + 2]);
        if (!job.write(row))
            return IMGERR_STREAM;
    }
    return IMG_OK;
}

} // namespace orvane::pixfold
