#include "foundation/device/keep_awake.h"

#include "foundation/settings/reg_key.h"
#include "platform/system/event.h"
#include "platform/window/screen.h"

#include <utility>

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::u16string_view kBackupKey = u"SOFTWARE\\Talvo\\Shell\\SystemBackup";
constexpr std::u16string_view kPowerTimeoutsKey = u"SYSTEM\\CurrentControlSet\\Control\\Power\\Timeouts";
constexpr std::u16string_view kBacklightKey = u"ControlPanel\\Backlight";

constexpr std::uint32_t kLongIdleSeconds = 32000;
constexpr std::uint32_t kPowerNever = 0;
constexpr std::uint32_t kBacklightNever = 0x7FFFFFFF;
constexpr std::uint32_t kDisplayNever = 0xFFFFFFFF;
constexpr std::uint32_t kScreenSaverOff = 1;

struct KeepAwakeState {
    bool active = false;
    std::optional<IdleTimeouts> overridden_timeouts;
    bool backlight_always_on = false;
};

KeepAwakeState state;

void OverrideValue(CRegKey& key, std::u16string_view name, std::uint32_t new_value)
{
    const auto current = key.GetDword(name);
    CRegKey backup(kBackupKey);
    if (!current || !backup.Open(RegAccess::Write))
        return;
    // A backup that is there already was left by a crash: it holds the user's value, and `current` is ours.
    if (backup.GetDword(name) || backup.SetDword(name, *current))
        key.SetDword(name, new_value);
}

void RestoreValue(CRegKey& key, std::u16string_view name)
{
    CRegKey backup(kBackupKey);
    backup.Open();
    if (const auto saved = backup.GetDword(name); saved && key.SetDword(name, *saved))
        backup.DeleteValue(name);
}

void OverrideIdleTimeouts()
{
    const IdleTimeouts timeouts = GetIdleTimeouts();
    if (timeouts.battery != 0) {
        state.overridden_timeouts = timeouts;
        SetIdleTimeouts({kLongIdleSeconds, kLongIdleSeconds, kLongIdleSeconds});
    }
    SystemIdleTimerReset();
}

void RestoreIdleTimeouts()
{
    if (const auto timeouts = std::exchange(state.overridden_timeouts, std::nullopt))
        SetIdleTimeouts(*timeouts);
}

SettingOverride ToAction(bool on)
{
    return on ? SettingOverride::Set : SettingOverride::Restore;
}

} // namespace

void SetKeepAwake(bool on)
{
    if (std::exchange(state.active, on) == on)
        return;
    if (on)
        OverrideIdleTimeouts();
    else
        RestoreIdleTimeouts();
    OverridePowerTimeouts(ToAction(on));
}

void SetBacklightAlwaysOn(bool on)
{
    if (std::exchange(state.backlight_always_on, on) == on)
        return;

    const SettingOverride action = ToAction(on);
    const RegRoot root =
        RegOpenKey(RegRoot::CurrentUser, kBacklightKey) ? RegRoot::CurrentUser : RegRoot::LocalMachine;
    SetRegDwordWithBackup(root, kBacklightKey, u"BatteryTimeout", action, kBacklightNever);
    SetRegDwordWithBackup(root, kBacklightKey, u"ACTimeout", action, kBacklightNever);
    SetRegDwordWithBackup(root, u"ControlPanel\\Power", u"Display", action, kDisplayNever);
    SetRegDwordWithBackup(root, u"ControlPanel\\ScreenSaver", u"Mode", action, kScreenSaverOff);
    Event::Named(u"BackLightChangeEvent").Set();
}

bool OverridePowerTimeouts(SettingOverride action)
{
    for (const auto* name :
         {u"ACUserIdle", u"BattUserIdle", u"ACSystemIdle", u"BattSystemIdle", u"ACSuspend", u"BattSuspend"}) {
        if (!SetRegDwordWithBackup(RegRoot::LocalMachine, kPowerTimeoutsKey, name, action, kPowerNever))
            return false;
    }
    Event::Named(u"PowerManager/ReloadActivityTimeouts").Set();
    return true;
}

bool SetRegDwordWithBackup(RegRoot root, std::u16string_view key_path, std::u16string_view name,
                           SettingOverride action, std::uint32_t new_value)
{
    CRegKey key(key_path, root);
    if (!key.Open())
        return false;
    if (action == SettingOverride::Set)
        OverrideValue(key, name, new_value);
    else
        RestoreValue(key, name);
    return true;
}

} // namespace orvane::foundation
