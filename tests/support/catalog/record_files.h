#pragma once

#include "platform/base/color.h"
#include "platform/base/geometry.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Cache and album files laid out by offset, with none of the catalog's own code.
namespace orvane::test {

using FileBytes = std::vector<std::uint8_t>;

/// Stores a little-endian number, growing the bytes where they end too soon.
void Poke(FileBytes& bytes, std::size_t offset, std::uint64_t value, std::size_t width = 4);
std::uint32_t Peek32(const FileBytes& bytes, std::size_t offset);
FileBytes operator+(FileBytes front, const FileBytes& back);

/// A file of one colour, written by ImageMagick. The format is as that names it: "jpg", "png".
FileBytes MakeImageFile(Size size, ColorRef color, const std::string& format = "jpg");

/// The three forms of a record's thumbnail.
FileBytes MakeTaggedThumbnail(const FileBytes& jpeg, std::uint16_t tag = 0);
FileBytes MakePlainThumbnail(const FileBytes& jpeg);
FileBytes MakeUncompressedThumbnail(Size size, Pixel565 color);

struct RecordFixture {
    std::u16string name{};
    std::u16string second_text{};
    std::u16string text_note{};
    FileBytes notes{};
    FileBytes thumbnail{};
    FileBytes embedded{}; ///< The picture file, in an album; it also gives the record its file size.
    std::uint64_t file_time = 0;
    std::uint32_t file_size = 0;
    Size dimensions{};
    std::int32_t contrast = 0;
    std::array<std::int8_t, 3> gamma{};
    float zoom = -5;
    std::int16_t rotation = -3;
};

/// Of version 101 or 120.
FileBytes MakeCacheFile(int version, const std::vector<RecordFixture>& records);

/// Of version 100 or 101.
FileBytes MakeAlbumFile(int version, const std::vector<RecordFixture>& records,
                        const std::u16string& title = u"Holiday", std::uint32_t show_flags = 1);

} // namespace orvane::test
