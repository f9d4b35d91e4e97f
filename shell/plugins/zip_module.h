#pragma once

#include "platform/system/module.h"
#include "shell/items/fs_module.h"
#include "shell/plugins/plugin_api.h"

namespace orvane::shell {

/// The module of archive files, which opens them through the archive plug-in. Without that, they are plain
/// files.
class CZipModule : public CFsModule {
public:
    CZipModule();

    ShellResult<ShellFolderPtr> CreateFolder(platform::WindowHandle owner) override;

    bool IsPresent() const { return is_present_; }

    /// Behaves from now on as if there were no plug-in.
    void Disable() { is_present_ = is_enabled_ = false; }

    /// Loads the plug-in at first need; null when that fails.
    CShellModule* GetPluginModule();

    /// The extension begins with its dot.
    bool IsArchiveExtension(std::u16string_view extension) const;
    bool FolderHasArchives(std::u16string_view folder) const;

    /// Makes the plug-in let go of a file that is about to be deleted, moved or overwritten.
    void ReleaseArchive(const CShellItem* item, std::u16string_view path);

    static ItemCaps AdjustArchiveCaps(const CShellItem& archive, ItemCaps caps);

private:
    void Load();

    std::u16string path_;
    bool is_present_ = false;
    bool is_enabled_ = true;
    platform::Module library_;
    CShellModule* plugin_ = nullptr;
    ArcvaneReleaseFunction* release_ = nullptr;
};

} // namespace orvane::shell
