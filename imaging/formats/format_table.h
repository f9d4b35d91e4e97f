#pragma once

#include "platform/base/flags.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace orvane::imaging {

enum class ImageFormatFlag : std::uint32_t {
    ModuleBits = 0x07000000, ///< The format module's own business.
    CanLoad = 0x40000000,
    CanSave = 0x80000000,
};
using ImageFormatFlags = Flags<ImageFormatFlag>;

/// One picture format. Extensions come without their dot.
struct ImageFormatEntry {
    std::u16string_view description;
    std::u16string_view default_extension;
    std::span<const std::u16string_view> extensions;
    ImageFormatFlags flags;

    constexpr bool CanSave() const { return flags.Has(ImageFormatFlag::CanSave); }
};

/// Its rows and their texts must stay where they are for as long as the table is registered.
using ImageFormatTable = std::span<const ImageFormatEntry>;

namespace detail {

inline constexpr std::u16string_view kJpeg[] = {u"jpg", u"jpe", u"jpeg"};
inline constexpr std::u16string_view kThm[] = {u"thm"};
inline constexpr std::u16string_view kBmp[] = {u"2bp", u"bmp"};
inline constexpr std::u16string_view kWbmp[] = {u"wbmp"};
inline constexpr std::u16string_view kGif[] = {u"gif"};
inline constexpr std::u16string_view kPcx[] = {u"pcx"};
inline constexpr std::u16string_view kPcd[] = {u"pcd"};
inline constexpr std::u16string_view kPsd[] = {u"psd"};
inline constexpr std::u16string_view kPgm[] = {u"pgm", u"ppm"};
inline constexpr std::u16string_view kTiff[] = {u"tif", u"tiff", u"cfx", u"tfx", u"fax", u"jfx"};
inline constexpr std::u16string_view kPng[] = {u"png"};

inline constexpr ImageFormatFlags kLoad = ImageFormatFlag::CanLoad;
inline constexpr ImageFormatFlags kLoadAndSave = kLoad | ImageFormatFlag::CanSave;

} // namespace detail

/// What our format module serves. With it the program knows a picture by its name without loading the module.
inline constexpr ImageFormatEntry kBuiltInFormats[] = {
    {u"Standard JPEG Format", u"jpg", detail::kJpeg, detail::kLoadAndSave | ImageFormatFlag::ModuleBits},
    {u"Standard THM Format", u"thm", detail::kThm, detail::kLoad},
    {u"Window Bitmap Format", u"bmp", detail::kBmp, detail::kLoadAndSave},
    {u"WAP Bitmap Format", u"wbmp", detail::kWbmp, detail::kLoad},
    {u"Graphics Interchange Format", u"gif", detail::kGif, detail::kLoadAndSave},
    {u"ZSoft Publisher's Paintbrush", u"pcx", detail::kPcx, detail::kLoad},
    {u"KODAK PhotoCD Format", u"pcd", detail::kPcd, detail::kLoad},
    {u"Adobe Photoshop Format", u"psd", detail::kPsd, detail::kLoad},
    {u"Portable Graymap Format", u"pgm", detail::kPgm, detail::kLoad},
    {u"Tag Image File Format", u"tif", detail::kTiff, detail::kLoad},
    {u"Portable Network Format", u"png", detail::kPng, detail::kLoadAndSave},
};

/// What follows the last dot; the whole name when it has none, so that "jpg" names a format too.
constexpr std::u16string_view GetFormatExtension(std::u16string_view file_name)
{
    const std::size_t dot = file_name.rfind(u'.');
    return dot == std::u16string_view::npos ? file_name : file_name.substr(dot + 1);
}

} // namespace orvane::imaging
