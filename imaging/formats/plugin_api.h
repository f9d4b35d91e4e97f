#pragma once

// What passes between the program and a format module. A module links none of the program's libraries: all
// that it needs here is inline or reached through virtual operations.

#include "imaging/formats/format_table.h"
#include "imaging/formats/load_options.h"
#include "imaging/formats/metadata.h"
#include "imaging/image_result.h"
#include "platform/base/ownership.h"

#include <cstdint>
#include <string_view>

namespace orvane::foundation {
class CMemAllocator;
class CStream;
struct ImageDesc;
} // namespace orvane::foundation

namespace orvane::imaging {

/// As a frame number: the one after the frame that this loader decoded last.
inline constexpr int kNextFrame = -1;

/// Reads and writes one file. Loaders work on several threads at once, each on one thread at a time.
///
/// A stream is only lent for the call. The file begins where the stream stands, which need not be its start
/// (albums and caches embed pictures), and other data may follow it. Options may be null.
class IImageLoader {
public:
    /// Null when the file has no tags of that kind.
    virtual MetadataPtr OpenMetadata(foundation::CStream& stream, MetadataKind kind) = 0;

    /// Decodes the first frame into the empty descriptor, through the allocator given to `init`: upright,
    /// with 1, 2, 4, 8, 16 (RGB565) or 24 bits per pixel. An animation gets the state flag `Animated`.
    /// Fills the options' information record, where there is one. A failure leaves the descriptor empty.
    virtual ImageResult Load(foundation::CStream& stream, foundation::ImageDesc& picture,
                             const ImageLoadOptions* options) = 0;

    /// Like `Load`, for a frame counted from 0, or for `kNextFrame`. The descriptor holds this loader's last
    /// frame (dithered, perhaps): success frees and replaces it, a failure leaves it alone.
    /// `IMGERR_INCOMPLETE` when the data holds no such frame, or not yet.
    virtual ImageResult LoadFrame(foundation::CStream& stream, foundation::ImageDesc& picture,
                                  const ImageLoadOptions* options, int frame) = 0;

    /// Fills the record without decoding any pixels.
    virtual bool GetInfo(foundation::CStream& stream, ImageInfo& info) = 0;

    /// Encodes the whole picture, with the tags that the options' information record leads to. The quality
    /// runs from 1 to 100.
    virtual ImageResult Save(foundation::CStream& stream, const foundation::ImageDesc& picture,
                             const ImageLoadOptions* options, int quality) = 0;

    /// Called after a failed decode; the loader can then be used again.
    virtual void Reset() = 0;

    virtual void Release() = 0;

protected:
    virtual ~IImageLoader() = default;
};

using ImageLoaderPtr = ReleasePtr<IImageLoader>;

/// True while the program wants running decodes to stop. May be called from any thread.
using AbortQuery = bool (*)();

/// What a module's entry point returns. It stays valid while the module is loaded.
struct ImagePluginDesc {
    static constexpr std::uint32_t kSize = 40;
    static constexpr std::uint32_t kVersion = 300;

    std::uint32_t size = kSize;
    std::uint32_t version = kVersion;
    ImageFormatTable formats;

    /// The name is a path, a file name or a bare extension, in any case. Null when it is not served.
    ImageLoaderPtr (*create_loader)(std::u16string_view file_name) = nullptr;

    /// These two are optional, and called once, before the first loader is made.
    void (*init)(foundation::CMemAllocator& allocator) = nullptr;
    void (*set_abort_query)(AbortQuery query) = nullptr;
};

/// The entry point, which a module exports with C linkage under `kImagePluginEntryName`.
using ImagePluginEntry = const ImagePluginDesc*();

inline constexpr char kImagePluginEntryName[] = "PixfoldQuery";
inline constexpr std::u16string_view kImagePluginFileName = u"Pixfold.dll";

} // namespace orvane::imaging
