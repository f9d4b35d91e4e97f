#pragma once

#include "platform/system/version.h"

namespace orvane::foundation {

constexpr platform::OsVersion GetOsVersion()
{
    return platform::GetVersionEx();
}

/// False only for the early builds of the system before version 4.
constexpr bool IsNewerOs()
{
    const platform::OsVersion version = GetOsVersion();
    return version.major >= 4 || version.build < 1 || version.build > 9999;
}

constexpr bool IsCe5OrLater()
{
    return GetOsVersion().major >= 5;
}

} // namespace orvane::foundation
