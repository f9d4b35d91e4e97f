/*
 * Serves pictures held in memory to a view, by offset from a current index that Move shifts
 * without a range check. GetImage lends a raw pointer while the entry keeps ownership, and
 * ReleaseImage only lowers the count.
 */
#pragma once

#include "imaging/image_buffer.h"
#include "skin/view/image_source.h"

#include <memory>
#include <vector>

namespace orvane::test {

/// An image source over pictures in memory.
class PictureSource : public skin::IImageSource {
public:
    struct Entry {
        /// Null for one that has not been decoded yet.
        std::unique_ptr<imaging::CImageBuffer> picture;
        skin::PictureInfo info;
    };

    void Add(std::unique_ptr<imaging::CImageBuffer> picture, double zoom = skin::kZoomFit, int rotation = 0)
    {
        // The size is read before the next line moves the picture away, so the picture must not be
        // null here.
        const skin::PictureInfo info{picture->GetWidth(), picture->GetHeight(), zoom, rotation};
        entries.push_back({std::move(picture), info});
    }

    imaging::CImageBuffer* GetImage(int offset, double) override
    {
        imaging::CImageBuffer* picture = HasImage(offset) ? entries[current + offset].picture.get() : nullptr;
        // Only a real picture counts: an offset out of range gives null and lends nothing, so it
        // needs no release.
        lent += picture != nullptr;
        return picture;
    }
    skin::PictureInfo GetInfo(int offset) override
    {
        return HasImage(offset) ? entries[current + offset].info : skin::PictureInfo{};
    }
    void ReleaseImage(int, imaging::CImageBuffer*) override { --lent; }
    void Move(int offset) override { current += offset; }
    bool HasImage(int offset) override
    {
        return current + offset >= 0 && current + offset < std::ssize(entries);
    }

    std::vector<Entry> entries;
    int current = 0;
    /// How many pictures have not been given back.
    int lent = 0;
};

} // namespace orvane::test
