/*
 * Decodes and writes PNG files with libpng, whose errors jump back to the RunEscapable call that
 * is active. Open reads everything before the pixels; Decode then sets up conversions to 8-bit
 * samples and reads rows from the same source. Plain pictures go to the builder row by row, while
 * interlaced ones are gathered in memory first, because their rows are complete only after the
 * last pass. Saving writes 8-bit grey, palette or RGB rows to the job.
 */
#include "platform/base/scope_guard.h"
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <png.h>

namespace orvane::pixfold {
namespace {

void JumpOnError(png_structp png, png_const_charp /*message*/)
{
    // libpng does not allow an error handler to return. The error pointer is the address of the
    // jmp_buf given when the struct was created.
    std::longjmp(*static_cast<std::jmp_buf*>(png_get_error_ptr(png)), 1);
}

void IgnoreWarning(png_structp /*png*/, png_const_charp /*message*/) {}

class PngDecoder final : public Decoder {
public:
    ~PngDecoder() override { png_destroy_read_struct(&png_, &info_, nullptr); }

    ImageResult Open(Source& source, int /*frame*/) override
    {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, &escape_, JumpOnError, IgnoreWarning);
        // Gives null for a null png_ too, so the one check below covers both calls.
        info_ = png_create_info_struct(png_);
        if (!info_)
            return IMGERR_NO_MEMORY;
        if (!RunEscapable(escape_, [&] { ReadInfo(source); }))
            return IMGERR_BAD_DATA;

        header_.size = {static_cast<int>(png_get_image_width(png_, info_)),
                        static_cast<int>(png_get_image_height(png_, info_))};
        header_.bits_per_pixel = png_get_bit_depth(png_, info_) * png_get_channels(png_, info_);
        header_.format_info = IsInterlaced() ? u"Deflate, interlaced" : u"Deflate";
        png_uint_32 exif_size = 0;
        png_bytep exif = nullptr;
        if (png_get_eXIf_1(png_, info_, &exif_size, &exif))
            AdoptExif({exif, exif_size});
        return IMG_OK;
    }

    ImageResult Decode(Source& /*source*/, PictureBuilder& builder) override
    {
        // Has to come before ChooseTransforms, which updates info_ to the converted format. A
        // 4-bit grey picture would then report 8 bits and get 256 greys for samples that stop at
        // 15.
        const Palette palette = ReadPalette();
        if (!RunEscapable(escape_, [&] { ChooseTransforms(!palette.empty()); }))
            return IMGERR_BAD_DATA;
        // Counts the channels after conversion. Grey with alpha has become RGBA by now, so two
        // channels do not occur.
        const int channels = png_get_channels(png_, info_);
        const RowFormat format = channels == 1   ? RowFormat::Indexed
                                 : channels == 3 ? RowFormat::Rgb
                                                 : RowFormat::Rgba;
        if (!builder.Begin(header_.size, format, palette))
            return IMGERR_NO_MEMORY;
        return IsInterlaced() ? DecodePasses(builder) : DecodeRows(builder);
    }

private:
    bool IsInterlaced() const { return png_get_interlace_type(png_, info_) != PNG_INTERLACE_NONE; }

    void ReadInfo(Source& source)
    {
        // libpng keeps the address of the source, which therefore must live through Decode as
        // well.
        png_set_read_fn(png_, &source, [](png_structp png, png_bytep data, std::size_t size) {
            if (!static_cast<Source*>(png_get_io_ptr(png))->ReadExactly({data, size}))
                png_error(png, "end of file");
        });
        // Texts and profiles are not shown, and can unpack to any size.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
        static constexpr png_byte kExifChunk[] = "eXIf";
        // Must follow the general rule above, as it makes an exception to it. That rule does not
        // touch the chunks needed for the pixels, transparency included.
        png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_AS_DEFAULT, kExifChunk, 1);
        png_read_info(png_, info_);
    }

    /// Empty for a picture that needs more than a byte for each pixel.
    Palette ReadPalette() const
    {
        // These keep their values if the file has no transparency, so alpha_count stays 0 and the
        // loop below treats all colours as opaque.
        png_bytep alpha = nullptr;
        int alpha_count = 0;
        png_color_16p key = nullptr;
        const bool transparent = png_get_tRNS(png_, info_, &alpha, &alpha_count, &key) != 0;

        Palette palette;
        const int depth = png_get_bit_depth(png_, info_);
        // A transparent 16-bit grey has to be compared in full, before scaling to 8 bits merges it
        // with its neighbours. Such a picture gets no palette, and libpng turns the grey into an
        // alpha channel instead.
        if (png_get_color_type(png_, info_) == PNG_COLOR_TYPE_GRAY && (depth <= 8 || !transparent)) {
            palette = MakeGreyPalette(std::min(depth, 8));
            // A file may name a grey that its depth cannot hold; it matches no pixel and is passed
            // over.
            if (transparent && key->gray < palette.size())
                palette[key->gray].reserved = 255;
        } else if (png_get_color_type(png_, info_) == PNG_COLOR_TYPE_PALETTE) {
            png_colorp colors = nullptr;
            int count = 0;
            png_get_PLTE(png_, info_, &colors, &count);
            // Full size whatever the file has, so that any byte used as an index finds an entry.
            palette.resize(256);
            for (int i = 0; i < count; ++i) {
                // The file stores opacity and the palette holds transparency, so an alpha of 200
                // becomes 55. The alpha list may be shorter than the palette, and the colours
                // beyond it are opaque.
                const auto transparency = static_cast<std::uint8_t>(i < alpha_count ? 255 - alpha[i] : 0);
                palette[i] = {colors[i].blue, colors[i].green, colors[i].red, transparency};
            }
        }
        return palette;
    }

