#pragma once

#include "imaging/resample/resampler.h"

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::skin {

class CCanvas;

/// Where a whole picture lies on the canvas, once it has been turned.
struct PicturePlace {
    Rect rect;
    int rotation = 0;

    friend bool operator==(const PicturePlace&, const PicturePlace&) = default;
};

/// Scales, turns and adjusts a picture straight into a canvas. A pixel comes out the same whatever the area
/// that it is drawn with, so that partial repaints leave no seams.
class CPicturePainter {
public:
    CPicturePainter() = default;
    CPicturePainter(const CPicturePainter&) = delete;
    CPicturePainter& operator=(const CPicturePainter&) = delete;

    imaging::CColorTable& GetColorTable() { return colors_; }
    const imaging::CColorTable& GetColorTable() const { return colors_; }

    /// Whether `DrawSmooth` would look any better than `DrawFast`.
    static bool IsShrunk(Size picture, const PicturePlace& place);

    // The area lies within the place and within the canvas's clip.
    imaging::ImageResult DrawFast(CCanvas& canvas, const imaging::CImageBuffer& picture,
                                  const PicturePlace& place, const Rect& area);
    imaging::ImageResult DrawSmooth(CCanvas& canvas, const imaging::CImageBuffer& picture,
                                    const PicturePlace& place, const Rect& area,
                                    const imaging::ResampleProgress& progress);

private:
    imaging::CColorTable colors_;
    std::unique_ptr<imaging::CResampler> fast_;
    std::unique_ptr<imaging::CResampler> smooth_;
};

} // namespace orvane::skin
