/*
 * Finds a plug-in's file through the registry, or else falls back to a fixed place.
 */
#include "shell/plugins/plugin_path.h"

#include "foundation/files/file_utils.h"
#include "foundation/settings/reg_key.h"
#include "platform/system/module.h"
#include "platform/text/format.h"

namespace orvane::shell {

std::u16string FindPluginPath(std::u16string_view plugin_name)
{
    foundation::CRegKey key(u"Software\\Talvo\\Rover\\Modules");
    const auto registered =
        key.Open(plugin_name) ? key.GetString(u"Library", platform::kMaxPath) : std::nullopt;
    // A registration whose file is gone is passed over. The path below is not checked, so callers
    // must expect that nothing is there.
    if (registered && foundation::PathExists(*registered))
        return *registered;
    return platform::Format(u"%s\\%s.dll", platform::kProgramFolder, plugin_name);
}

} // namespace orvane::shell
