#pragma once

#include "platform/system/registry.h"

// Keeps the device from dimming and sleeping by overriding its settings. Each overridden value has a backup
// in the registry, so the user's own comes back even after a crash. For the UI thread only.
namespace orvane::foundation {

enum class SettingOverride { Set, Restore };

/// Holds off sleep and the screen saver. Calls do not nest: the first `false` ends it.
void SetKeepAwake(bool on);

void SetBacklightAlwaysOn(bool on);

/// False when the device has no power manager.
bool OverridePowerTimeouts(SettingOverride action);

/// Overrides or restores one value, if it exists. False when its key does not.
bool SetRegDwordWithBackup(platform::RegRoot root, std::u16string_view key_path, std::u16string_view name,
                           SettingOverride action, std::uint32_t new_value);

} // namespace orvane::foundation
