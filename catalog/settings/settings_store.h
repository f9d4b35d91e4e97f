#pragma once

#include <string_view>

namespace orvane::catalog {

/// The key under HKEY_LOCAL_MACHINE that has one subkey for each settings record.
inline constexpr std::u16string_view kSettingsKey = u"Software\\TALVO\\Orvane\\";

/// The direction in which a record and the registry are exchanged.
enum class Exchange { Load, Save };

} // namespace orvane::catalog
