/*
 * Changes style bits of the bound window and derives fonts from its own, both starting from what
 * the window has now.
 */
#include "skin/window/wnd_object.h"

#include "foundation/device/os_version.h"
#include "platform/window/metrics.h"

namespace orvane::skin {

using namespace platform;

std::uint32_t CWndObject::SetWindowLong(WindowLong index, std::uint32_t value)
{
    return platform::SetWindowLong(handle_, index, value);
}

bool CWndObject::ChangeStyle(WindowLong index, std::uint32_t clear, std::uint32_t set,
                             std::uint32_t position_flags)
{
    const std::uint32_t before = GetWindowLong(handle_, index);
    // Bits are cleared before others are set, so a bit in both masks ends up set.
    const std::uint32_t after = (before & ~clear) | set;
    if (!handle_ || after == before)
        return false;
    SetWindowLong(index, after);
    if (position_flags != 0)
        SetWindowPos(handle_, {}, position_flags | SWP_NOSIZE | SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

Font CWndObject::CreateDerivedFont(Bold bold, int units, ClearType clear_type) const
{
    const std::optional<Font> own = GetWindowFont(handle_);
    LogFont font = own.value_or(GetSystemFont()).GetLogFont();
    // A more negative height is a larger font: if two units are 4 pixels, -12 becomes -16, and the
    // step below takes one pixel back, to -15.
    font.height -= BorderUnits(own ? units : units - 1);
    if (BorderUnits() > 1)
        ++font.height;
    font.weight = bold == Bold::Yes ? FW_BOLD : FW_NORMAL;
    if (clear_type == ClearType::Yes && foundation::IsNewerOs())
        font.quality = CLEARTYPE_COMPAT_QUALITY;
    return CreateFontIndirect(font);
}

} // namespace orvane::skin
