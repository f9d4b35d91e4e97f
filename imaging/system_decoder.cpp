/*
 * Turns encoded pictures from memory, files or resources into platform bitmaps and icon lists.
 * Resources pass through `DecodeImageToBitmap` and on to `CallDecompressImage`, where a thrown
 * standard exception becomes an error result. The callers above turn that into null, and at the
 * end into an empty optional.
 */
#include "imaging/system_decoder.h"

#include "platform/window/metrics.h"

namespace orvane::imaging {

using platform::Bitmap;

Result<std::unique_ptr<Bitmap>> CallDecompressImage(const platform::DecompressImageInfo& request)
{
    try {
        return platform::DecompressImageIndirect(request);
    } catch (const std::exception&) {
        return ErrorCode::GeneralFailure;
    }
}

std::unique_ptr<Bitmap> DecodeImageToBitmap(std::span<const std::uint8_t> data, int scale,
                                            std::optional<int> bit_depth)
{
    auto bitmap = CallDecompressImage(
        {.data = data, .bit_depth = bit_depth.value_or(platform::kScreenBitsPerPixel), .scale = scale});
    // The error code is dropped here, so callers learn only that there is no bitmap.
    return bitmap ? std::move(*bitmap) : nullptr;
}

std::unique_ptr<Bitmap> LoadBitmapFile(std::u16string_view path)
{
    return platform::SHLoadImageFile(path);
}

std::unique_ptr<Bitmap> LoadImageResource(platform::ResourceId id, std::string_view type,
                                          const platform::ResourceModule& module)
{
    const auto data = module.LoadResource(type, id);
    // Decodes at the defaults, 100 percent and the screen's depth.
    return data ? DecodeImageToBitmap(*data) : nullptr;
}

std::optional<platform::ImageList> CreateImageListFromPng(platform::ResourceId id, Size cell,
                                                          const platform::ResourceModule& module)
{
    // A missing resource and a failed decoding both arrive here as null.
    const std::unique_ptr<Bitmap> strip = LoadImageResource(id, "PNG", module);
    if (!strip)
        return std::nullopt;
    platform::ImageList icons(cell);
    icons.AddMasked(*strip, kIconMaskColor);
    return icons;
}

} // namespace orvane::imaging
