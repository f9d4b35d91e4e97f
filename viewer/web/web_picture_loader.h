#pragma once

#include "foundation/io/stream.h"

#include <memory>

namespace orvane::catalog {
class CItem;
struct ViewerSettings;
} // namespace orvane::catalog

namespace orvane::viewer {

enum class FrameResult {
    Next,
    /// A frame was damaged. The picture is the first one again, and the last to be shown.
    Restarted,
    /// The picture is as it was.
    Ended,
};

/// Decodes an entry frame by frame into its picture, on the UI thread. The entry outlives it.
class CWebPictureLoader {
public:
    /// Downloads a web address first, unless that has been done. Null when the entry cannot be read.
    static std::unique_ptr<CWebPictureLoader> Open(catalog::CItem& entry);

    CWebPictureLoader(catalog::CItem& entry, foundation::StreamPtr stream)
        : entry_(entry), stream_(std::move(stream))
    {
    }

    FrameResult DecodeStep(const catalog::ViewerSettings& settings);
    /// For how many milliseconds the frame last decoded is to be shown.
    int GetFrameDelay() const { return frame_delay_; }

private:
    catalog::CItem& entry_;
    foundation::StreamPtr stream_;
    int frame_delay_ = 0;
};

} // namespace orvane::viewer
