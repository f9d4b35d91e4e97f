/*
 * Reads TIFF pages through libtiff, which gets its bytes from a Source by way of callbacks. Open
 * lists the directories that count as pages, selects the wanted one and fills the header; Decode
 * then works on that current directory. It takes one of three routes: 16-bit CMYK and pictures
 * with one sample per pixel go through ReadRows, which brings samples down to a byte each, and the
 * rest goes through libtiff's own RGBA reader. All routes work in bands and stop when the builder
 * refuses a further row.
 */
#include "platform/base/scope_guard.h"
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/metadata.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <tiffio.h>

#include <bit>
#include <climits>

namespace orvane::pixfold {
namespace {

constexpr std::size_t kMaxDirectories = 4096;
// Limits both a single allocation inside libtiff and the block that ReadRows asks for: 256 << 20
// is 268,435,456 bytes.
constexpr tmsize_t kMaxLibraryBlock = tmsize_t{256} << 20;
constexpr std::size_t kInks = 4;

Source& ToSource(thandle_t handle)
{
    return *static_cast<Source*>(handle);
}

// The handle keeps the address of `source` and its close callback does nothing, so the source has
// to outlive the TIFF. The loader sees to that by declaring its Source before the decoder. The
// options are needed only during the open call and are freed on return.
TIFF* OpenTiff(Source& source)
{
    const std::unique_ptr<TIFFOpenOptions, decltype(&TIFFOpenOptionsFree)> options(TIFFOpenOptionsAlloc(),
                                                                                   TIFFOpenOptionsFree);
    if (!options)
        return nullptr;
    // A result of 1 tells libtiff that the message has been dealt with, so it does not go on to
    // the global handlers.
    const auto be_quiet = [](TIFF*, void*, const char*, const char*, va_list) { return 1; };
    TIFFOpenOptionsSetErrorHandlerExtR(options.get(), be_quiet, nullptr);
    TIFFOpenOptionsSetWarningHandlerExtR(options.get(), be_quiet, nullptr);
    TIFFOpenOptionsSetMaxSingleMemAlloc(options.get(), kMaxLibraryBlock);

    const auto read = [](thandle_t handle, void* data, tmsize_t size) -> tmsize_t {
        return ToSource(handle).Read({static_cast<std::uint8_t*>(data), static_cast<std::size_t>(size)});
    };
    const auto write = [](thandle_t, void*, tmsize_t) -> tmsize_t { return 0; };
    // A negative offset arrives as a huge unsigned number, and the unsigned addition wraps it
    // back: -4 from position 100 gives 96.
    const auto seek = [](thandle_t handle, toff_t offset, int origin) -> toff_t {
        Source& file = ToSource(handle);
        file.Seek(offset + (origin == SEEK_CUR ? file.Position() : origin == SEEK_END ? file.Size() : 0));
        return file.Position();
    };
    const auto close = [](thandle_t) { return 0; };
    const auto size = [](thandle_t handle) -> toff_t { return ToSource(handle).Size(); };
    // The "m" turns memory mapping off, so the two mapping callbacks can be null.
    return TIFFClientOpenExt("", "rm", &source, read, write, seek, close, size, nullptr, nullptr,
                             options.get());
}

class TiffDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int frame) override
    {
        tiff_.reset(OpenTiff(source));
        if (!tiff_)
            return IMGERR_BAD_DATA;
        const std::vector<std::uint64_t> pages = ListPages();
        if (frame >= std::ssize(pages))
            return IMGERR_INCOMPLETE;
        // Needed even for the first page, because ListPages leaves the last directory it read as
        // the current one, and the tag reads below refer to the current one.
        if (!TIFFSetSubDirectory(tiff_.get(), pages[frame]))
            return IMGERR_BAD_DATA;

