#include "foundation/device/screen_utils.h"

#include "foundation/device/os_version.h"
#include "platform/system/registry.h"
#include "platform/window/input_panel.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "platform/window/window.h"

namespace orvane::foundation {

using namespace platform;

bool IsHighResolution()
{
    constexpr int kHighResolutionSide = 480;
    const Size screen = GetScreenSize();
    return std::max(screen.width, screen.height) >= kHighResolutionSide;
}

int GetTaskBarHeight()
{
    if (const WindowHandle task_bar = FindWindow(u"HHTaskBar"))
        return GetWindowRect(task_bar).Height();
    return GetSystemMetrics(SM_CYSMICON) + BorderUnits(10);
}

Font CreateSystemFont(Bold bold, int size, ClearType clear_type)
{
    LogFont font = GetSystemFont().GetLogFont();
    font.height = BorderUnits(size);
    if (bold == Bold::Yes)
        font.weight = FW_BOLD;
    if (clear_type == ClearType::Yes && IsNewerOs())
        font.quality = CLEARTYPE_COMPAT_QUALITY;
    return CreateFontIndirect(font);
}

int GetDisplayRotation()
{
    return static_cast<int>(RegistryGetDword(RegRoot::LocalMachine, kRotationKey, u"Angle").value_or(0));
}

bool SetDisplayRotation(int degrees)
{
    constexpr DisplayOrientation kByQuarterTurns[] = {DMDO_0, DMDO_90, DMDO_180, DMDO_270};
    if (degrees < -360 || degrees % 90 != 0)
        return false;
    return ChangeDisplaySettingsEx(kByQuarterTurns[(degrees / 90 + 4) % 4]);
}

bool IsSipVisible()
{
    // The desktop's keyboard stands in for the panel, so it can be up without covering anything.
    const SipInfo panel = SHSipInfo();
    return (panel.flags & SIPF_ON) != 0 || panel.visible_desktop.bottom != GetScreenSize().height;
}

void ShowSip(WindowHandle window, bool show)
{
    if (show == IsSipVisible())
        return;
    if (show)
        SipShowIM(SIPF_ON);
    else
        SHSipPreference(window, SIP_FORCEDOWN);
}

} // namespace orvane::foundation
