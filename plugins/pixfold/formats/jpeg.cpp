/*
 * Decodes JPEG files and writes them by driving libjpeg through its callback structs. libjpeg
 * reports errors by calling error_exit, which here jumps back to the RunEscapable call that is
 * active, so every libjpeg call that can fail runs inside one. Opening reads the header and keeps
 * the Decompressor; decoding then goes on from that point in the same source, unless a fitting
 * thumbnail in the EXIF data can stand in for the picture. Rows flow from libjpeg into a
 * PictureBuilder, and when saving from the picture through libjpeg into the job's write function.
 */
#include "platform/base/scope_guard.h"
#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/metadata.h"
#include "plugins/pixfold/pixels/picture_builder.h"

#include <cstdio>

#include <jpeglib.h>

#include <jerror.h>

namespace orvane::pixfold {
namespace {

constexpr int kExifMarker = JPEG_APP0 + 1;
// A marker's length field has 16 bits, so this limit keeps a saved marker from being cut short.
constexpr int kMaxMarkerSize = 0xFFFF;

/// Real progressive files have about ten. Each costs a pass over the whole picture, however few bytes it has.
constexpr int kMaxScans = 100;

/// Turns libjpeg's errors into a jump and keeps its warnings off the terminal.
struct ErrorTrap : jpeg_error_mgr {
    ErrorTrap()
    {
        // This fills in all the handlers, so it has to come before the two replacements below.
        jpeg_std_error(this);
        // error_exit must not return to libjpeg, and the standard one ends the process.
        error_exit = [](j_common_ptr info) { std::longjmp(static_cast<ErrorTrap*>(info->err)->escape, 1); };
        emit_message = [](j_common_ptr info, int /*level*/) {
            // libjpeg gives this warning when the coded data of a scan runs into a marker too
            // early. It then goes on with made-up data, so the flag is the one sign that later
            // rows may be empty.
            if (info->err->msg_code == JWRN_HIT_MARKER)
                static_cast<ErrorTrap*>(info->err)->data_ran_out = true;
        };
    }

    std::jmp_buf escape;
    bool data_ran_out = false;
};

/// Feeds libjpeg from a block of memory and then from a source, if there is one.
struct Input : jpeg_source_mgr {
    // With an empty block the buffer starts at zero bytes, so libjpeg's first read calls
    // fill_input_buffer and takes its data from the source.
    Input(ByteSpan block, Source* rest) : jpeg_source_mgr{}, source(rest)
    {
        Offer(block);
        init_source = term_source = [](j_decompress_ptr) {};
        resync_to_restart = jpeg_resync_to_restart;
        // Returning TRUE each time means that libjpeg never suspends, so the callers need not
        // handle a half-finished read.
        fill_input_buffer = [](j_decompress_ptr info) -> boolean {
            static_cast<Input*>(info->src)->Refill();
            return TRUE;
        };
        skip_input_data = [](j_decompress_ptr info, long count) {
            // A negative count would turn into a huge one as std::size_t.
            static_cast<Input*>(info->src)->Skip(std::max(count, 0L));
        };
    }

    void Offer(ByteSpan bytes)
    {
        next_input_byte = bytes.data();
        bytes_in_buffer = bytes.size();
    }

    // Also runs again after the end: each further call offers the end marker anew, so libjpeg
    // cannot wait for data that will not come.
    void Refill()
    {
        // With an end marker in place of the missing rest, libjpeg shows what there is.
        static constexpr std::uint8_t kEnd[] = {0xFF, JPEG_EOI};
        const ByteSpan chunk = source ? source->Chunk() : ByteSpan{};
        ended = chunk.empty();
        Offer(ended ? kEnd : chunk);
    }

    void Skip(std::size_t count)
    {
        // With 10 bytes at hand and 50 to skip, the buffer is emptied and the source skips the
        // other 40. Without a source the excess is dropped, and the next refill gives the end
        // marker.
        const std::size_t at_hand = std::min(count, bytes_in_buffer);
        Offer(ByteSpan(next_input_byte, bytes_in_buffer).subspan(at_hand));
        if (source)
            source->Skip(count - at_hand);
    }