        header_.size = {Length(TIFFTAG_IMAGEWIDTH), Length(TIFFTAG_IMAGELENGTH)};
        header_.orientation = ToOrientation(Short(TIFFTAG_ORIENTATION));
        // The 1U makes the product unsigned: 65535 * 65535 overflows an int but fits in 32
        // unsigned bits. The cap of 255 stays above 8, so Unpack still picks the right branch.
        header_.bits_per_pixel = static_cast<int>(
            std::min(1U * Short(TIFFTAG_BITSPERSAMPLE) * Short(TIFFTAG_SAMPLESPERPIXEL), 255U));
        header_.frame_count = static_cast<int>(pages.size());
        header_.frame_kind = pages.size() > 1 ? imaging::FrameKind::Pages : imaging::FrameKind::Single;
        if (Short(TIFFTAG_COMPRESSION) == COMPRESSION_NONE) {
            header_.format_info = u"Uncompressed";
        } else if (const TIFFCodec* codec = TIFFFindCODEC(Short(TIFFTAG_COMPRESSION))) {
            const std::string_view name = codec->name;
            header_.format_info.assign(name.begin(), name.end());
        }
        return IMG_OK;
    }

    ImageResult Decode(Source& /*source*/, PictureBuilder& builder) override
    {
        PrepareForRawTiles();
        if (HasDeepInks())
            return DecodeDeepInks(builder);
        const Palette palette = ReadPalette();
        return palette.empty() ? DecodeColor(builder) : DecodeIndexed(builder, palette);
    }

    std::unique_ptr<Metadata> TakeMetadata(Source& source) override
    {
        return TIFFIsBigTIFF(tiff_.get()) ? nullptr : Metadata::FromTiffFile(source);
    }

private:
    // Only for tags that libtiff holds as 16 bits. It writes through an untyped pointer, so a tag
    // of another size would not match `value`. A tag with neither a value nor a default gives 0.
    std::uint16_t Short(std::uint32_t tag) const
    {
        std::uint16_t value = 0;
        TIFFGetFieldDefaulted(tiff_.get(), tag, &value);
        return value;
    }

    // The same for tags of 32 bits. Larger values are capped, not wrapped to negative: the default
    // for rows per strip, 4294967295, becomes INT_MAX and GetBandHeight then cuts it to the
    // picture's height.
    int Length(std::uint32_t tag) const
    {
        std::uint32_t value = 0;
        TIFFGetFieldDefaulted(tiff_.get(), tag, &value);
        return static_cast<int>(std::min<std::uint32_t>(value, INT_MAX));
    }

    /// Where the pages' directories are. Previews and masks are no pages, unless the file has nothing else.
    std::vector<std::uint64_t> ListPages() const
    {
        const std::uint64_t first = TIFFCurrentDirOffset(tiff_.get());
        std::vector<std::uint64_t> pages;
        std::size_t seen = 0;
        // Opening the file has already read the first directory, so the loop looks before it moves
        // on. The count bounds the work for a file with an endless supply of directories.
        do {
            if ((Length(TIFFTAG_SUBFILETYPE) & (FILETYPE_REDUCEDIMAGE | FILETYPE_MASK)) == 0)
                pages.push_back(TIFFCurrentDirOffset(tiff_.get()));
        } while (++seen < kMaxDirectories && TIFFReadDirectory(tiff_.get()));
        if (pages.empty())
            pages.push_back(first);
        return pages;
    }

    /// libtiff 4.5 refuses an uncompressed tile unless its own buffer, which it rounds up to whole kilobytes,
    /// has exactly the tile's size.
    void PrepareForRawTiles()
    {
        const bool raw_tiles = TIFFIsTiled(tiff_.get()) && Short(TIFFTAG_COMPRESSION) == COMPRESSION_NONE;
        const tmsize_t size = raw_tiles ? TIFFTileSize(tiff_.get()) : 0;
        // A 16 by 16 tile with a byte per pixel takes 256 bytes, where libtiff's own buffer would
        // have 1024. If the allocation fails, libtiff is left with its own buffer. This has to run
        // before the first tile is read.
        if (size > 0 && (raw_tile_ = MakeWorkBuffer(size)))
            TIFFReadBufferSetup(tiff_.get(), raw_tile_.data(), size);
    }

