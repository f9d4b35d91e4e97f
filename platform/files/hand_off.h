#pragma once

#include "platform/base/result.h"

#include <string>
#include <string_view>

// Copies of our files for another program, which may read them long after the call that handed them over:
// each call has a folder of its own, so that a copy keeps its file's name and never takes the place of one
// that is still to be read. A folder goes a week after it was made, when the next is made beside it.
namespace orvane::platform {

/// A new folder in `\Temp\<area>`, with its trailing backslash.
Result<std::u16string> MakeHandOffFolder(std::u16string_view area);

/// Copies the file, under its own name, into a folder that `MakeHandOffFolder` made (or one made inside it),
/// and answers the copy's desktop path.
Result<std::string> CopyForHandOff(std::u16string_view path, std::u16string_view folder);

} // namespace orvane::platform
