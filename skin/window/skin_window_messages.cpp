#include "foundation/device/gsensor.h"
#include "foundation/device/screen_utils.h"
#include "platform/window/input_panel.h"
#include "platform/window/keys.h"
#include "platform/window/paint.h"
#include "skin/controls/edit_control.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

using Answer = std::optional<LResult>;

Answer UnlessZero(LResult result)
{
    return result != 0 ? Answer(result) : std::nullopt;
}

Answer Offer(CControl& control, const Message& message)
{
    return UnlessZero(control.OnMessage(message.message, message.wparam, message.lparam));
}

LResult DefaultProcessing(const Message& message)
{
    return DefWindowProc(message.window, message.message, message.wparam, message.lparam);
}

bool IsKeyMessage(MessageId message)
{
    return (message >= WM_KEYFIRST && message <= WM_KEYLAST) || message == WM_CAPTURECHANGED ||
           message == WM_HOTKEY;
}

/// Nothing for a device that lies flat.
std::optional<int> GetScreenAngle(WParam orientation)
{
    constexpr int kAngles[] = {90, 270, 0, 180};
    return orientation < std::size(kAngles) ? std::optional(kAngles[orientation]) : std::nullopt;
}

} // namespace

LResult CSkinWindow::WndProcStatic(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_CREATE) {
        auto* const self = static_cast<CSkinWindow*>(PointerFrom<const CreateStruct>(lparam)->param);
        self->handle_ = window;
        SetWindowUserData(window, self);
        if (self->OnCreate())
            return 0;
        SetWindowUserData(window, nullptr);
        self->handle_ = {};
        return -1;
    }

    auto* const self = static_cast<CSkinWindow*>(GetWindowUserData(window));
    if (!self)
        return DefWindowProc(window, message, wparam, lparam);
    if (message == WM_SKIN_DETACH) {
        SetWindowUserData(window, nullptr);
        self->handle_ = {};
    }
    return self->WindowProc(message, wparam, lparam);
}

LResult CSkinWindow::WindowProc(MessageId id, WParam wparam, LParam lparam)
{
    const Message message{handle_, id, wparam, lparam};
    if (const Answer answer = RouteToControls(message))
        return *answer;
    if (const Answer answer = HandleMessage(message))
        return *answer;
    return DefaultProcessing(message);
}

Answer CSkinWindow::RouteToControls(const Message& message)
{
    switch (message.message) {
    case WM_NOTIFY:
        if (root_ && root_->HasFlag(CTRLF_WNDMESSAGES))
            return root_->OnMessage(WM_NOTIFY, message.wparam, message.lparam);
        return OnNotify(*PointerFrom<NotifyHeader>(message.lparam));
    case WM_TIMER: {
        CControl* const owner = FindTimerOwner(static_cast<int>(message.wparam));
        return owner ? Offer(*owner, message) : std::nullopt;
    }
    default:
        return root_ ? RouteToRoot(message) : std::nullopt;
    }
}

// Each step may replace the root, or take it away.
Answer CSkinWindow::RouteToRoot(const Message& message)
{
    if (message.message == WM_COMMAND) {
        if (message.wparam == kEndModalMarker)
            return 0;
        if (root_->OnCommand(Command::FromMessage(message.wparam, message.lparam)))
            return 1;
    }
    if (const Answer answer = root_ ? RouteToKeyTarget(message) : std::nullopt)
        return answer;
    if (const Answer answer =
            root_ && root_->HasFlag(CTRLF_WNDMESSAGES) ? Offer(*root_, message) : std::nullopt)
        return answer;

    if (message.message == WM_LBUTTONDOWN) {
        SetInputFlag(InputFlag::Stylus, true);
        const bool taken = TrackStylus(PointFrom(message.lparam));
        SetInputFlag(InputFlag::Stylus, false);
        return taken ? Answer(1) : std::nullopt;
    }
    if (message.message == WM_LBUTTONUP)
        SetInputFlag(InputFlag::Stylus, false);
    return std::nullopt;
}

