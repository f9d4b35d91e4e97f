/*
 * Starts the program, keeps it to one running instance and reports a start that fails. `WinMain`
 * claims the window class first, then begins to decode the picture of the command line, sets up
 * language, shell modules and senders, and hands over to `RunMainFrame`, which builds the window
 * and runs the application until it ends. Scope guards undo the set-up in reverse order.
 * `ShowStartFailure` reports a reason and repeats it in a dialog when the screen can be opened.
 */
#include "browser/program.h"

#include "browser/main_frame.h"
#include "browser/pictures/item_decoder.h"
#include "browser/string_ids.h"
#include "browser/window/place.h"
#include "catalog/items/early_picture.h"
#include "catalog/settings/viewer_settings.h"
#include "catalog/sources/path_stream.h"
#include "foundation/files/file_utils.h"
#include "foundation/settings/language.h"
#include "platform/base/scope_guard.h"
#include "platform/controls/button.h"
#include "platform/controls/static_text.h"
#include "platform/dialogs/dialog.h"
#include "platform/display/signal_watcher.h"
#include "platform/files/file_system.h"
#include "platform/system/device.h"
#include "platform/text/convert.h"
#include "platform/window/metrics.h"
#include "platform/window/screen.h"
#include "sharing/device_senders.h"
#include "shell/engine/senders.h"
#include "shell/items/shell_modules.h"
#include "skin/window/main_app.h"

namespace orvane::browser {

using namespace platform;

namespace {

constexpr std::u16string_view kWindowClass = u"TALVO_ORVANE";

// Names the skin by its desktop path, or by its device path when the conversion gives none.
int ReportSkinFailure()
{
    const std::u16string package = skin::GetSkinPackagePath();
    const auto file = ToDesktopPath(package);
    return ReportStartFailure("cannot load the skin " + (file ? *file : ToUtf8(package)));
}

// Answers 1 for a message it has dealt with and 0 for the rest. Escape arrives as `IDCANCEL` and
// ends the dialog just as OK does; without `EndDialog` the modal call would not return.
LResult StartFailureProcedure(WindowHandle dialog, MessageId message, WParam wparam, LParam /*lparam*/)
{
    if (message == WM_INITDIALOG) {
        SetWindowText(dialog, u"Talvo Orvane");
        return 1;
    }
    if (message == WM_COMMAND && (LowWord(wparam) == IDOK || LowWord(wparam) == IDCANCEL)) {
        EndDialog(dialog, LowWord(wparam));
        return 1;
    }
    return 0;
}

// `early` may be null. It stays owned by `WinMain`, so it outlives the frame, and the browser is
// given it before `OpenPath` runs.
int RunMainFrame(skin::CMainApp& application, std::u16string_view command_line, catalog::CEarlyPicture* early)
{
    CMainFrame frame;
    frame.GetBrowser().UseEarlyPicture(early);
    // A picture of the command line is the first thing to be seen: the list would only flash by.
    const skin::UpdateNow show_list = early ? skin::UpdateNow::No : skin::UpdateNow::Yes;
    if (!frame.Create({.class_name = kWindowClass, .resource_id = IDS_APP_TITLE, .full_screen = true}) ||
        !CreateMainWindowLayout(frame.GetBrowser(), frame, show_list))
        return ReportSkinFailure();
    frame.GetBrowser().OpenPath(command_line);
    application.SetMainWindow(frame.GetHandle());
    application.Run();
    return 0;
}

} // namespace

int ShowStartFailure(std::string_view reason)
{
    const int status = ReportStartFailure(reason);
    // Started from a file manager, nobody reads what the program prints.
    if (OpenScreen())
        return status;
    // Made only once the screen has opened, so a failed `OpenScreen` is not followed by
    // `CloseScreen`.
    const ScopeGuard close_screen(CloseScreen);
    constexpr int kReasonId = 100;
    const DialogTemplate items = {
        {kStaticClass, 0, kReasonId, {8, 8, -8, 120}, u"Orvane cannot start: " + FromUtf8(reason)},
        {kButtonClass, BS_DEFPUSHBUTTON | WS_TABSTOP, IDOK, {-60, 128, -8, 152}, u"OK"},
    };
    DialogBoxIndirectParam(items, {}, StartFailureProcedure, 0);
    return status;
}

std::unique_ptr<catalog::CEarlyPicture> StartCommandLinePicture(std::u16string_view command_line, Size screen)
{
    const std::u16string_view path = WithoutQuotes(command_line);
    if (path.empty() || !foundation::PathExists(path) || foundation::IsDirectory(path) || IsAlbumFile(path))
        return nullptr;
    const catalog::ViewerFlags settings = catalog::LoadViewerSettings().flags;
    // `path` is a view into the command line, so the early picture gets a string of its own.
    return std::make_unique<catalog::CEarlyPicture>(std::u16string(path),
                                                    GetPictureLoadOptions(settings, false, screen));
}

std::optional<int> ClaimSingleInstance(std::string_view device_root)
{
    const WindowClassClaim claim = ClaimWindowClass(kWindowClass, device_root);
    if (claim.is_ours)
        return std::nullopt;
    // Neither ours nor a window to show: the other start has not ended in time, which is an error.
    // A running window is instead brought forward and answered with `kAlreadyRunning`.
    if (!claim.running) {
        return ReportStartFailure("another start of the program is ending and has not ended within " +
                                  std::to_string(kSecondsToEnd) + " seconds");
    }
    SetForegroundWindow(claim.running);
    return kAlreadyRunning;
}

int WinMain(std::u16string_view command_line, std::unique_ptr<catalog::CEarlyPicture> early)
{
    // What counts is that there is a status, not its value: an empty optional means that the claim
    // succeeded.
    if (const auto status = ClaimSingleInstance(GetDeviceConfig().root))
        return *status;
    if (!early)
        early = StartCommandLinePicture(command_line, GetScreenSize());
    skin::CMainApp application(u"Talvo Orvane");
    const ScopeGuard delete_downloads(catalog::DeleteTempCopies);
    foundation::LoadLanguageModule(u"Orvane");
    const ScopeGuard free_language(foundation::FreeLanguageModule);
    shell::InitShellModules();
    const ScopeGuard free_modules([] { shell::FreeShellModules(); });
    sharing::CDeviceSenders senders;
    shell::SetSenders(&senders);
    // Declared after `senders`, so it runs before they are destroyed and the shell keeps no
    // pointer to them.
    const ScopeGuard remove_senders([] { shell::SetSenders(nullptr); });
    return RunMainFrame(application, command_line, early.get());
}

} // namespace orvane::browser