    // Not owned; null when the block is all there is, as for a thumbnail.
    Source* source;
    bool ended = false;
};

/// One JPEG stream: a file's picture, or the thumbnail inside it.
class Decompressor {
public:
    // The error handler must be in place before jpeg_create_decompress, which can already fail and
    // keeps this pointer while clearing the rest.
    Decompressor(ByteSpan block, Source* rest) : input_(block, rest) { info_.err = &errors_; }
    // info_ points at the errors_, input_ and monitor_ of its own object, so a copy would use
    // those of another.
    Decompressor(const Decompressor&) = delete;
    Decompressor& operator=(const Decompressor&) = delete;
    ~Decompressor() { jpeg_destroy_decompress(&info_); }

    bool ReadHeader()
    {
        return RunEscapable(errors_.escape, [this] {
            jpeg_create_decompress(&info_);
            info_.src = &input_;
            // Has to stand between creating the struct, which resets the marker handling, and
            // reading the header, which passes the markers.
            jpeg_save_markers(&info_, kExifMarker, kMaxMarkerSize);
            jpeg_read_header(&info_, TRUE);
        });
    }

    const jpeg_decompress_struct& Info() const { return info_; }
    Size GetSize() const
    {
        return {static_cast<int>(info_.image_width), static_cast<int>(info_.image_height)};
    }

    // The result points into memory that libjpeg owns, and so must not outlive this object. A
    // marker with the prefix and nothing after it does not count.
    ByteSpan FindExif() const
    {
        for (auto* marker = info_.marker_list; marker; marker = marker->next) {
            const ByteSpan data(marker->data, marker->data_length);
            if (data.size() > kExifPrefix.size() &&
                std::equal(kExifPrefix.begin(), kExifPrefix.end(), data.begin()))
                return data.subspan(kExifPrefix.size());
        }
        return {};
    }

    // Needs a successful ReadHeader first, and can run once, as it uses up the input.
    ImageResult Decode(PictureBuilder& builder)
    {
        // libjpeg keeps all the coefficients of a file with several scans. Holding as much of the picture
        // memory, untouched, makes that count against the budget.
        const bool buffered = jpeg_has_multiple_scans(&info_);
        // A file with one scan asks for a single byte, so that a null buffer means a lack of
        // memory in both cases.
        const WorkBuffer reservation = MakeWorkBuffer(buffered ? GetCoefficientBytes() : 1);
        if (!reservation)
            return IMGERR_NO_MEMORY;

        Watch(builder);
        if (!RunEscapable(errors_.escape, [&] { Start(builder); }))
            return IMGERR_BAD_DATA;
        const Size size{static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)};
        const RowFormat format = info_.output_components == 1 ? RowFormat::Indexed : RowFormat::Rgb;
        if (!builder.Begin(size, format, MakeGreyPalette(8)))
            return IMGERR_NO_MEMORY;

        // Both buffers are made outside the escapable part, because a longjmp must not skip the
        // destructors of objects made within it.
        Bytes row(size.width * info_.output_components);
        Bytes rgb(size.width * 3);
        const bool whole = RunEscapable(errors_.escape, [&] {
            // libjpeg returns 0 rows once the whole height has been read, which ends the loop.
            for (JSAMPROW start = row.data(); jpeg_read_scanlines(&info_, &start, 1) == 1;) {
                if (!builder.AddRow(info_.out_color_space == JCS_CMYK ? ConvertInks(row, rgb) : row))
                    break;
                // Past a break in the data only a restart marker could bring back any picture.
                if (!buffered && errors_.data_ran_out && (input_.ended || info_.restart_interval == 0))
                    break;
            }
        });
        // Breaking out of the loop still counts as success, so data that ends early gives IMG_OK
        // with the rows so far. A caller that needs the whole picture has to ask the builder.
        return whole ? IMG_OK : IMGERR_BAD_DATA;
    }

private:
    struct Monitor : jpeg_progress_mgr {
        PictureBuilder* builder;
    };

    std::size_t GetCoefficientBytes() const
    {
        // A 4000 by 3000 picture with halved colour has 500 * 375 blocks of brightness and twice
        // 250 * 188 of colour, 281500 in all. At 128 bytes a block that makes about 36 MB.
        std::size_t blocks = 0;
        for (const jpeg_component_info& component : std::span(info_.comp_info, info_.num_components))
            blocks += std::size_t{component.width_in_blocks} * component.height_in_blocks;
        return blocks * sizeof(JBLOCK);
    }

