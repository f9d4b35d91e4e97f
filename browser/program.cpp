#include "browser/program.h"

#include "browser/main_frame.h"
#include "browser/string_ids.h"
#include "catalog/sources/path_stream.h"
#include "foundation/settings/language.h"
#include "platform/base/scope_guard.h"
#include "platform/files/file_system.h"
#include "platform/system/device.h"
#include "platform/text/convert.h"
#include "sharing/device_senders.h"
#include "shell/engine/senders.h"
#include "shell/items/shell_modules.h"
#include "skin/window/main_app.h"

namespace orvane::browser {

using namespace platform;

namespace {

constexpr std::u16string_view kWindowClass = u"TALVO_ORVANE";

int ReportSkinFailure()
{
    const std::u16string package = skin::GetSkinPackagePath();
    const auto file = ToDesktopPath(package);
    return ReportStartFailure("cannot load the skin " + (file ? *file : ToUtf8(package)));
}

int RunMainFrame(skin::CMainApp& application, std::u16string_view command_line)
{
    CMainFrame frame;
    if (!frame.Create({.class_name = kWindowClass, .resource_id = IDS_APP_TITLE, .full_screen = true}) ||
        !CreateMainWindowLayout(frame.GetBrowser(), frame))
        return ReportSkinFailure();
    frame.GetBrowser().OpenPath(command_line);
    application.SetMainWindow(frame.GetHandle());
    application.Run();
    return 0;
}

} // namespace

int WinMain(std::u16string_view command_line)
{
    if (const WindowHandle running = FindWindow(kWindowClass)) {
        SetForegroundWindow(running);
        return kAlreadyRunning;
    }
    skin::CMainApp application(u"Talvo Orvane");
    const ScopeGuard delete_downloads(catalog::DeleteTempCopies);
    foundation::LoadLanguageModule(u"Orvane");
    const ScopeGuard free_language(foundation::FreeLanguageModule);
    shell::InitShellModules();
    const ScopeGuard free_modules([] { shell::FreeShellModules(); });
    sharing::CDeviceSenders senders;
    shell::SetSenders(&senders);
    const ScopeGuard remove_senders([] { shell::SetSenders(nullptr); });
    return RunMainFrame(application, command_line);
}

} // namespace orvane::browser