    /// The rows of one strip or of one row of tiles, which can only be unpacked together.
    int GetBandHeight() const
    {
        // std::clamp needs a height of at least 1 here. The lower limit also keeps a tag value of
        // 0 from giving a band that never advances.
        return std::clamp(Length(TIFFIsTiled(tiff_.get()) ? TIFFTAG_TILELENGTH : TIFFTAG_ROWSPERSTRIP), 1,
                          header_.size.height);
    }

    /// Empty for a picture that needs more than a byte for each pixel.
    Palette ReadPalette() const
    {
        // Depths of 1, 2, 4, 8 and 16 bits pass. Grey of 16 bits gets the 8-bit ramp, because
        // Unpack keeps only the high byte of each sample; a colour map of 16 bits gives an empty
        // palette and goes to DecodeColor.
        const int bits = Short(TIFFTAG_BITSPERSAMPLE);
        if (Short(TIFFTAG_SAMPLESPERPIXEL) != 1 || bits > 16 ||
            !std::has_single_bit(static_cast<unsigned>(bits)))
            return {};
        const int photometric = Short(TIFFTAG_PHOTOMETRIC);
        if (photometric == PHOTOMETRIC_MINISBLACK || photometric == PHOTOMETRIC_MINISWHITE)
            return MakeGreyPalette(std::min(bits, 8), photometric == PHOTOMETRIC_MINISBLACK
                                                          ? Ramp::BlackFirst
                                                          : Ramp::WhiteFirst);

        std::uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
        if (photometric != PHOTOMETRIC_PALETTE || bits > 8 ||
            !TIFFGetField(tiff_.get(), TIFFTAG_COLORMAP, &red, &green, &blue))
            return {};
        // The map has an entry for each possible sample, 16 for 4 bits, so no index can fall
        // outside the palette. Its colours have 16 bits, of which the high byte is kept. The three
        // arrays belong to libtiff and are not freed here.
        Palette palette(std::size_t{1} << bits);
        const auto high = [](std::uint16_t value) { return static_cast<std::uint8_t>(value >> 8); };
        for (std::size_t i = 0; i < palette.size(); ++i)
            palette[i] = {high(blue[i]), high(green[i]), high(red[i])};
        return palette;
    }

    /// libtiff's own colour reader takes inks of 8 bits only, and print work stores them in 16.
    bool HasDeepInks() const
    {
        // Samples must lie side by side in one plane, since ReadRows reads only the first plane
        // and DecodeDeepInks steps from pixel to pixel by the sample count.
        return Short(TIFFTAG_PHOTOMETRIC) == PHOTOMETRIC_SEPARATED && Short(TIFFTAG_INKSET) == INKSET_CMYK &&
               Short(TIFFTAG_BITSPERSAMPLE) == 16 && Short(TIFFTAG_SAMPLESPERPIXEL) >= kInks &&
               Short(TIFFTAG_PLANARCONFIG) == PLANARCONFIG_CONTIG;
    }

    ImageResult DecodeIndexed(PictureBuilder& builder, const Palette& palette)
    {
        if (!builder.Begin(header_.size, RowFormat::Indexed, palette))
            return IMGERR_NO_MEMORY;
        return ReadRows(1, [&](std::span<const std::uint8_t> row) { return builder.AddRow(row); });
    }

