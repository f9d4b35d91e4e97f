// A format module for the format ".toy". A file is three bytes: what to do, bits per pixel, frame count.
// Frame n is 8 x 4 pixels whose bytes are all 0x84 + 16 n. Saving writes the width and the height.

#include "foundation/io/stream.h"
#include "foundation/memory/allocator.h"
#include "imaging/formats/plugin_api.h"

#include <array>
#include <stdexcept>

namespace {

using namespace orvane::foundation;
using namespace orvane::imaging;

constexpr std::u16string_view kExtensions[] = {u"toy"};
constexpr ImageFormatEntry kFormats[] = {
    {u"The module's own row", u"toy", kExtensions, ImageFormatFlag::CanLoad}};

// Both pointers start null and LoadFrame uses them unchecked, so the `init` and `set_abort_query`
// entries of kDesc must have run before the first load.
CMemAllocator* allocator = nullptr;
AbortQuery abort_query = nullptr;

class ToyLoader final : public IImageLoader {
public:
    MetadataPtr OpenMetadata(CStream&, MetadataKind) override { throw std::runtime_error("no tags"); }

    ImageResult Load(CStream& stream, ImageDesc& picture, const ImageLoadOptions* options) override
    {
        return LoadFrame(stream, picture, options, 0);
    }

    // Reads the three bytes from where the stream stands. A load that fails or throws leaves
    // last_frame_ as it was, so kNextFrame then asks for the same frame again.
    ImageResult LoadFrame(CStream& stream, ImageDesc& picture, const ImageLoadOptions*, int frame) override
    {
        std::array<std::uint8_t, 3> file;
        if (!stream.ReadExactly(file))
            return IMGERR_BAD_DATA;
        if (abort_query())
            return IMGERR_ABORTED;
        // With a frame count of 2, kNextFrame after frame 0 gives 1, which loads; the next one
        // gives 2, which is not below 2 and ends in IMGERR_INCOMPLETE.
        const int number = frame == kNextFrame ? last_frame_ + 1 : frame;
        if (number >= file[2])
            return IMGERR_INCOMPLETE;

        // The old picture goes first, so when creation fails the caller has lost it too.
        allocator->FreeDibBitmap(picture);
        if (!allocator->CreateDibBitmap(picture, 8, 4, file[1]))
            return IMGERR_NO_MEMORY;
        // Comes after the bitmap is created, so that the caller meets an exception while the
        // picture already holds memory.
        if (file[0] == 'T')
            throw std::runtime_error("with a picture half made");
        std::fill_n(picture.pixels, picture.header->size_image, 0x84 + 16 * number);
        last_frame_ = number;
        return IMG_OK;
    }

    bool GetInfo(CStream&, ImageInfo& info) override
    {
        info.width = 8;
        return true;
    }

    ImageResult Save(CStream& stream, const ImageDesc& picture, const ImageLoadOptions*, int) override
    {
        // Only the low byte of each size is kept: a width of 300 is written as 44.
        const std::uint8_t size[] = {static_cast<std::uint8_t>(picture.Width()),
                                     static_cast<std::uint8_t>(picture.Height())};
        return stream.WriteAll(size) ? IMG_OK : IMGERR_STREAM;
    }

    void Reset() override { last_frame_ = -1; }
    // Works only for a loader made with `new`, as create_loader makes it.
    void Release() override { delete this; }

private:
    // At -1 the first kNextFrame gives frame 0.
    int last_frame_ = -1;
};

constexpr ImagePluginDesc kDesc{
    .formats = kFormats,
    .create_loader = [](std::u16string_view) { return ImageLoaderPtr(new ToyLoader); },
    .init = [](CMemAllocator& given) { allocator = &given; },
    .set_abort_query = [](AbortQuery query) { abort_query = query; },
};

} // namespace

extern "C" [[gnu::visibility("default")]] const ImagePluginDesc* PixfoldQuery()
{
    return &kDesc;
}
