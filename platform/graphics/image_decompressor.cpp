/*
 * Decodes a PNG in memory with libpng's simplified interface. The header is read first, so that
 * both the original and the scaled size are checked before a bitmap is made. The picture is then
 * decoded to 32 bits, and either returned as it is or stretched into a second bitmap of the wanted
 * size and depth.
 */
#include "platform/graphics/image_decompressor.h"

#include "platform/base/scope_guard.h"
#include "platform/files/file.h"
#include "platform/graphics/blit.h"
#include "platform/window/metrics.h"

#include <png.h>

namespace orvane::platform {

namespace {

std::unique_ptr<Bitmap> CreateBitmap(Size size, int bit_depth)
{
    if (bit_depth == kScreenBitsPerPixel)
        return CreateCompatibleBitmap(size);
    return CreateDIBSection(
        {.width = size.width, .height = size.height, .bit_count = static_cast<std::uint16_t>(bit_depth)});
}

/// Nothing when that is beyond the limit.
std::optional<Size> Scale(const png_image& image, int percent, Size limit)
{
    // The product is taken in 64 bits, as it can outgrow 32. A tiny picture keeps at least one
    // pixel: 3 wide at 10 percent gives 0, raised to 1.
    const std::int64_t width = std::max<std::int64_t>(std::int64_t{image.width} * percent / 100, 1);
    const std::int64_t height = std::max<std::int64_t>(std::int64_t{image.height} * percent / 100, 1);
    if (width > limit.width || height > limit.height)
        return std::nullopt;
    return Size{static_cast<int>(width), static_cast<int>(height)};
}

} // namespace

Result<std::unique_ptr<Bitmap>> DecompressImageIndirect(const DecompressImageInfo& request)
{
    if (request.scale <= 0 || (request.bit_depth != 16 && request.bit_depth != 24 && request.bit_depth != 32))
        return ErrorCode::InvalidParameter;

    png_image image{.version = PNG_IMAGE_VERSION};
    // Covers the early returns, where libpng may still hold its reading state.
    const ScopeGuard free_image([&image] { png_image_free(&image); });
    if (!png_image_begin_read_from_memory(&image, request.data.data(), request.data.size()))
        return ErrorCode::BadFormat;
    const std::optional<Size> size = Scale(image, 100, request.max_size);
    const std::optional<Size> scaled_size = Scale(image, request.scale, request.max_size);
    if (!size || !scaled_size)
        return ErrorCode::NotSupported;

    std::unique_ptr<Bitmap> decoded = CreateBitmap(*size, 32);
    if (!decoded)
        return ErrorCode::NotEnoughMemory;
    // This has to be read before `format` is overwritten with the output layout.
    const bool has_alpha = (image.format & PNG_FORMAT_FLAG_ALPHA) != 0;
    // A negative stride tells libpng that the buffer starts with the bottom row.
    const int bottom_up_stride = -size->width * 4;
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, decoded->GetBits(), bottom_up_stride, nullptr))
        return ErrorCode::InvalidData;
    // An opaque picture goes on even when its size is unchanged, since it still has to get the
    // requested depth.
    if (has_alpha && size == scaled_size)
        return decoded;

    std::unique_ptr<Bitmap> converted = CreateBitmap(*scaled_size, request.bit_depth);
    if (!converted)
        return ErrorCode::NotEnoughMemory;
    DeviceContext dc(*converted);
    StretchBlt(dc, converted->GetBounds(), *decoded, decoded->GetBounds());
    return converted;
}

std::unique_ptr<Bitmap> SHLoadImageFile(std::u16string_view path)
{
    const auto bytes = ReadFileBytes(path);
    if (!bytes)
        return nullptr;
    auto bitmap = DecompressImageIndirect({.data = *bytes, .bit_depth = kScreenBitsPerPixel});
    return bitmap ? std::move(*bitmap) : nullptr;
}

} // namespace orvane::platform