    /// Cyan, magenta, yellow and black, as much ink as each sample says; further samples are not shown.
    ImageResult DecodeDeepInks(PictureBuilder& builder)
    {
        const std::size_t samples = Short(TIFFTAG_SAMPLESPERPIXEL);
        const std::size_t width = header_.size.width;
        Bytes light(width * kInks);
        Bytes rgb(width * 3);
        if (!builder.Begin(header_.size, RowFormat::Rgb))
            return IMGERR_NO_MEMORY;
        // With 5 samples per pixel, the magenta of pixel 2 is at row[11] and the fifth sample is
        // stepped over. The subtraction turns ink into light, so that 255 means no ink, as
        // InksToRgb expects.
        return ReadRows(samples, [&](std::span<const std::uint8_t> row) {
            for (std::size_t x = 0; x < width; ++x) {
                for (std::size_t ink = 0; ink < kInks; ++ink)
                    light[x * kInks + ink] = 255 - row[x * samples + ink];
            }
            InksToRgb(light, rgb);
            return builder.AddRow(rgb);
        });
    }

    /// Hands `on_row` each row, a byte for each sample, until it answers false.
    template <typename OnRow>
    ImageResult ReadRows(std::size_t samples_per_pixel, OnRow on_row)
    {
        const bool tiled = TIFFIsTiled(tiff_.get());
        const std::size_t row_size = header_.size.width * samples_per_pixel;
        // A row of tiles has to be put together before its first picture row is complete, whereas
        // strips can be read line by line, with a band of one row.
        const int band_height = tiled ? GetBandHeight() : 1;
        const tmsize_t block_size = tiled ? TIFFTileSize(tiff_.get()) : TIFFScanlineSize(tiff_.get());
        if (block_size <= 0 || block_size > kMaxLibraryBlock)
            return IMGERR_BAD_DATA;
        const WorkBuffer block = MakeWorkBuffer(block_size);
        const WorkBuffer band = MakeWorkBuffer(row_size * band_height);
        if (!block || !band)
            return IMGERR_NO_MEMORY;

        // The way out is `on_row` answering false, which it must do by the last row, or the next
        // read starts below the picture. Rows that a last row of tiles has beyond the bottom are
        // then never handed over.
        for (int top = 0;; top += band_height) {
            if (!(tiled ? ReadTiles(top, block.Span(), band.Span(), samples_per_pixel)
                        : ReadScanline(top, block.Span(), band.Span())))
                return IMGERR_BAD_DATA;
            for (int y = 0; y < band_height; ++y) {
                if (!on_row(band.Span().subspan(y * row_size, row_size)))
                    return IMG_OK;
            }
        }
    }

    bool ReadScanline(int y, std::span<std::uint8_t> block, std::span<std::uint8_t> row) const
    {
        // Lines are asked for strictly from the top down, which lets libtiff unpack a compressed
        // strip once instead of starting it again for each line.
        if (TIFFReadScanline(tiff_.get(), block.data(), y) < 0)
            return false;
        Unpack(block, row);
        return true;
    }

    bool ReadTiles(int top, std::span<std::uint8_t> block, std::span<std::uint8_t> band,
                   std::size_t samples_per_pixel) const
    {
        const std::size_t width = header_.size.width;
        const std::size_t row_size = width * samples_per_pixel;
        const std::size_t tile_width = std::max(Length(TIFFTAG_TILEWIDTH), 1);
        const std::size_t tile_stride = TIFFTileRowSize(tiff_.get());
        // The last tile may stick out on the right, and only its visible part is copied: for a
        // width of 100 and tiles of 64, the second tile starts at 64 and gives 36 pixels.
        for (std::size_t left = 0; left < width; left += tile_width) {
            if (TIFFReadTile(tiff_.get(), block.data(), left, top, 0, 0) < 0)
                return false;
            // Both limits matter: the band may be lower than a tile, as it is cut to the picture's
            // height, and a tile row must lie whole within the block.
            for (std::size_t y = 0; y < band.size() / row_size && (y + 1) * tile_stride <= block.size(); ++y)
                Unpack(block.subspan(y * tile_stride, tile_stride),
                       band.subspan(y * row_size + left * samples_per_pixel,
                                    std::min(tile_width, width - left) * samples_per_pixel));
        }
        return true;
    }

