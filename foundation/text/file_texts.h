#pragma once

#include "platform/system/file_time.h"

#include <string>

namespace orvane::foundation {

enum class ToLocalTime : bool { No, Yes };

/// About three significant digits and a unit: "1024b", "1.50k", "15.5k", "200M".
std::u16string FormatFileSize(std::uint64_t bytes);

/// The short date, as the user's locale writes it. Empty for a zero time.
std::u16string FormatFileDate(platform::FileTime time, ToLocalTime to_local);

/// The short date and the time of day without seconds. Empty for a zero time.
std::u16string FormatFileTime(platform::FileTime time, ToLocalTime to_local);

} // namespace orvane::foundation
