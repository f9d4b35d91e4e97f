/*
 * Stands between the shell and the archive plug-in, whose library is loaded when its module is
 * first asked for. The tests of extensions and folders do without the library and go by
 * `is_present_`, which starts as whether the file exists. `ReleaseArchive` and `AdjustArchiveCaps`
 * turn to the handler on an item's record if there is one, and otherwise go by the path or the
 * extension.
 */
#include "shell/plugins/zip_module.h"

#include "foundation/files/file_utils.h"
#include "platform/text/case.h"
#include "shell/items/fs_paths.h"
#include "shell/plugins/plugin_path.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr std::u16string_view kPluginName = u"Arcvane";

} // namespace

CZipModule::CZipModule() : path_(FindPluginPath(kPluginName)), is_present_(foundation::PathExists(path_)) {}

void CZipModule::Load()
{
    Module library = LoadLibrary(path_).value_or({});
    // With a bare name, the system searches its own list of places for the library.
    if (!library)
        library = LoadLibrary(kPluginName).value_or({});
    auto* open = library ? library.GetProcAddress<ArcvaneOpenFunction>("ArcvaneOpen") : nullptr;
    plugin_ = open ? open() : nullptr;
    if (!plugin_) {
        // The local `library` is let go on return. `plugin_` stays null, so the next
        // `GetPluginModule` tries again.
        is_present_ = false;
        return;
    }
    release_ = library.GetProcAddress<ArcvaneReleaseFunction>("ArcvaneRelease");
    // `plugin_` and `release_` point into the library, so it has to be kept for as long as they
    // are used.
    library_ = std::move(library);
}

CShellModule* CZipModule::GetPluginModule()
{
    if (!plugin_ && is_enabled_)
        Load();
    return is_enabled_ ? plugin_ : nullptr;
}

ShellResult<ShellFolderPtr> CZipModule::CreateFolder(WindowHandle owner)
{
    CShellModule* plugin = GetPluginModule();
    ShellFolderPtr folder = plugin ? plugin->CreateFolder(owner).value_or(nullptr) : nullptr;
    if (!folder)
        return E_FAIL;
    return folder;
}

bool CZipModule::IsArchiveExtension(std::u16string_view extension) const
{
    if (!is_present_ || extension.size() < 4)
        return false;
    // The length test ensures three characters after the dot; later ones are ignored. `.R01`
    // becomes `r01` and passes by its two digits.
    const std::u16string type = ToLower(extension.substr(1, 3));
    return type == u"zip" || type == u"rar" || (type[0] == u'r' && IsDigit(type[1]) && IsDigit(type[2]));
}

bool CZipModule::FolderHasArchives(std::u16string_view folder) const
{
    const std::u16string prefix = WithTrailingBackslash(folder);
    return is_present_ &&
           (foundation::FileMatchExists(prefix + u"*.zip") || foundation::FileMatchExists(prefix + u"*.rar"));
}

void CZipModule::ReleaseArchive(const CShellItem* item, std::u16string_view path)
{
    if (!release_)
        return;
    if (item && item->IsArchive() && item->handler) {
        if (item->handler->IsHolding(*item, path))
            item->handler->CloseArchive();
        return;
    }
    // Without a record the path is released whatever its extension. For a path with no dot, `min`
    // turns `npos` into the length, so that `substr` gives an empty extension instead of throwing.
    const bool may_be_archive =
        !item || ((item->IsArchive() || item->GetKind() == ItemKind::FileSystem) &&
                  IsArchiveExtension(path.substr(std::min(path.rfind(u'.'), path.size()))));
    if (may_be_archive)
        release_(std::u16string(path).c_str());
}

ItemCaps CZipModule::AdjustArchiveCaps(const CShellItem& archive, ItemCaps caps)
{
    caps.Clear(SFGAO_CANLINK);
    // Without a handler the extension decides: `.rar` and `.r01` lose the drop target, while
    // `.zip` keeps it.
    const bool is_writable = archive.handler ? archive.handler->IsWritable(caps)
                                             : !StartsWithNoCase(archive.GetExtension(), u".r");
    return is_writable ? caps : caps.Without(SFGAO_DROPTARGET);
}

} // namespace orvane::shell