    void Unpack(ByteSpan packed, std::span<std::uint8_t> samples) const
    {
        // Bits per pixel serve as bits per sample here. That holds because ReadPalette admits only
        // one sample per pixel, and the deep inks, with at least 64 bits, take the branch below.
        if (header_.bits_per_pixel <= 8) {
            UnpackSamples(packed, header_.bits_per_pixel, samples);
            return;
        }
        // libtiff hands over 16-bit samples in this machine's order.
        constexpr std::size_t kHighByte = std::endian::native == std::endian::little ? 1 : 0;
        // Keeps the high byte, 0x12 of 0x1234, and stops at the shorter of the two spans.
        for (std::size_t i = 0; i < std::min(samples.size(), packed.size() / 2); ++i)
            samples[i] = packed[2 * i + kHighByte];
    }

    ImageResult DecodeColor(PictureBuilder& builder)
    {
        char reason[1024];
        TIFFRGBAImage image{};
        // The 1 makes libtiff stop at the first error. `image` needs releasing only once Begin has
        // succeeded, so the guard comes after this check.
        if (!TIFFRGBAImageOK(tiff_.get(), reason) || !TIFFRGBAImageBegin(&image, tiff_.get(), 1, reason))
            return IMGERR_FORMAT;
        const ScopeGuard end([&] { TIFFRGBAImageEnd(&image); });
        // Asking for the file's own orientation leaves the turning to the builder.
        image.req_orientation = image.orientation;

        const std::size_t width = header_.size.width;
        // Whole strips or rows of tiles at a time, so that none is unpacked again for each of its
        // rows.
        const int band_height = GetBandHeight();
        const foundation::MemBuffer<std::uint32_t> band(width * band_height, Allocator());
        if (!band || !builder.Begin(header_.size, RowFormat::Rgb))
            return IMGERR_NO_MEMORY;

        Bytes row(width * 3);
        // `row_offset` tells libtiff where the next band starts. A height of 100 with bands of 32
        // gives 32, 32, 32 and 4 rows; the builder has to refuse more after the last one, as no
        // rows would be left to ask for.
        for (;; image.row_offset += band_height) {
            const int rows = std::min(band_height, header_.size.height - image.row_offset);
            if (!TIFFRGBAImageGet(&image, band.data(), width, rows))
                return IMGERR_BAD_DATA;
            for (int y = 0; y < rows; ++y) {
                LayOver(band.Span().subspan(y * width, width), builder.Options().background, row.data());
                if (!builder.AddRow(row))
                    return IMG_OK;
            }
        }
    }

    /// libtiff's colours are already multiplied by their alpha.
    static void LayOver(std::span<const std::uint32_t> pixels, ColorRef background, std::uint8_t* rgb)
    {
        for (const std::uint32_t pixel : pixels) {
            // Only the background still has to be weighted by the alpha, hence the 0 as the other
            // colour. The cap keeps a sum above 255 from wrapping round when it is stored in a
            // byte.
            const auto add = [&](std::uint32_t color, int behind) {
                return std::min(color + Blend(0, behind, TIFFGetA(pixel)), 255U);
            };
            *rgb++ = add(TIFFGetR(pixel), RedOf(background));
            *rgb++ = add(TIFFGetG(pixel), GreenOf(background));
            *rgb++ = add(TIFFGetB(pixel), BlueOf(background));
        }
    }

    // Declared before `tiff_` so that it is destroyed after it: libtiff holds a pointer into this
    // buffer until TIFFClose.
    WorkBuffer raw_tile_;
    std::unique_ptr<TIFF, decltype(&TIFFClose)> tiff_{nullptr, TIFFClose};
};

} // namespace

std::unique_ptr<Decoder> MakeTiffDecoder()
{
    return std::make_unique<TiffDecoder>();
}

} // namespace orvane::pixfold