Answer CSkinWindow::RouteToKeyTarget(const Message& message)
{
    CControl* target = root_->GetFocusedChild();
    if (!target && root_->HasFlag(CTRLF_KEYTARGET) && !root_->HasFlag(CTRLF_WNDMESSAGES))
        target = root_;
    if (!target || !target->IsEnabled())
        return std::nullopt;
    if (message.message == WM_GETDLGCODE && target->HasFlag(CTRLF_KEYTARGET))
        return DLGC_WANTALLKEYS;
    return IsKeyMessage(message.message) ? Offer(*target, message) : std::nullopt;
}

Answer CSkinWindow::HandleMessage(const Message& message)
{
    switch (message.message) {
    case WM_PAINT:
        HandlePaint();
        return 0;
    case WM_ERASEBKGND:
        return 1;
    case WM_COMMAND:
        return UnlessZero(OnCommand(Command::FromMessage(message.wparam, message.lparam)));
    case WM_KEYDOWN:
        return UnlessZero(message.wparam == VK_ESCAPE && CancelDialog());
    case WM_CTLCOLOREDIT:
        return UnlessZero(CEditCtrl::AnswerColorRequest(message.wparam, message.lparam));
    case WM_SIZE:
    case WM_SKIN_RELAYOUT:
        HandleSize(message);
        return 1;
    case WM_SETTINGCHANGE:
        return UnlessZero(message.wparam == SPI_SETSIPINFO && HandleInputPanel(message));
    case WM_ACTIVATE:
        HandleActivation(LowWord(message.wparam) != WA_INACTIVE);
        return std::nullopt;
    case foundation::WM_GSENSOR_ORIENTATION:
        HandleOrientation(message.wparam);
        return std::nullopt;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_DESTROY:
        HandleDestroy(message);
        return 0;
    case WM_SKIN_DETACH:
        handle_ = {};
        OnDetach();
        return 0;
    default:
        return std::nullopt;
    }
}

void CSkinWindow::HandlePaint()
{
    PaintDC dc(handle_);
    if (dc && !building_tree_)
        Paint(dc, dc.GetPaintRect());
}

bool CSkinWindow::CancelDialog()
{
    return root_ && !modal_runs_.empty() && modal_runs_.back().dialog == root_ &&
           root_->OnCommand({IDCANCEL});
}

void CSkinWindow::HandleSize(const Message& message)
{
    DefaultProcessing(message);
    if (SizeFrom(message.lparam) == client_rect_.GetSize())
        return;
    RefreshClientRect();
    Relayout(message.message == WM_SIZE ? RelayoutReason::Size : RelayoutReason::Requested);
    Invalidate();
}

bool CSkinWindow::HandleInputPanel(const Message& message)
{
    DefaultProcessing(message);
    RefreshClientRect();
    Relayout(SHSipInfo().flags & SIPF_ON ? RelayoutReason::SipShown : RelayoutReason::SipHidden);
    return true;
}

void CSkinWindow::HandleActivation(bool active)
{
    active_ = active;
    if (active)
        rotation_found_ = foundation::GetDisplayRotation();
    else if (foundation::GetDisplayRotation() != rotation_found_)
        foundation::SetDisplayRotation(rotation_found_);
}

void CSkinWindow::HandleOrientation(WParam orientation)
{
    if (const std::optional<int> angle = GetScreenAngle(orientation); angle && active_)
        foundation::SetDisplayRotation(*angle);
}

void CSkinWindow::HandleDestroy(const Message& message)
{
    root_ = nullptr;
    KillControlTimers(nullptr);
    OnDestroy();
    DefaultProcessing(message);
    SendMessage(WM_SKIN_DETACH);
    handle_ = {};
}

bool CSkinWindow::OnCreate()
{
    rotation_found_ = foundation::GetDisplayRotation();
    RefreshClientRect();
    return true;
}

bool CSkinWindow::OnCommand(const Command&)
{
    return false;
}

Answer CSkinWindow::OnNotify(NotifyHeader&)
{
    return std::nullopt;
}

} // namespace orvane::skin
