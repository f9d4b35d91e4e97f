#pragma once

#include "skin/view/view_transform.h"

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::skin {

/// For `GetImage`: whatever has been decoded will do.
inline constexpr double kAnyZoom = -1.0;

/// Where an image view gets its pictures. An offset is -1, 0 or +1 from the current picture. UI thread only.
class IImageSource {
public:
    /// Lends the picture until `ReleaseImage`; null while there is none. It may be a smaller stand-in. The
    /// zoom is the factor of the full size at which it is about to be shown.
    virtual imaging::CImageBuffer* GetImage(int offset, double zoom) = 0;
    /// Asked several times for each frame, also while the picture is lent.
    virtual PictureInfo GetInfo(int offset) = 0;
    virtual void ReleaseImage(int offset, imaging::CImageBuffer* picture) = 0;
    /// Makes that neighbour the current picture.
    virtual void Move(int offset) = 0;
    virtual bool HasImage(int offset) = 0;

protected:
    ~IImageSource() = default;
};

/// Borrows a picture until the scope ends. Without a source there is no picture.
class LentImage {
public:
    LentImage(IImageSource* source, int offset, double zoom = kAnyZoom)
        : source_(source), offset_(offset), picture_(source ? source->GetImage(offset, zoom) : nullptr)
    {
    }
    LentImage(const LentImage&) = delete;
    LentImage& operator=(const LentImage&) = delete;
    ~LentImage()
    {
        if (picture_)
            source_->ReleaseImage(offset_, picture_);
    }

    explicit operator bool() const { return picture_ != nullptr; }
    imaging::CImageBuffer* Get() const { return picture_; }
    imaging::CImageBuffer& operator*() const { return *picture_; }
    imaging::CImageBuffer* operator->() const { return picture_; }

private:
    IImageSource* source_;
    int offset_;
    imaging::CImageBuffer* picture_;
};

} // namespace orvane::skin
