#pragma once

#include "platform/window/types.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::platform {

/// Opens the desktop window. Answers what stood in the way, as one line for the user. `main` calls it first.
std::optional<std::string> OpenScreen();

/// The size that `OpenScreen` asks the desktop for: ORVANE_SCREEN's, or 480x640. Nothing when ORVANE_SCREEN
/// is not a size that it takes.
std::optional<Size> GetStartScreenSize();

void CloseScreen();

/// Whether the desktop's display went away while the program ran. The program then ends in order all the
/// same, and its status tells of the failure.
bool WasScreenLost();

enum DisplayOrientation { DMDO_0 = 0, DMDO_90 = 1, DMDO_180 = 2, DMDO_270 = 4 };

/// Under this key of the machine's root, the value "Angle" follows the orientation, in degrees.
inline constexpr char16_t kRotationKey[] = u"System\\GDI\\Rotation";

/// A quarter turn swaps the screen's width and height; its windows get `WM_SIZE` before this returns.
bool ChangeDisplaySettingsEx(DisplayOrientation orientation);

inline constexpr std::uint32_t SHFS_SHOWTASKBAR = 0x01;
inline constexpr std::uint32_t SHFS_HIDETASKBAR = 0x02;
inline constexpr std::uint32_t SHFS_SHOWSIPBUTTON = 0x04;
inline constexpr std::uint32_t SHFS_HIDESIPBUTTON = 0x08;
inline constexpr std::uint32_t SHFS_SHOWSTARTICON = 0x10;
inline constexpr std::uint32_t SHFS_HIDESTARTICON = 0x20;

/// Our screen has no bars to draw, so this only keeps their state.
bool SHFullScreen(WindowHandle window, std::uint32_t state);
/// Only tests read it, to see that the frame asks for the whole screen while it is in front.
bool IsTaskBarHidden();

/// Tells the desktop that the user is still there. Any thread.
void SystemIdleTimerReset();

/// After how many idle seconds the device goes to sleep; 0 is never.
struct IdleTimeouts {
    std::uint32_t battery = 180;
    std::uint32_t external_power = 0;
    std::uint32_t wake_up = 180;

    friend bool operator==(const IdleTimeouts&, const IdleTimeouts&) = default;
};

/// The desktop keeps time-outs of its own. Ours only decide whether its screen saver is held off: it is while
/// the battery time-out is never, or an hour or more.
IdleTimeouts GetIdleTimeouts();
void SetIdleTimeouts(const IdleTimeouts& timeouts);

/// The device's make and model.
std::u16string GetOemInfo();

/// The desktop has no beep that every user would want: the window asks for attention if it is in the
/// background.
void MessageBeep(std::uint32_t type = 0);

} // namespace orvane::platform
