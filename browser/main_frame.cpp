/*
 * Routes commands and window messages between the skin's frame and the browser that it holds.
 * Browser commands go straight to the browser; the others reach the base class after the frame has
 * done its own share. WM_CLOSE and the exit commands pass through LetBrowserClose, which tells the
 * browser before the base class acts.
 */
#include "browser/main_frame.h"

#include "browser/command_ids.h"
#include "foundation/device/gsensor.h"

#include <utility>

namespace orvane::browser {

using namespace platform;

namespace {

constexpr std::size_t kHibernationBytes = std::size_t{5} << 20;

bool IsInForeground()
{
    return static_cast<bool>(GetForegroundWindow());
}

} // namespace

CMainFrame::~CMainFrame()
{
    // No message may reach the browser while it is being taken apart.
    DropWindow();
    foundation::ShutdownGSensor();
}

bool CMainFrame::OnCreate()
{
    // The skin must be loaded before its main screen style can be looked up. A failure of either
    // keeps the base class's OnCreate from running.
    return skin::GetSkin()->LoadSkin() && skin::FindTopLevelStyle(kMainScreenName) && CSkinFrame::OnCreate();
}

bool CMainFrame::OnCommand(const skin::Command& command)
{
    if (IsBrowserCommand(command.id))
        return browser_.OnCommand(command);
    if (command.id == IDOK || command.id == CMD_CLOSE) {
        if (browser_.IsViewerShown())
            PostMessage(WM_COMMAND, viewer::CMD_LEAVE_VIEWER);
        else
            PostMessage(WM_CLOSE);
    }
    // These two destroy the window at once.
    if ((command.id == skin::CMD_APP_EXIT || command.id == IDCLOSE) && !LetBrowserClose())
        return true;
    return CSkinFrame::OnCommand(command);
}

LResult CMainFrame::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    if (message == shell::WM_FILEOP_GETCONFIRM)
        return AnswerConfirmRequest(*PointerFrom<std::uint32_t>(lparam));
    if (message == WM_CLOSE && !LetBrowserClose())
        return 0;
    if (message == WM_DESTROY)
        foundation::StopGSensor();
    else if (message == WM_HIBERNATE && !IsInForeground())
        OnHibernate();
    return CSkinFrame::WindowProc(message, wparam, lparam);
}

bool CMainFrame::LetBrowserClose()
{
    // Another request, while the browser tells the user of the first, has nothing to add.
    if (std::exchange(is_closing_, true))
        return false;
    // The flag is never cleared, so this runs at most once in the frame's life.
    browser_.OnClose();
    return true;
}

LResult CMainFrame::AnswerConfirmRequest(std::uint32_t& version)
{
    using catalog::BrowserFlag;
    const catalog::BrowserFlags flags = browser_.GetSettings().flags;
    confirm_.confirm_overwrite = flags.Has(BrowserFlag::ConfirmOverwrite);
    confirm_.confirm_delete = flags.Has(BrowserFlag::ConfirmDelete);
    confirm_.confirm_read_only = flags.Has(BrowserFlag::ConfirmReadOnly);
    version = shell::FileOpConfirm::kVersion;
    // The sender gets a pointer to a member, refilled from the settings on each request, so it
    // stays valid as long as the frame does.
    return ToLParam(&confirm_);
}

void CMainFrame::OnHibernate()
{
    // Asked before StopLoader, as the answer decides whether the visible range is scanned again at
    // the end.
    const bool was_loading = browser_.GetLoader().IsJobRunning();
    browser_.StopLoader();
    if (!browser_.FreeImageMemory(kHibernationBytes, MemoryLevel::DistantPictures)) {
        if (IsInForeground())
            browser_.FreeImageMemory(kAsMuchAsPossible, MemoryLevel::Thumbnails);
        else if (browser_.GetPictureWindow())
            SendMessage(WM_COMMAND, MakeWParam(viewer::IDC_VIEWER, viewer::VN_SHOWITEM));
    }
    if (was_loading)
        browser_.ScanVisibleRange();
}

} // namespace orvane::browser
