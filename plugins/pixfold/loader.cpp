/*
 * Connects the program's image loader interface to the decoders and savers of the single formats.
 * The file name chooses a Format when the loader is created, but on reading, the first bytes may
 * choose another; saving goes by the name alone. Each read wraps the stream in a new Source, opens
 * a decoder, checks its header and lets it feed a PictureBuilder. Between calls the loader keeps
 * its place in the frame sequence and, for animations, the decoder itself, so Reset or Load has to
 * come before a different file.
 */
#include "plugins/pixfold/loader.h"

#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/metadata.h"
#include "plugins/pixfold/pixels/picture_builder.h"

namespace orvane::pixfold {
namespace {

using imaging::FrameKind;
using imaging::ImageInfo;
using namespace std::string_view_literals;

// A null `save` means that the format can only be read. A format without signatures is reached by
// its file name alone.
struct Format {
    std::u16string_view default_extension;
    std::unique_ptr<Decoder> (*make_decoder)();
    ImageResult (*save)(const SaveJob&) = nullptr;
    std::array<std::string_view, 2> signatures{};
};

// Signatures with a zero byte need the sv suffix; as plain literals they would end at the zero,
// and "MM\0*" would match any file that starts with "MM". None may be longer than the 4 bytes that
// FindByContent reads.
constexpr Format kFormats[] = {
    {u"jpg", MakeJpegDecoder, SaveJpeg, {"\xFF\xD8\xFF"}},
    {u"thm", MakeJpegDecoder},
    {u"bmp", MakeBmpDecoder, SaveBmp, {"BM"}},
    {u"wbmp", MakeWbmpDecoder},
    {u"gif", MakeGifDecoder, SaveGif, {"GIF8"}},
    {u"pcx", MakePcxDecoder},
    {u"pcd", MakePhotoCdDecoder},
    {u"psd", MakePsdDecoder, nullptr, {"8BPS"}},
    {u"pgm", MakePnmDecoder, nullptr, {"P5", "P6"}},
    {u"tif", MakeTiffDecoder, nullptr, {"II*\0"sv, "MM\0*"sv}},
    {u"png", MakePngDecoder, SavePng, {"\x89PNG"}},
};

const Format* FindByName(std::u16string_view file_name)
{
    std::u16string extension(imaging::GetFormatExtension(file_name));
    for (char16_t& letter : extension) {
        if (letter >= u'A' && letter <= u'Z')
            letter += u'a' - u'A';
    }
    // The program's table leads from any extension of a format to its default one, which is the
    // key to kFormats. A format known to the program but not listed here gives null.
    for (const imaging::ImageFormatEntry& entry : imaging::kBuiltInFormats) {
        if (std::find(entry.extensions.begin(), entry.extensions.end(), extension) == entry.extensions.end())
            continue;
        for (const Format& format : kFormats) {
            if (format.default_extension == entry.default_extension)
                return &format;
        }
    }
    return nullptr;
}

const Format* FindByContent(Source& source)
{
    const Bytes bytes = source.Take(4);
    // The decoder reads from the current position, so the source has to be back at the start.
    source.Seek(0);
    const std::string start(bytes.begin(), bytes.end());
    // A file shorter than a signature simply does not match it.
    for (const Format& format : kFormats) {
        for (const std::string_view signature : format.signatures) {
            if (!signature.empty() && start.starts_with(signature))
                return &format;
        }
    }
    return nullptr;
}

void Describe(const PictureHeader& header, ImageInfo& info)
{
    info.format_info = header.format_info;
    info.width = header.UprightSize().width;
    info.height = header.UprightSize().height;
    info.bits_per_pixel = header.bits_per_pixel;
    info.frame_kind = header.frame_kind;
    info.frame_count = header.frame_count;
    info.frame_delay_ms = header.frame_delay_ms;
}

class Loader final : public imaging::IImageLoader {
public:
    explicit Loader(const Format& format) : named_format_(format) {}

    imaging::MetadataPtr OpenMetadata(CStream& stream, imaging::MetadataKind /*kind*/) override
    {
        imaging::MetadataPtr metadata;
        // `info` points at the local `metadata`, so GetInfo fills the very object that is
        // returned. It stays empty if the file cannot be read.
        ImageInfo info{.metadata = &metadata};
        // The caller is about to write a copy, which gets its tags even where this file has none.
        if (GetInfo(stream, info) && !metadata)
            metadata.reset(new Metadata);
        return metadata;
    }

    ImageResult Load(CStream& stream, ImageDesc& picture, const ImageLoadOptions* options) override
    {
        Reset();
        return LoadFrame(stream, picture, options, 0);
    }

