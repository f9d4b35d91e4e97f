/*
 * Keeps the input panel's state as one flag in the `WindowSystem` and tells top-level windows when
 * it changes.
 */
#include "platform/window/input_panel.h"

#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"
#include "platform/window/metrics.h"

namespace orvane::platform {

SipInfo SHSipInfo()
{
    return {detail::GetWindowSystem().is_input_panel_up ? SIPF_ON : SIPF_OFF, Rect::OfSize(GetScreenSize())};
}

void SipShowIM(std::uint32_t flags)
{
    const bool is_up = flags & SIPF_ON;
    // Asking for the present state again posts nothing.
    if (std::exchange(detail::GetWindowSystem().is_input_panel_up, is_up) == is_up)
        return;
    for (const WindowHandle window : GetChildWindows({}))
        PostMessage(window, WM_SETTINGCHANGE, SPI_SETSIPINFO);
}

void SHSipPreference(WindowHandle /*window*/, SipPreference preference)
{
    // `SIP_DOWN` and `SIP_FORCEDOWN` have the same effect here.
    SipShowIM(preference == SIP_UP ? SIPF_ON : SIPF_OFF);
}

} // namespace orvane::platform
