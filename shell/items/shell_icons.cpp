/*
 * Keeps two shared image lists, one for small and one for large icons. Each starts with the
 * built-in system images, and a strip from the caller or from a skins folder is appended after
 * them. LoadShellIcons has to run before GetShellImageList returns a list, and both loading again
 * and FreeShellIcons invalidate the pointers it gave out.
 */
#include "shell/items/shell_icons.h"

#include "foundation/files/file_utils.h"
#include "foundation/settings/reg_key.h"
#include "imaging/system_decoder.h"
#include "platform/base/lasting.h"
#include "platform/system/module.h"
#include "platform/text/format.h"
#include "platform/window/metrics.h"

#include <array>

namespace orvane::shell {

using namespace platform;

namespace {

/// Strips of three: a folder, an open folder and a storage card.
struct SystemStrip {
    int icon_size;
    ResourceId id;
};
constexpr SystemStrip kSystemStrips[] = {{16, 4016}, {32, 4032}, {64, 4064}};

using ShellImageLists = std::array<std::optional<ImageList>, 2>;

std::optional<ImageList>& GetSlot(ShellIconSize size)
{
    // The enumerator is the array index, so its value must be 0 or 1.
    return Lasting<ShellImageLists>()[static_cast<std::size_t>(size)];
}

ImageList CreateSystemImageList(int icon_size)
{
    const Size cell{icon_size, icon_size};
    for (const SystemStrip& strip : kSystemStrips) {
        if (strip.icon_size == icon_size)
            return imaging::CreateImageListFromPng(strip.id, cell).value_or(ImageList(cell));
    }
    // A size without a strip, such as 48, gets an empty list with cells of that size; so does one
    // whose image fails to load.
    return ImageList(cell);
}

void LoadImageList(ShellIconSize size, const Bitmap* strip, ColorRef mask)
{
    const int icon_size = GetSystemMetrics(size == ShellIconSize::Small ? SM_CXSMICON : SM_CXICON);
    ImageList& list = GetSlot(size).emplace(CreateSystemImageList(icon_size));

    // Declared outside the block because the strip may point to this bitmap until it has been
    // added.
    std::unique_ptr<Bitmap> loaded;
    // A strip from the caller takes precedence, and the skins folder is then not looked up. For
    // 16-pixel icons the file is "Icons_16.png"; if it cannot be loaded, the list keeps just the
    // system images.
    if (const auto folder = strip ? std::nullopt : GetSkinsFolder()) {
        loaded = imaging::LoadBitmapFile(*folder + Format(u"Icons_%d.png", icon_size));
        strip = loaded.get();
    }
    if (strip)
        list.AddMasked(*strip, mask);
}

} // namespace

void LoadShellIcons(const Bitmap* small_strip, const Bitmap* large_strip, ColorRef mask)
{
    LoadImageList(ShellIconSize::Small, small_strip, mask);
    LoadImageList(ShellIconSize::Large, large_strip, mask);
}

ImageList* GetShellImageList(ShellIconSize size)
{
    return GetSlot(size) ? &*GetSlot(size) : nullptr;
}

void FreeShellIcons()
{
    Lasting<ShellImageLists>() = {};
}

// Prefers the program's own folder and falls back on the install folder that a file manager has
// registered. Only the first is checked for existence. Both results end in a backslash, since
// LoadImageList appends the file name directly.
std::optional<std::u16string> GetSkinsFolder()
{
    const std::u16string own = std::u16string(kProgramFolder) + u"\\Skins";
    if (foundation::IsDirectory(own))
        return own + u'\\';
    foundation::CRegKey key(u"Software\\Apps\\Talvo Rover");
    const auto file_manager = key.Open() ? key.GetString(u"InstallDir", kMaxPath) : std::nullopt;
    return file_manager ? std::optional(*file_manager + u"\\Skins\\") : std::nullopt;
}

} // namespace orvane::shell