    ImageResult LoadFrame(CStream& stream, ImageDesc& picture, const ImageLoadOptions* options,
                          int frame) override
    {
        // `frame_count_` is 1 until a frame has been loaded, so the first request after a Reset
        // gets past this check and tries frame 0.
        if (frame == imaging::kNextFrame) {
            frame = next_frame_;
            if (frame >= frame_count_)
                return ReportEnd();
        }
        Source source(stream);
        // The kept decoder moves out of `animation_` and returns only on success. After a failure
        // it is dropped, and the next call starts with a new one.
        std::unique_ptr<Decoder> decoder = animation_ ? std::move(animation_) : MakeDecoder(source);
        ImageResult result = Open(*decoder, source, frame);
        if (result == IMG_OK)
            result = Decode(*decoder, source, picture, options ? *options : ImageLoadOptions{});
        if (result != IMG_OK)
            return result;

        next_frame_ = frame + 1;
        frame_count_ = decoder->Header().frame_count;
        if (decoder->Header().frame_kind == FrameKind::Animation)
            animation_ = std::move(decoder);
        return IMG_OK;
    }

    bool GetInfo(CStream& stream, ImageInfo& info) override
    {
        Source source(stream);
        const std::unique_ptr<Decoder> decoder = MakeDecoder(source);
        if (Open(*decoder, source, 0) != IMG_OK)
            return false;
        Describe(decoder->Header(), info);
        // The caller's pointer is replaced even when the file has no metadata, so nothing from an
        // earlier file stays in it.
        if (info.metadata)
            info.metadata->reset(decoder->TakeMetadata(source).release());
        return true;
    }

    ImageResult Save(CStream& stream, const ImageDesc& picture, const ImageLoadOptions* options,
                     int quality) override
    {
        if (!named_format_.save)
            return IMGERR_CANNOT_SAVE;
        if (!picture.HasPixels())
            return IMGERR_NO_IMAGE;

        SaveJob job{picture, [&](ByteSpan bytes) { return stream.WriteAll(bytes); },
                    std::clamp(quality, 1, 100)};
        if (options)
            job.progress = options->progress;
        if (options && options->info && options->info->metadata) {
            // Metadata of another class makes the cast null, and the picture is then saved without
            // Exif data.
            if (auto* metadata = dynamic_cast<Metadata*>(options->info->metadata->get()))
                job.exif = metadata->SerializeFor(picture.GetSize());
        }
        return named_format_.save(job);
    }

    void Reset() override
    {
        animation_.reset();
        next_frame_ = 0;
        frame_count_ = 1;
    }

    // Valid only for a loader made with `new`, as CreateLoader does.
    void Release() override { delete this; }

private:
    std::unique_ptr<Decoder> MakeDecoder(Source& source) const
    {
        // Content goes before the name: a PNG file called photo.jpg gets the PNG decoder. The name
        // decides when no signature matches.
        const Format* format = FindByContent(source);
        return (format ? format : &named_format_)->make_decoder();
    }

    static ImageResult Open(Decoder& decoder, Source& source, int frame)
    {
        if (frame < 0)
            return IMGERR_INCOMPLETE;
        if (const ImageResult result = decoder.Open(source, frame); result != IMG_OK)
            return result;
        // The size has to be checked before Decode, since decoders allocate their rows from it
        // without a check of their own.
        if (!decoder.Header().HasSaneSize())
            return IMGERR_BAD_DATA;
        // Some decoders, such as the PSD one, ignore the frame number; this comparison is what
        // refuses a frame beyond the last.
        return frame < decoder.Header().frame_count ? IMG_OK : IMGERR_INCOMPLETE;
    }

    static ImageResult Decode(Decoder& decoder, Source& source, ImageDesc& picture,
                              const ImageLoadOptions& options)
    {
        const PictureHeader& header = decoder.Header();
        PictureBuilder builder(header, options);
        // Finish gets the decoder's result along with the picture, and its answer is the one that
        // counts.
        const ImageResult result = builder.Finish(decoder.Decode(source, builder), picture);
        if (result != IMG_OK)
            return result;

        picture.state.Set(foundation::ImageStateFlag::Animated, header.frame_kind == FrameKind::Animation);
        if (options.info) {
            Describe(header, *options.info);
            options.info->cropped =
                options.crop && options.crop->Intersects(Rect::OfSize(header.UprightSize()));
        }
        return IMG_OK;
    }

    /// A player that is told of the end asks once more. An animation that loops then begins again. Any other
    /// file reports its end a second time, which stops the player, and begins again for the next one.
    ImageResult ReportEnd()
    {
        const bool loops = animation_ && animation_->Header().loops;
        // For 3 frames without a loop, the first call finds 3, answers and leaves 4; the second
        // finds 4 > 3 and goes back to 0, so the request after it loads the first frame. With a
        // loop, the first call already goes back to 0.
        next_frame_ = loops || next_frame_ > frame_count_ ? 0 : next_frame_ + 1;
        return IMGERR_INCOMPLETE;
    }

    // Refers to an entry of kFormats, which lasts as long as the module.
    const Format& named_format_;

    /// An animation's frames build on each other, so its decoder stays between calls.
    std::unique_ptr<Decoder> animation_;
    int next_frame_ = 0;
    int frame_count_ = 1;
};

} // namespace

imaging::ImageLoaderPtr CreateLoader(std::u16string_view file_name)
{
    const Format* format = FindByName(file_name);
    // An unknown extension gives an empty pointer, so content is never looked at for such a file.
    return imaging::ImageLoaderPtr(format ? new Loader(*format) : nullptr);
}

} // namespace orvane::pixfold