    /// Lets the caller stop a progressive file, all of which is read before its first row comes.
    void Watch(PictureBuilder& builder)
    {
        monitor_.builder = &builder;
        monitor_.progress_monitor = [](j_common_ptr common) {
            const auto* info = reinterpret_cast<j_decompress_ptr>(common);
            // The test for row 0 limits this to the time before the first row is out. The jump
            // lands in Decode, which has Start running inside RunEscapable.
            if (info->output_scanline == 0 && (info->input_scan_number > kMaxScans ||
                                               !static_cast<Monitor*>(info->progress)->builder->KeepGoing()))
                common->err->error_exit(common);
        };
        info_.progress = &monitor_;
    }

    // Tries the scales 1/8 to 7/8 and keeps the first that is enough, since a small scale saves
    // most of the work. For a 4000 by 3000 picture, 1/8 gives 500 by 375 and 2/8 gives 1000 by
    // 750. If none will do, the loop ends at 8/8, and jpeg_start_decompress works out the full
    // size itself.
    void Start(const PictureBuilder& builder)
    {
        info_.scale_denom = DCTSIZE;
        for (info_.scale_num = 1; info_.scale_num < DCTSIZE; ++info_.scale_num) {
            jpeg_calc_output_dimensions(&info_);
            if (builder.IsEnough(
                    {static_cast<int>(info_.output_width), static_cast<int>(info_.output_height)}))
                break;
        }
        // Happens with an unusual number of components, such as two. libjpeg cannot convert these
        // to RGB, so the start fails with an error instead of giving rows that fit no RowFormat.
        if (info_.out_color_space == JCS_UNKNOWN)
            info_.out_color_space = JCS_RGB;
        jpeg_start_decompress(&info_);
    }

    // Overwrites the inks, which does no harm as libjpeg fills the row afresh each time. The
    // result is a view of rgb and holds until the next call.
    ByteSpan ConvertInks(Bytes& inks, Bytes& rgb) const
    {
        // Files with the Adobe marker store their inks inverted already.
        if (!info_.saw_Adobe_marker)
            std::transform(inks.begin(), inks.end(), inks.begin(), std::bit_not<>());
        InksToRgb(inks, rgb);
        return rgb;
    }

    ErrorTrap errors_;
    Input input_;
    Monitor monitor_{};
    // Starts zeroed, so that destroying it is harmless even if it was never created.
    jpeg_decompress_struct info_{};
};

/// Cameras pad the thumbnail of a picture with other proportions with black bars.
bool HaveSameShape(Size thumbnail, Size picture)
{
    // Compares the proportions by cross-multiplying, in 64 bits since the products can exceed an
    // int. The tolerance is about one thumbnail pixel of rounding. For a picture of 4000 by 2667,
    // a thumbnail of 160 by 107 differs by 1280 and passes; one of 160 by 120 differs by 53280 and
    // is refused.
    const std::int64_t difference =
        std::int64_t{thumbnail.width} * picture.height - std::int64_t{thumbnail.height} * picture.width;
    return std::abs(difference) <= std::max(picture.width, picture.height);
}

class JpegDecoder final : public Decoder {
public:
    ImageResult Open(Source& source, int /*frame*/) override
    {
        // Keeps a pointer to the source, which therefore has to live until Decode is done; Decode
        // reads through it and ignores its own parameter.
        picture_ = std::make_unique<Decompressor>(ByteSpan{}, &source);
        if (!picture_->ReadHeader())
            return IMGERR_BAD_DATA;

        const jpeg_decompress_struct& info = picture_->Info();
        header_.size = picture_->GetSize();
        header_.bits_per_pixel = info.num_components * 8;
        header_.format_info = info.progressive_mode ? u"Progressive" : u"Baseline";
        header_.format_info += info.num_components == 1   ? u", grey"
                               : info.num_components == 4 ? u", CMYK"
                                                          : u", colour";
        if (const ByteSpan exif = picture_->FindExif(); !exif.empty())
            AdoptExif(exif);
        return IMG_OK;
    }

    ImageResult Decode(Source& /*source*/, PictureBuilder& builder) override
    {
        return DecodeEmbeddedThumbnail(builder) ? IMG_OK : picture_->Decode(builder);
    }

private:
    bool DecodeEmbeddedThumbnail(PictureBuilder& builder) const
    {
        const ImageLoadOptions& options = builder.Options();
        if (!metadata_ || !options.WantsThumbnail() ||
            !options.flags.Has(ImageLoadFlag::AllowEmbeddedThumbnail))
            return false;
        // Reads straight from the memory of metadata_, without a source behind it.
        Decompressor thumbnail(metadata_->GetEmbeddedThumbnail(), nullptr);
        if (!thumbnail.ReadHeader())
            return false;
        const Size size = thumbnail.GetSize();
        if (size.width > header_.size.width || !builder.IsEnough(size) || !HaveSameShape(size, header_.size))
            return false;
        // IMG_OK alone is not enough, because a thumbnail that breaks off early gives it too.
        if (thumbnail.Decode(builder) == IMG_OK && builder.IsComplete())
            return true;
        // Drops what the thumbnail left in the builder, so that the picture itself can begin anew.
        builder.Restart();
        return false;
    }