    void ChooseTransforms(bool indexed)
    {
        png_set_scale_16(png_);
        if (indexed) {
            // Spreads samples of 1, 2 or 4 bits to a byte each without changing their values, so
            // they still serve as palette indices.
            png_set_packing(png_);
        } else {
            png_set_expand(png_);
            png_set_gray_to_rgb(png_);
        }
        // Gives 7 for an interlaced picture and 1 otherwise. Like the other conversions, it must
        // be set before png_read_update_info.
        passes_ = png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
    }

    ImageResult DecodeRows(PictureBuilder& builder)
    {
        // The row size after conversion; it may differ from that in the file.
        Bytes row(png_get_rowbytes(png_, info_));
        const bool whole = RunEscapable(escape_, [&] {
            do
                png_read_row(png_, row.data(), nullptr);
            while (builder.AddRow(row));
        });
        return whole ? IMG_OK : IMGERR_BAD_DATA;
    }

    /// Each pass refines the whole picture, so one that breaks off is merely coarse.
    ImageResult DecodePasses(PictureBuilder& builder)
    {
        constexpr int kRowsPerCheck = 256;
        const std::size_t stride = png_get_rowbytes(png_, info_);
        const int height = header_.size.height;
        const WorkBuffer pixels = MakeWorkBuffer(stride * height);
        if (!pixels)
            return IMGERR_NO_MEMORY;

        // Counts rows across all passes and outlives a jump out of the loop. At a height of 600,
        // the value 1300 stands for row 100 of the third pass.
        int rows_read = 0;
        RunEscapable(escape_, [&] {
            for (; rows_read < passes_ * height; ++rows_read) {
                if (rows_read % kRowsPerCheck == 0 && !builder.KeepGoing())
                    return;
                std::uint8_t* row = &pixels[rows_read % height * stride];
                // libpng merges each pass into what the row already holds, so the first one must
                // not find leftovers.
                if (rows_read < height)
                    std::fill_n(row, stride, 0);
                // Passed as the display row, which makes libpng spread each pixel over the block
                // it stands for. The picture is thus filled from the first pass on.
                png_read_row(png_, nullptr, row);
            }
        });
        // If the first pass broke off, the rows after it were never filled. Of 200 rows, 150 are
        // handed on after 150 reads, but all 200 after 500.
        for (int y = 0; y < std::min(rows_read, height); ++y) {
            if (!builder.AddRow(pixels.Span().subspan(y * stride, stride)))
                break;
        }
        return rows_read > 0 ? IMG_OK : IMGERR_BAD_DATA;
    }

    // A member rather than a local, because png_ holds its address from Open until it is
    // destroyed.
    std::jmp_buf escape_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    int passes_ = 1;
};

void WriteInfo(png_structp png, png_infop info, const SaveJob& job)
{
    const ImageDesc& picture = job.picture;
    const int type = IsPlainGrey(picture) ? PNG_COLOR_TYPE_GRAY
                     : IsIndexed(picture) ? PNG_COLOR_TYPE_PALETTE
                                          : PNG_COLOR_TYPE_RGB;
    png_set_IHDR(png, info, picture.Width(), picture.Height(), 8, type, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (type == PNG_COLOR_TYPE_PALETTE) {
        std::array<png_color, 256> colors{};
        std::transform(picture.header->colors.begin(), picture.header->colors.end(), colors.begin(),
                       [](RgbQuad color) {
                           return png_color{color.red, color.green, color.blue};
                       });
        // The depth of the file is always 8, but the palette is as long as the picture's own depth
        // calls for: 16 entries at 4 bits. Entries that the picture does not define are black.
        png_set_PLTE(png, info, colors.data(), 1 << picture.BitsPerPixel());
    }
    if (!job.exif.empty())
        png_set_eXIf_1(png, info, job.exif.size(), const_cast<png_bytep>(job.exif.data()));
    // Writes the chunks that come before the pixels, so palette and EXIF data have to be set by
    // now.
    png_write_info(png, info);
}

void WriteToJob(png_structp png, png_bytep data, std::size_t size)
{
    // The jump makes SavePng return IMGERR_STREAM.
    if (!static_cast<const SaveJob*>(png_get_io_ptr(png))->write({data, size}))
        png_error(png, "cannot write");
}

} // namespace

std::unique_ptr<Decoder> MakePngDecoder()
{
    return std::make_unique<PngDecoder>();
}

ImageResult SavePng(const SaveJob& job)
{
    std::jmp_buf escape;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &escape, JumpOnError, IgnoreWarning);
    png_infop info = png_create_info_struct(png);
    // Stands before the check of info, so that png is freed even when info could not be made.
    const ScopeGuard destroy([&] { png_destroy_write_struct(&png, &info); });
    if (!info)
        return IMGERR_NO_MEMORY;

    // Has room for RGB; an indexed row uses just the first third.
    Bytes row(job.picture.Width() * 3);
    int y = 0;
    const bool written = RunEscapable(escape, [&] {
        png_set_write_fn(png, const_cast<SaveJob*>(&job), WriteToJob, [](png_structp) {});
        WriteInfo(png, info, job);
        for (; y < job.picture.Height(); ++y) {
            // Returning here is no error to RunEscapable; the caller sees the stop by y being
            // short of the height.
            if (!job.KeepGoing(y))
                return;
            (IsIndexed(job.picture) ? ReadIndexRow : ReadRgbRow)(job.picture, y, row);
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
    });
    if (!written)
        return IMGERR_STREAM;
    return y == job.picture.Height() ? IMG_OK : IMGERR_ABORTED;
}

} // namespace orvane::pixfold
