#include "catalog/items/thumbnail_size.h"

namespace orvane::catalog {

namespace {

/// A picture whose short side is less than this share of its long side is never cut.
constexpr double kPanoramaRatio = 0.6;

int Scale(int length, int numerator, int denominator)
{
    return std::max(static_cast<int>(std::int64_t{length} * numerator / denominator), 1);
}

} // namespace

bool IsPanorama(Size size)
{
    return std::min(size.width, size.height) < kPanoramaRatio * std::max(size.width, size.height);
}

Size GetThumbnailSize(Size picture, Size box, BrowserFlags flags)
{
    if (picture.IsEmpty() || box.IsEmpty())
        return picture;
    const bool fit = flags.Has(BrowserFlag::DontCutThumbnails) || IsPanorama(picture);
    if (!fit && picture.width >= box.width && picture.height >= box.height)
        return picture;

    const bool wider = std::int64_t{picture.width} * box.height > std::int64_t{picture.height} * box.width;
    const Size target = fit == wider ? Size{box.width, Scale(picture.height, box.width, picture.width)}
                                     : Size{Scale(picture.width, box.height, picture.height), box.height};
    const bool enlarges = picture.width < target.width && picture.height < target.height;
    return enlarges && !flags.Has(BrowserFlag::EnlargeSmallThumbnails) ? picture : target;
}

} // namespace orvane::catalog
