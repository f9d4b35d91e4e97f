#include "platform/window/detail/window_system.h"

#include "platform/base/lasting.h"
#include "platform/display/headless_display.h"
#include "platform/window/detail/other_programs.h"

namespace orvane::platform {
namespace {

/// Counts the displays that have been attached; 0 while there is none.
std::atomic<unsigned> current_attachment = 0;
thread_local unsigned ui_thread_of = 0;

} // namespace

detail::WindowSystem::WindowSystem() : display(&Lasting<HeadlessDisplay>())
{
    mailbox.Reset(display);
}

detail::WindowSystem& detail::GetWindowSystem()
{
    return Lasting<WindowSystem>();
}

bool detail::IsUiThread()
{
    return current_attachment == 0 || ui_thread_of == current_attachment;
}

void AttachDisplay(Display* display)
{
    static unsigned attachments = 0;
    current_attachment = display ? ++attachments : 0;
    ShareUiThread();

    detail::WindowSystem& system = detail::GetWindowSystem();
    // The windows go with the display; the classes that they announced stay this program's to its end.
    for (const detail::Window* window : system.windows.GetTopLevel()) {
        if (!window->owner)
            detail::RetractWindowClass(window->window_class.name);
    }
    static_cast<detail::Session&>(system) = {};
    system.display = display ? display : &Lasting<HeadlessDisplay>();
    system.windows.Clear();
    system.mailbox.Reset(system.display);
    system.screen.Reset(system.display->GetSize());
}

void ShareUiThread()
{
    ui_thread_of = current_attachment;
}

} // namespace orvane::platform
