#pragma once

#include "platform/window/types.h"

// The soft input panel. The desktop's keyboard stands in for it, so it takes no room on the screen. When it
// comes up or goes down, top-level windows are posted `WM_SETTINGCHANGE` with `SPI_SETSIPINFO`.

namespace orvane::platform {

inline constexpr std::uint32_t SIPF_OFF = 0;
inline constexpr std::uint32_t SIPF_ON = 1;

struct SipInfo {
    std::uint32_t flags = SIPF_OFF;
    /// The part of the screen that the panel leaves free.
    Rect visible_desktop;
};

SipInfo SHSipInfo();
void SipShowIM(std::uint32_t flags);

enum SipPreference { SIP_UP, SIP_DOWN, SIP_FORCEDOWN };
void SHSipPreference(WindowHandle window, SipPreference preference);

} // namespace orvane::platform
