#include "platform/window/detail/window_system.h"

#include "platform/display/headless_display.h"
#include "platform/window/detail/other_programs.h"

namespace orvane::platform {
namespace {

/// Counts the displays that have been attached; 0 while there is none.
std::atomic<unsigned> current_attachment = 0;
thread_local unsigned ui_thread_of = 0;

/// Never destroyed, like the window system: an abandoned worker may still post when the program ends.
HeadlessDisplay& GetHeadlessDisplay()
{
    static HeadlessDisplay& display = *new HeadlessDisplay;
    return display;
}

} // namespace

detail::WindowSystem& detail::GetWindowSystem()
{
    static WindowSystem& system = *[] {
        auto* made = new WindowSystem;
        made->display = &GetHeadlessDisplay();
        made->mailbox.Reset(made->display);
        return made;
    }();
    return system;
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
    static_cast<detail::Session&>(system) = {};
    system.display = display ? display : &GetHeadlessDisplay();
    system.windows.Clear();
    system.mailbox.Reset(system.display);
    system.screen.Reset(system.display->GetSize());
    detail::RetractWindowClasses();
}

void ShareUiThread()
{
    ui_thread_of = current_attachment;
}

} // namespace orvane::platform
