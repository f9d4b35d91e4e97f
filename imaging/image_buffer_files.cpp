// The picture buffer's side of the format modules: decoding, reading information, encoding.

#include "foundation/io/open_stream.h"
#include "imaging/color/color_reducer.h"
#include "imaging/formats/format_registry.h"
#include "imaging/image_buffer.h"

namespace orvane::imaging {

namespace {

using foundation::CStream;

/// Nothing that a module throws gets past this.
template <typename Value, typename Call>
Value Guarded(Value failure, Call call)
{
    try {
        return call();
    } catch (...) {
        return failure;
    }
}

/// Averaging and dithering are only worth their time on all 24 bits.
void Keep24BitsFor(ImageLoadFlags reasons, ImageLoadOptions* options)
{
    if (options && options->flags.HasAny(reasons))
        options->flags.Set(ImageLoadFlag::Keep24Bits);
}

/// What the options of an encode leave to be done to the picture, if anything.
std::optional<TransformOptions> GetPendingTransform(const ImageLoadOptions& options, Size size)
{
    const Rect whole = Rect::OfSize(size);
    // An empty crop counts as none. The clipped rectangle serves to decide what is left to do: a
    // crop that covers the picture and juts out beyond it equals `whole` and asks for nothing.
    const Rect crop = options.crop && !options.crop->IsEmpty() ? options.crop->Intersection(whole) : whole;
    // The width alone sets the scale: a crop 2000 pixels wide with a wanted width of 500 gives
    // zoom 0.25, whatever the wanted height. A negative width, which means a thumbnail cell, does
    // not scale. The test for an empty crop keeps the division below from a zero width.
    const bool scaled = options.wanted_width > 0 && options.wanted_width != crop.Width() && !crop.IsEmpty();
    if (crop == whole && !scaled && CheckRotation(options.rotation) == 0)
        return std::nullopt;
    return TransformOptions{.zoom = scaled ? static_cast<double>(options.wanted_width) / crop.Width() : 1.0,
                            .rotation = options.rotation,
                            .crop = crop == whole ? whole : *options.crop,
                            .flags = {ImageLoadFlag::HighQuality, ImageLoadFlag::Keep24Bits}};
}

ImageResult Encode(const CImageBuffer& picture, IImageLoader& loader, CStream& stream,
                   const ImageLoadOptions* options, int quality)
{
    const auto pending = options ? GetPendingTransform(*options, picture.GetSize()) : std::nullopt;
    if (!pending)
        return loader.Save(stream, picture.GetDesc(), options, quality);

    CImageBuffer finished;
    if (const ImageResult result = picture.Transform(finished, *pending); result != IMG_OK)
        return result;
    // Crop, size and rotation are already in the finished pixels. They are cleared in a copy, so
    // that the module cannot apply them twice and the caller's options stay as they were; the
    // information record with its tags still goes along.
    ImageLoadOptions rest = *options;
    rest.wanted_width = rest.wanted_height = rest.rotation = 0;
    rest.crop.reset();
    return loader.Save(stream, finished.GetDesc(), &rest, quality);
}

} // namespace

// Needs `loader_` to be set and may throw, so Load and LoadFrame call it inside Guarded.
ImageResult CImageBuffer::Decode(CStream& stream, ImageLoadOptions* options, std::optional<int> frame)
{
    Keep24BitsFor({ImageLoadFlag::HighQuality, ImageLoadFlag::ReduceTo4096, ImageLoadFlag::ReduceTo65536},
                  options);
    const bool was_empty = !HasBitmap();
    // Ownership is claimed before the decode, so that Free also releases what a throwing module
    // has left in the descriptor.
    UpdateLayout();

    const ImageResult result = frame ? loader_->LoadFrame(stream, picture_, options, *frame)
                                     : loader_->Load(stream, picture_, options);
    if (result != IMG_OK) {
        // While an earlier frame is still held, the loader is not reset, so that a later call can
        // go on from there.
        if (was_empty)
            loader_->Reset();
        return result;
    }

    // The descriptor carries over from frame to frame, and old flags could claim dithering for
    // fresh pixels. ReduceColors sets them again only when its run completes; a run that stops
    // early still ends in IMG_OK here.
    picture_.state.Clear({ImageStateFlag::ReducedTo4096, ImageStateFlag::ReducedTo65536});
    if (options && options->flags.Has(ImageLoadFlag::ReduceTo4096))
        ReduceColors(kColors4096);
    else if (options && options->flags.Has(ImageLoadFlag::ReduceTo65536))
        ReduceColors(kColors65536);
    return IMG_OK;
}

ImageResult CImageBuffer::Load(CStream& stream, std::u16string_view name, ImageLoadOptions* options,
                               ReleaseLoader release)
{
    Free();
    const ImageResult result = Guarded(IMGERR_EXCEPTION, [&] {
        loader_ = CreateImageLoader(name);
        return loader_ ? Decode(stream, options, std::nullopt) : IMGERR_NO_LOADER;
    });
    // This drops the loader too, so `ReleaseLoader::No` keeps one only after a success.
    if (result != IMG_OK)
        Free();
    if (release == ReleaseLoader::Yes)
        loader_.reset();
    return result;
}

ImageResult CImageBuffer::LoadFile(std::u16string_view path, ImageLoadOptions* options)
{
    const foundation::StreamPtr stream = foundation::OpenBufferedStream(path);
    return stream ? Load(*stream, path, options) : IMGERR_OPEN;
}

ImageResult CImageBuffer::LoadFrame(CStream& stream, std::u16string_view name, ImageLoadOptions* options,
                                    int frame)
{
    if (!stream.IsOpen())
        return IMGERR_NO_IMAGE;
    if (!loader_) {
        // The first frame goes into a buffer of its own, so that a failure costs no picture that is shown.
        const std::int64_t start = stream.Tell();
        CImageBuffer first;
        ImageResult result = first.Load(stream, name, options, ReleaseLoader::No);
        // Load has already decoded frame 0, which also answers `kNextFrame`. For frame 3, say, the
        // stream goes back to where the picture begins, and the inner call finds the loader just
        // kept and goes straight to Decode.
        if (result == IMG_OK && frame >= 1)
            result = stream.SeekTo(start) ? first.LoadFrame(stream, name, options, frame) : IMGERR_STREAM;
        if (result == IMG_OK)
            MoveFrom(first);
        return result;
    }
    // A kept loader goes on with its own file, and `name` is not looked at again: to turn to
    // another file, empty the buffer first.
    return Guarded(IMGERR_EXCEPTION, [&] { return Decode(stream, options, frame); });
}

ImageResult CImageBuffer::LoadFileFrame(std::u16string_view path, ImageLoadOptions* options, int frame)
{
    if (path.empty())
        return IMGERR_NO_IMAGE;
    const foundation::StreamPtr stream = foundation::OpenBufferedStream(path);
    return stream ? LoadFrame(*stream, path, options, frame) : IMGERR_OPEN;
}

bool CImageBuffer::ReadInfo(CStream& stream, std::u16string_view name, ImageInfo& info, MetadataPtr* metadata)
{
    // The address stays in the record after the call, so the caller's variable must live as long
    // as the record is used with it.
    info = {.metadata = metadata};
    return Guarded(false, [&] {
        const ImageLoaderPtr loader = CreateImageLoader(name);
        return loader && loader->GetInfo(stream, info);
    });
}

MetadataPtr CImageBuffer::OpenMetadata(std::u16string_view path, MetadataKind kind)
{
    const foundation::StreamPtr stream = foundation::OpenBufferedStream(path);
    return stream ? OpenMetadata(*stream, path, kind) : nullptr;
}

MetadataPtr CImageBuffer::OpenMetadata(CStream& stream, std::u16string_view name, MetadataKind kind)
{
    return Guarded(MetadataPtr(), [&] {
        const ImageLoaderPtr loader = CreateImageLoader(name);
        return loader ? loader->OpenMetadata(stream, kind) : nullptr;
    });
}

ImageResult CImageBuffer::Save(CStream& stream, std::u16string_view name, ImageLoadOptions* options,
                               int quality) const
{
    if (!HasBitmap())
        return IMGERR_NO_IMAGE;
    // A name without a format that can save ends here, before a loader is made or the stream is
    // touched.
    if (!FindImageFormat(name, NeedSave::Yes))
        return IMGERR_CANNOT_SAVE;
    Keep24BitsFor(ImageLoadFlag::HighQuality, options);
    return Guarded(IMGERR_EXCEPTION, [&] {
        const ImageLoaderPtr loader = CreateImageLoader(name);
        return loader ? Encode(*this, *loader, stream, options, quality) : IMGERR_NO_LOADER;
    });
}

} // namespace orvane::imaging
