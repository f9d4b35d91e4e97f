#include "platform/window/cursor.h"

#include "platform/window/detail/window_system.h"

namespace orvane::platform {

Cursor SetCursor(Cursor cursor)
{
    // Code that shows the hourglass also runs on workers, which keep nobody waiting.
    if (!detail::IsUiThread())
        return Cursor::None;
    detail::WindowSystem& system = detail::GetWindowSystem();
    if (cursor != system.cursor)
        system.display->SetCursor(cursor);
    return std::exchange(system.cursor, cursor);
}

Cursor GetCursor()
{
    return detail::IsUiThread() ? detail::GetWindowSystem().cursor : Cursor::None;
}

} // namespace orvane::platform
