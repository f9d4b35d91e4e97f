/*
 * Opens and closes the desktop window and keeps the screen buffer, the display and the windows at
 * one size. A new size comes either from the desktop, through the queue's deferred work, or from a
 * turn of the orientation, and both end in ResizeScreen. The remaining calls keep small pieces of
 * state in WindowSystem or pass a request to the display, which must be attached by then.
 */
#include "platform/window/screen.h"

#include "platform/display/lost_display.h"
#include "platform/display/sdl_display.h"
#include "platform/system/registry.h"
#include "platform/window/detail/window_system.h"
#include "platform/window/messages.h"

#include <charconv>
#include <cstdlib>

namespace orvane::platform {

using detail::GetWindowSystem;
using detail::WindowSystem;

namespace {

constexpr int kShortestSide = 120;
constexpr int kLongestSide = 8192;

// Owns the display; AttachDisplay is given only a plain pointer to it.
std::unique_ptr<Display> desktop_display;

std::optional<int> ParseSide(std::string_view text)
{
    int side = 0;
    const char* end = text.data() + text.size();
    // Text after the digits stops the parse short of the end. Empty text and numbers too large for
    // an int leave side at 0, which the range test turns down. So "480" passes, "480 " and "99" do
    // not.
    if (std::from_chars(text.data(), end, side).ptr != end || side < kShortestSide || side > kLongestSide)
        return {};
    return side;
}

std::optional<Size> ParseScreenSize(std::string_view text)
{
    const std::size_t cross = text.find_first_of("xX");
    if (cross == text.npos)
        return {};
    const auto width = ParseSide(text.substr(0, cross));
    const auto height = ParseSide(text.substr(cross + 1));
    return width && height ? std::optional(Size{*width, *height}) : std::nullopt;
}

bool IsSideways(DisplayOrientation orientation)
{
    return orientation == DMDO_90 || orientation == DMDO_270;
}

} // namespace

void detail::PresentScreen()
{
    WindowSystem& system = GetWindowSystem();
    system.screen.Present(*system.display);
}

void detail::ResizeScreen(Size size)
{
    WindowSystem& system = GetWindowSystem();
    const Rect before = Rect::OfSize(system.screen.GetSize());
    if (size == before.GetSize() || size.IsEmpty())
        return;
    system.screen.Resize(size);
    for (const WindowHandle window : GetChildWindows({})) {
        // Only windows that covered the whole old screen follow the new size. On a turn from
        // 480x640 to 640x480 a full-screen window is moved, while a small dialog keeps its place
        // and just gets the message.
        if (GetWindowRect(window).Contains(before))
            MoveWindow(window, Rect::OfSize(size));
        SendMessage(window, WM_SETTINGCHANGE, SETTINGCHANGE_RESET);
    }
    system.windows.InvalidateScreen(Rect::OfSize(size));
}

std::optional<Size> GetStartScreenSize()
{
    const char* setting = std::getenv("ORVANE_SCREEN");
    return setting && *setting ? ParseScreenSize(setting) : detail::ScreenBuffer::kDefaultSize;
}

std::optional<std::string> OpenScreen()
{
    const std::optional<Size> size = GetStartScreenSize();
    if (!size) {
        return "ORVANE_SCREEN must be WIDTHxHEIGHT, such as 480x640, with each side from " +
               std::to_string(kShortestSide) + " to " + std::to_string(kLongestSide);
    }
    auto display = OpenSdlDisplay(*size);
    if (!display)
        return display.error();
    // Attach before the move, which leaves the source pointer null.
    AttachDisplay(display->get());
    desktop_display = std::move(*display);
    return {};
}

void CloseScreen()
{
    // Detach first, so that the system does not keep a pointer to a destroyed display.
    AttachDisplay(nullptr);
    desktop_display.reset();
}

bool WasScreenLost()
{
    return WasX11DisplayLost();
}

bool ChangeDisplaySettingsEx(DisplayOrientation orientation)
{
    if (orientation != DMDO_0 && orientation != DMDO_180 && !IsSideways(orientation))
        return false;
    // The constants are 0, 1, 2 and 4, so multiplying by 90 fits the first three, but would make
    // 360 of the last.
    const std::uint32_t angle = orientation == DMDO_270 ? 270 : 90 * orientation;
    RegistrySetDword(RegRoot::LocalMachine, kRotationKey, u"Angle", angle);

    WindowSystem& system = GetWindowSystem();
    // Only a change between upright and sideways swaps the sides: 0 to 90 does, 0 to 180 or 90 to
    // 270 does not.
    if (IsSideways(std::exchange(system.orientation, orientation)) != IsSideways(orientation)) {
        const Size turned = system.screen.GetSize().Transposed();
        // A desktop resize still pending is older than this turn and would undo it when the queue
        // got to it.
        system.new_screen_size.reset();
        system.display->Resize(turned);
        detail::ResizeScreen(turned);
    }
    return true;
}

bool SHFullScreen(WindowHandle window, std::uint32_t state)
{
    if (!IsWindow(window))
        return false;
    // With neither bit the state stays as it was; with both, hiding wins.
    if (state & (SHFS_SHOWTASKBAR | SHFS_HIDETASKBAR))
        GetWindowSystem().is_task_bar_hidden = state & SHFS_HIDETASKBAR;
    return true;
}

bool IsTaskBarHidden()
{
    return GetWindowSystem().is_task_bar_hidden;
}

void SystemIdleTimerReset()
{
    // Only a flag, so that any thread can set it; CollectEvents passes it on to the display from
    // the UI thread.
    GetWindowSystem().wants_idle_reset = true;
}

IdleTimeouts GetIdleTimeouts()
{
    return GetWindowSystem().idle_timeouts;
}

void SetIdleTimeouts(const IdleTimeouts& timeouts)
{
    constexpr std::uint32_t kHour = 3600;
    GetWindowSystem().idle_timeouts = timeouts;
    GetWindowSystem().display->InhibitScreenSaver(timeouts.battery == 0 || timeouts.battery >= kHour);
}

std::u16string GetOemInfo()
{
    return u"Orvane desktop";
}

void MessageBeep(std::uint32_t /*type*/)
{
    GetWindowSystem().display->Beep();
}

} // namespace orvane::platform