    std::unique_ptr<Decompressor> picture_;
};

/// Hands what libjpeg writes to a job.
struct Output : jpeg_destination_mgr {
    explicit Output(const SaveJob& target) : jpeg_destination_mgr{}, job(target)
    {
        next_output_byte = buffer.data();
        free_in_buffer = kBufferSize;
        init_destination = [](j_compress_ptr) {};
        // libjpeg wants the whole buffer written here, whatever free_in_buffer says at that
        // moment. At the end the fill level does count: with 30000 bytes free, 2768 are written.
        empty_output_buffer = [](j_compress_ptr info) -> boolean {
            Flush(info, kBufferSize);
            return TRUE;
        };
        term_destination = [](j_compress_ptr info) { Flush(info, kBufferSize - info->dest->free_in_buffer); };
    }

    static void Flush(j_compress_ptr info, std::size_t count)
    {
        auto& output = *static_cast<Output*>(info->dest);
        // ERREXIT stores the code before it jumps, and SaveJpeg reads it there to tell a failed
        // write from other errors.
        if (!output.job.write({output.buffer.data(), count}))
            ERREXIT(info, JERR_FILE_WRITE);
        output.next_output_byte = output.buffer.data();
        output.free_in_buffer = kBufferSize;
    }

    static constexpr std::size_t kBufferSize = 32768;
    Bytes buffer = Bytes(kBufferSize);
    const SaveJob& job;
};

void StartCompressing(jpeg_compress_struct& info, const SaveJob& job, ByteSpan exif_segment)
{
    const bool grey = IsPlainGrey(job.picture);
    info.image_width = job.picture.Width();
    info.image_height = job.picture.Height();
    info.input_components = grey ? 1 : 3;
    info.in_color_space = grey ? JCS_GRAYSCALE : JCS_RGB;
    // Picks its defaults by in_color_space, so that must be set before, and the quality and header
    // settings after, or they would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, job.quality, TRUE);
    // The EXIF segment must be the file's first.
    info.write_JFIF_header = job.exif.empty();
    // A marker can be written only between this call and the first row. One too long for its
    // length field makes libjpeg raise an error, and the save fails.
    jpeg_start_compress(&info, TRUE);
    if (!job.exif.empty())
        jpeg_write_marker(&info, kExifMarker, exif_segment.data(), exif_segment.size());
}

} // namespace

std::unique_ptr<Decoder> MakeJpegDecoder()
{
    return std::make_unique<JpegDecoder>();
}

ImageResult SaveJpeg(const SaveJob& job)
{
    ErrorTrap errors;
    Output output(job);
    jpeg_compress_struct info{.err = &errors};
    const ScopeGuard destroy([&] { jpeg_destroy_compress(&info); });
    Bytes exif_segment(kExifPrefix.size() + job.exif.size());
    std::ranges::copy(job.exif, std::ranges::copy(kExifPrefix, exif_segment.begin()).out);
    Bytes row(job.picture.Width() * 3);

    // Lives outside the lambda because the count tells a finished picture from a stopped one
    // afterwards.
    int y = 0;
    const bool written = RunEscapable(errors.escape, [&] {
        jpeg_create_compress(&info);
        info.dest = &output;
        StartCompressing(info, job, exif_segment);
        for (JSAMPROW start = row.data(); y < job.picture.Height(); ++y) {
            if (!job.KeepGoing(y))
                return;
            (info.input_components == 1 ? ReadIndexRow : ReadRgbRow)(job.picture, y, row);
            jpeg_write_scanlines(&info, &start, 1);
        }
        // Still writes what is left in the buffer, so a failed write can surface here as well.
        jpeg_finish_compress(&info);
    });
    if (!written)
        return errors.msg_code == JERR_FILE_WRITE ? IMGERR_STREAM : IMGERR_SAVE_FAILED;
    return y == job.picture.Height() ? IMG_OK : IMGERR_ABORTED;
}

} // namespace orvane::pixfold
