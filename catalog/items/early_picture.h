#pragma once

#include "imaging/formats/format_registry.h"
#include "imaging/formats/load_options.h"
#include "imaging/image_result.h"
#include "platform/system/thread.h"

#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::catalog {

/// A picture that is decoded on a thread of its own before anything asks for it: the one named on the command
/// line, while the window is still being made. The item of that file takes it in place of its own decode,
/// once, when it asks with the same options; anything else decodes as always. Once the item's picture has
/// been decoded with other options, the early one is given up.
///
/// It holds the picture formats, so it has to outlive every list.
class CEarlyPicture {
public:
    CEarlyPicture(std::u16string path, imaging::ImageLoadOptions options);
    CEarlyPicture(const CEarlyPicture&) = delete;
    CEarlyPicture& operator=(const CEarlyPicture&) = delete;
    /// Stops a decode that nobody has taken.
    ~CEarlyPicture();

    /// Whether the picture of this file is still to be taken.
    bool IsFor(std::u16string_view path) const;

    /// Waits for the decode and hands over the picture, the file's information (the caller's metadata pointer
    /// kept) and the decode's result. Nothing when it is another file, other options, or taken already; other
    /// options than a thumbnail's give the picture up.
    std::optional<imaging::ImageResult> Take(std::u16string_view path,
                                             const imaging::ImageLoadOptions& options,
                                             imaging::CImageBuffer& picture, imaging::ImageInfo& info);

    /// Gives the picture up, and its memory with it, once nobody is going to take it.
    void Drop();

private:
    struct Decode;

    /// The caller holds the lock.
    void DropLocked();

    std::unique_ptr<imaging::CProgramFormats> formats_ = std::make_unique<imaging::CProgramFormats>();
    mutable std::mutex mutex_;
    std::shared_ptr<Decode> decode_;
    std::optional<platform::Thread> thread_;
};

} // namespace orvane::catalog
