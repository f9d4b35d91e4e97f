#pragma once

#include "foundation/io/stream.h"
#include "foundation/memory/allocator.h"
#include "imaging/abort.h"
#include "imaging/color/color_adjust.h"
#include "imaging/formats/plugin_api.h"
#include "imaging/geometry.h"
#include "imaging/pixels/bitmap_view.h"

namespace orvane::imaging {

using foundation::ImageStateFlag;
using foundation::ImageStateFlags;

struct ChannelTables;

/// What a transform does: it takes the crop, scales it, turns it and adjusts its colours.
struct TransformOptions {
    double zoom = 1.0;
    int rotation = 0; ///< Degrees counter-clockwise; see `CheckRotation`.

    /// None, or one without width, is the whole picture. What juts out at the right or the bottom is ignored.
    std::optional<Rect> crop;
    ColorAdjust adjust;

    /// `Keep24Bits`: a 24-bit source stays so, instead of becoming RGB565. `HighQuality`: shrink by
    /// averaging. `Abortable`: without a progress callback, the abort flag stops the work.
    ImageLoadFlags flags;

    /// True stops the work.
    std::function<bool(int row, int rows)> progress;
};

enum class ReleasePicture : bool { No, Yes };
enum class OwnsPicture : bool { No, Yes };
enum class ReleaseLoader : bool { No, Yes };
enum class CenterVertically : bool { No, Yes };

/// The program's picture object: a DIB, and the format loader that is decoding it frame by frame. A buffer
/// belongs to one thread at a time; different buffers may work at once.
///
/// A `name` chooses the format: it is a path, a file name or a bare extension. Options may be null; a call
/// adds `Keep24Bits` to their flags where its other flags need that.
class CImageBuffer {
public:
    CImageBuffer();
    CImageBuffer(const CImageBuffer&) = delete;
    CImageBuffer& operator=(const CImageBuffer&) = delete;
    virtual ~CImageBuffer();

    /// Empties the buffer. A picture that it does not own, or is not to release, is only forgotten.
    void Free(ReleasePicture release = ReleasePicture::Yes);

    /// Replaces the picture by a new, zeroed one. 16 bits are RGB565 unless the masks say otherwise.
    bool Create(Size size, int bits_per_pixel, const foundation::DibColors& colors = {});

    /// Takes the bitmap, the header and the pixels of a picture made elsewhere.
    void Attach(const ImageDesc& picture, OwnsPicture owns);

    /// Takes over the other's picture and loader. Each keeps its user data.
    void MoveFrom(CImageBuffer& other);

    /// Takes ownership of a picture that was put straight into the descriptor.
    void UpdateLayout() { owns_picture_ = true; }

    bool HasBitmap() const { return picture_.HasPixels(); }
    int GetWidth() const { return picture_.Width(); }
    int GetHeight() const { return picture_.Height(); }
    Size GetSize() const { return picture_.GetSize(); }
    int GetBitsPerPixel() const { return picture_.BitsPerPixel(); }
    int GetBytesPerPixel() const { return picture_.BytesPerPixel(); }
    int GetStride() const { return picture_.Stride(); }

    /// The bytes that the picture would take as a packed DIB.
    std::size_t GetDibSize() const;

    ImageDesc& GetDesc() { return picture_; }
    const ImageDesc& GetDesc() const { return picture_; }
    ImageStateFlags& GetState() { return picture_.state; }
    ImageStateFlags GetState() const { return picture_.state; }
    BitmapView GetView(std::optional<Rect> part = {}) { return InitBitmapView(picture_, part); }

    /// The owner's; the buffer never looks at it.
    void* GetUserData() const { return user_data_; }
    void SetUserData(void* user_data) { user_data_ = user_data; }

    /// Decodes the first frame, from where the stream stands. A failure leaves the buffer empty.
    ImageResult Load(foundation::CStream& stream, std::u16string_view name,
                     ImageLoadOptions* options = nullptr, ReleaseLoader release = ReleaseLoader::Yes);
    ImageResult LoadFile(std::u16string_view path, ImageLoadOptions* options = nullptr);

    /// Decodes a frame counted from 0, or `kNextFrame`, and keeps the loader for the next call. A failure
    /// leaves the last good frame.
    ImageResult LoadFrame(foundation::CStream& stream, std::u16string_view name, ImageLoadOptions* options,
                          int frame);
    ImageResult LoadFileFrame(std::u16string_view path, ImageLoadOptions* options, int frame);

    /// Clears the record and fills it without decoding. With `metadata`, the file's tags are left there.
    static bool ReadInfo(foundation::CStream& stream, std::u16string_view name, ImageInfo& info,
                         MetadataPtr* metadata = nullptr);

    /// The tags to write into a copy of the file: null when it cannot be read, and an empty set when the
    /// format keeps tags but the file has none.
    static MetadataPtr OpenMetadata(std::u16string_view path, MetadataKind kind = MetadataKind::Exif);
    /// The same for a file that only a stream reaches, named `name` for its format.
    static MetadataPtr OpenMetadata(foundation::CStream& stream, std::u16string_view name,
                                    MetadataKind kind = MetadataKind::Exif);

    /// Encodes the picture. A crop, a positive wanted width (that of the cropped picture before it is turned)
    /// and a rotation in the options are applied to what is written, not to the buffer.
    ImageResult Save(foundation::CStream& stream, std::u16string_view name, ImageLoadOptions* options,
                     int quality) const;

    /// Dithers to 4096 or 65536 colours. Other counts, and pictures that have no more, are left alone.
    void ReduceColors(int colors);

    /// Makes a changed copy in another buffer, which a failure leaves empty.
    ImageResult Transform(CImageBuffer& destination, const TransformOptions& options) const;

    /// A failure leaves the picture as it was. Cropping and adjusting 24 bits needs no second buffer.
    ImageResult TransformInPlace(const TransformOptions& options);

    void ApplyColorAdjust(const ColorAdjust& adjust);
    void ApplyColorTable(const ChannelTables& tables);

    /// Moves the picture toward the colour's grey by `level` 255ths. Only 1 to 255 do anything.
    void Fade(int level, ColorRef color);

    /// The abort flag, as a transform's progress callback.
    static bool QueryAbort(int /*row*/, int /*rows*/) { return IsImageAbort(); }

private:
    ImageResult Decode(foundation::CStream& stream, ImageLoadOptions* options, std::optional<int> frame);
    void CropInPlace(const Rect& crop, const ColorAdjust& adjust);

    ImageLoaderPtr loader_;
    ImageDesc picture_;
    bool owns_picture_ = false;
    void* user_data_ = nullptr;
};

/// Stretches a picture into another buffer, in its own depth and with its owner's state flags. With `Fit` all
/// of it goes inside `size`. Otherwise it fills exactly `size`, cut to its middle columns and to its top or
/// middle rows.
bool ResizeImage(const CImageBuffer& source, CImageBuffer& destination, Size size, ImageLoadFlags flags,
                 CenterVertically center = CenterVertically::No);

} // namespace orvane::imaging
