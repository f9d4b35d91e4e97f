#pragma once

#include <string>
#include <string_view>

namespace orvane::shell {

/// The file that the file manager has registered for a plug-in, if that exists; else the plug-in's place
/// beside our executable.
std::u16string FindPluginPath(std::u16string_view plugin_name);

} // namespace orvane::shell
