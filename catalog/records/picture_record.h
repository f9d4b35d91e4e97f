#pragma once

#include "catalog/records/text_note_style.h"
#include "imaging/color/color_adjust.h"
#include "platform/base/geometry.h"
#include "platform/system/file_time.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace orvane::catalog {

/// How the user left a picture. Where a value is unset, the viewer's settings decide.
struct ViewState {
    static constexpr float kUnsetZoom = -5.0F;
    static constexpr Point kUnsetPosition{65535, 65535};
    static constexpr int kUnsetRotation = -3;
    static constexpr int kAutoLandscapeLeft = -1;
    static constexpr int kAutoLandscapeRight = -2;

    Point position = kUnsetPosition;
    float zoom = kUnsetZoom;       ///< A factor, or one of the view's negative modes.
    int rotation = kUnsetRotation; ///< Degrees counter-clockwise, or one of the negative constants.
    std::uint16_t reserved1 = 0;
    std::uint32_t reserved2 = 0;

    bool HasZoom() const { return zoom != kUnsetZoom; }
};

/// A colour adjustment in the widths that a record gives its values.
struct StoredColorAdjust {
    std::uint32_t negative = 0;
    std::int32_t contrast = 0;
    std::int32_t brightness = 0;
    std::array<std::int8_t, 3> gamma{}; ///< Red, green, blue.

    friend bool operator==(const StoredColorAdjust&, const StoredColorAdjust&) = default;
};

/// A stretch of a cache or album file.
struct FileBlock {
    std::uint32_t offset = 0;
    std::uint32_t size = 0;

    std::int64_t End() const { return std::int64_t{offset} + size; }

    /// Four bytes can only say that there is nothing.
    bool HasContent() const { return size > 4; }
};

/// The fixed part of what a folder cache or an album knows about one picture.
struct PictureRecord {
    static constexpr std::uint32_t kFixedSize = 200;

    FileBlock place; ///< The whole record in its file; offset 0 until it has been written.

    platform::FileTime file_time;
    std::uint32_t file_size = 0;
    Size dimensions; ///< The picture's full size; 0 wide until it has been read.
    int bits_per_pixel = 0;
    std::uint32_t name_hash = 0;

    ViewState view;
    StoredColorAdjust color;
    TextNoteStyle text_note_style;
    FileBlock notes;

    FileBlock thumbnail;
    std::uint8_t thumbnail_width = 0;
    std::uint8_t thumbnail_height = 0;
    std::uint16_t thumbnail_tag = 0;

    FileBlock embedded; ///< The picture file itself, in an album.
    std::uint32_t further_block_offset = 0;
    std::uint32_t reserved1 = 0;
    std::uint32_t reserved2 = 0;

    bool IsEmbedded() const { return embedded.offset > 0 && embedded.HasContent(); }
};

/// A record with everything but its thumbnail and its embedded picture, which are read when they are needed.
struct StoredRecord {
    PictureRecord fixed;
    std::u16string name;
    std::u16string second_text;
    std::u16string text_note;
    std::vector<std::uint8_t> notes; ///< The drawing notes.
};

imaging::ColorAdjust PackColorAdjust(const PictureRecord& record);
StoredColorAdjust UnpackColorAdjust(const imaging::ColorAdjust& adjust);

} // namespace orvane::catalog
