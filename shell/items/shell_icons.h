#pragma once

#include "platform/graphics/image_list.h"
#include "shell/items/shell_item.h"

namespace orvane::shell {

enum class ShellIconSize { Small, Large };

/// Makes both image lists anew: the platform's three icons, then a strip. Without a bitmap, the strip is the
/// file "Icons_<size>.png" of the skins folder.
void LoadShellIcons(const platform::Bitmap* small_strip, const platform::Bitmap* large_strip, ColorRef mask);

/// Null before `LoadShellIcons`; valid until `FreeShellIcons`.
platform::ImageList* GetShellImageList(ShellIconSize size);

void FreeShellIcons();

constexpr int GetImageListIndex(IconCode code)
{
    return code & ~kFolderIcon;
}

/// With its trailing backslash: our own, else the file manager's.
std::optional<std::u16string> GetSkinsFolder();

} // namespace orvane::shell
