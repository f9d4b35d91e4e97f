#pragma once

// The program's own small pictures (icon strips) are decoded by the platform, not by a format module. These
// serve the UI thread, and give null or nothing for any failure.

#include "foundation/settings/language.h"
#include "platform/graphics/image_decompressor.h"
#include "platform/graphics/image_list.h"

namespace orvane::imaging {

inline constexpr ColorRef kIconMaskColor = Rgb(255, 0, 255);

/// Lets nothing escape that the decoder throws.
Result<std::unique_ptr<platform::Bitmap>> CallDecompressImage(const platform::DecompressImageInfo& request);

/// The scale is in percent. Without a depth, the screen's is taken.
std::unique_ptr<platform::Bitmap> DecodeImageToBitmap(std::span<const std::uint8_t> data, int scale = 100,
                                                      std::optional<int> bit_depth = {});

std::unique_ptr<platform::Bitmap> LoadBitmapFile(std::u16string_view path);

std::unique_ptr<platform::Bitmap>
LoadImageResource(platform::ResourceId id, std::string_view type,
                  const platform::ResourceModule& module = foundation::GetAppInstance());

/// Cuts a "PNG" resource into cells. Magenta is transparent, and so is what the picture itself makes so.
std::optional<platform::ImageList>
CreateImageListFromPng(platform::ResourceId id, Size cell,
                       const platform::ResourceModule& module = foundation::GetAppInstance());

} // namespace orvane::imaging
