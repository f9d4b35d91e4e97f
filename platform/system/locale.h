#pragma once

#include "platform/system/file_time.h"

#include <optional>
#include <string>

namespace orvane::platform {

enum class DateFormat { Short, Long };
enum class TimeFormat { WithSeconds, NoSeconds };

/// As the user's locale writes them. Nothing for a date or a time of day that does not exist.
std::optional<std::u16string> GetDateFormat(const SystemTime& time, DateFormat format = DateFormat::Short);
std::optional<std::u16string> GetTimeFormat(const SystemTime& time, TimeFormat format);

/// The English name of the system's language: "German".
std::u16string GetSystemLanguageName();

} // namespace orvane::platform
