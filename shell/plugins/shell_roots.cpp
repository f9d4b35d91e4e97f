/*
 * Asks a loaded plug-in for its root item, and turns a failure or an exception into null.
 */
#include "shell/plugins/shell_roots.h"

#include "platform/system/module.h"
#include "shell/plugins/plugin_api.h"

namespace orvane::shell {

ShellItemPtr GetPluginRootItem(std::u16string_view module_name)
{
    // This loads nothing and takes no reference that would keep the library loaded.
    const platform::Module module = platform::GetModuleHandle(module_name);
    auto* get_root = module ? module.GetProcAddress<WalkGetRootFunction>("WalkGetRoot") : nullptr;
    CShellItem* root = nullptr;
    try {
        return ShellItemPtr(get_root && !Failed(get_root(&root)) ? root : nullptr);
    } catch (...) {
        return nullptr;
    }
}

} // namespace orvane::shell
