#pragma once

#include "shell/items/shell_module.h"

namespace orvane::shell {

inline constexpr std::u16string_view kRegistryRootModule = u"Hivewalk.dll";
inline constexpr std::u16string_view kFtpRootModule = u"Netwalk.dll";

/// The root of a plug-in that somebody has loaded already, and keeps loaded; else null.
ShellItemPtr GetPluginRootItem(std::u16string_view module_name);

} // namespace orvane::shell
