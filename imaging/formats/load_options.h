#pragma once

#include "imaging/formats/metadata.h"
#include "platform/base/color.h"
#include "platform/base/flags.h"
#include "platform/base/geometry.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace orvane::imaging {

/// What the frames of a file are to each other.
enum class FrameKind { Single, Pages, Animation };

/// What a format module tells about a file. Every size is that of the upright picture.
struct ImageInfo {
    /// Set by the caller, or null. `GetInfo` leaves the file's tags there (null when it has none); `Save`
    /// writes the tags that it finds there into the file. A decode does not touch it.
    MetadataPtr* metadata = nullptr;

    std::u16string format_info; ///< A few words on the encoding, for the user; may be empty.
    int width = 0;              ///< Of the whole picture in the file, whatever size was decoded.
    int height = 0;
    int bits_per_pixel = 0; ///< Of the picture in the file.
    FrameKind frame_kind = FrameKind::Single;
    int frame_count = 0;              ///< At least 1 once filled.
    std::uint32_t frame_delay_ms = 0; ///< How long the frame just decoded is to be shown.
    bool cropped = false;             ///< The decode honoured `ImageLoadOptions::crop`.

    Size GetSize() const { return {width, height}; }

    /// The number of pages of a document that has several; else 0.
    int GetPageCount() const { return frame_kind == FrameKind::Pages && frame_count > 1 ? frame_count : 0; }
};

enum class ImageLoadFlag : std::uint32_t {
    /// The picture, in its own proportions, is to fit inside the wanted size.
    Fit = 0x10,
    /// The picture, in its own proportions, is to cover the wanted size. So it does with neither flag.
    Fill = 0x20,
    /// Black-and-white documents keep their own size: shrunk, they are hard to read.
    KeepFaxSize = 0x80,
    /// Full-colour pictures keep 24 bits, unless `ScreenDepth` is set. Added by the image library wherever
    /// `HighQuality` or a reduction is asked for.
    Keep24Bits = 0x100,
    /// Full-colour pictures come as RGB565. Palette and grey pictures stay as they are.
    ScreenDepth = 0x200,
    /// Shrink by averaging, even where that is slower.
    HighQuality = 0x800,
    /// The image library dithers the decoded picture. The first wins when both are set.
    ReduceTo4096 = 0x1000,
    ReduceTo65536 = 0x2000,
    /// Decode at the picture's own size, whatever the wanted size says.
    FullSize = 0x8000,
    /// The caller expects to be stopped through the abort flag: poll the abort query.
    Abortable = 0x10000,
    /// An album is to stand for itself by its first picture, not by a stack. Format modules ignore it.
    FirstPictureOnly = 0x40000,
    /// A thumbnail embedded in the file may stand in for the picture.
    AllowEmbeddedThumbnail = 0x20000000,
};
using ImageLoadFlags = Flags<ImageLoadFlag>;

/// Told how far a decode or an encode has come, on the thread that runs it. False stops it.
using ImageProgress = std::function<bool(int done, int total)>;

/// The wishes that go with a decode or an encode. The defaults ask for the whole picture at its own size.
struct ImageLoadOptions {
    static constexpr std::uint32_t kVersion = 40;

    std::uint32_t size = kVersion;
    ImageLoadFlags flags;

    /// 0: the picture's own size. Positive: the size that the (cropped) picture is decoded for. Negative: a
    /// thumbnail cell of the absolute size. A picture is never enlarged, and never cut to this size.
    int wanted_width = 0;
    int wanted_height = 0;

    /// Asks the browser's thumbnail path to cut off letterbox bars. Format modules ignore it.
    bool trim_black_borders = false;

    ImageProgress progress;
    ColorRef background = 0; ///< Shows through transparent pictures.
    ImageInfo* info = nullptr;

    /// The part to take, in pixels of the upright picture at its own size.
    std::optional<Rect> crop;

    /// For `CImageBuffer::Save` only: a quarter turn, in degrees counter-clockwise. The buffer applies it,
    /// with the crop and the wanted size, before the module sees the picture.
    int rotation = 0;

    bool WantsThumbnail() const { return wanted_width < 0; }

    /// The wanted size or the thumbnail cell, without its sign.
    Size GetWantedSize() const
    {
        return {std::max(wanted_width, -wanted_width), std::max(wanted_height, -wanted_height)};
    }

    void SetThumbnailBox(Size box)
    {
        wanted_width = -box.width;
        wanted_height = -box.height;
    }
};

} // namespace orvane::imaging
