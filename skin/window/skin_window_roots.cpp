#include "platform/dialogs/dialog.h"
#include "platform/graphics/blit.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "skin/paint/canvas.h"
#include "skin/style/control_style.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

void HideRoot(CControl& root)
{
    root.SetState(CTRLF_VISIBLE | CTRLF_DISABLED, {}, Redraw::Yes);
}

void DiscardMessages(MessageFilter filter)
{
    Message message;
    while (PeekMessage(message, filter, PM_REMOVE)) {
    }
}

/// Makes what the screen shows the last frame that was painted, which a popup takes for its background.
void AdoptScreen(WindowHandle window)
{
    CCanvas* const canvas = GetCurrentCanvas();
    if (!canvas || !canvas->BeginOnWindow(window))
        return;
    BitBlt(canvas->GetDC(), GetClientRect(window), WindowDC(window), {});
    canvas->End();
    ValidateRect(window);
}

} // namespace

Rect CSkinWindow::GetPlaceOf(const CControl& root) const
{
    if (root.HasFlag(CTRLF_EXPLICITRECT) || !root.GetStyle())
        return root.GetRect();
    return root.GetStyle()->GetRect(client_rect_);
}

void CSkinWindow::LayoutRoot(CControl& root)
{
    if (root.HasFlag(CTRLF_EXPLICITRECT))
        root.SetRect(Rect(root.GetRect()));
    else
        root.Layout(client_rect_);
}

void CSkinWindow::Relayout(RelayoutReason)
{
    if (!root_ || !root_->GetStyle())
        return;
    if (root_->HasFlag(CTRLF_EXPLICITRECT) || GetPlaceOf(*root_) != root_->GetRect())
        LayoutRoot(*root_);
    Invalidate(root_->GetRect());
}

CControl* CSkinWindow::SwitchRoot(CControl* control, Visible visible, UpdateNow update)
{
    CControl* const previous = root_;
    if (!handle_)
        return previous;
    if (control != previous) {
        // The new root must not inherit a press that began on the old one.
        SetInputFlag(InputFlag::Stylus, false);
        if (previous)
            HideRoot(*previous);
        root_ = control;
    }
    if (!root_)
        return previous;

    Relayout(RelayoutReason::Size);
    if (visible == Visible::Yes)
        ShowRoot(update);
    else
        HideRoot(*root_);
    return previous;
}

void CSkinWindow::ShowRoot(UpdateNow update)
{
    if (root_->HasFlag(CTRLF_OVERLAY))
        SetCapture(handle_);
    else if (GetCapture() == handle_)
        ReleaseCapture();

    root_->SetState(CTRLF_DISABLED, CTRLF_VISIBLE, Redraw::Yes);
    Invalidate();
    if (update == UpdateNow::Yes)
        Update();
}

void CSkinWindow::SetRootControl(CControl& control, BindingTable bindings)
{
    // What is still unpainted would be missing from the popup's background.
    Update();
    CControl* const covered = root_;
    if (!covered && !control.HasFlag(CTRLF_EXPLICITRECT))
        control.rect_ = client_rect_;
    control.SetWindow(this);
    control.parent_ = covered;

    popups_.push_back({&control});
    // Also one that does not dim the screen keeps a picture of it: around the popup the canvas would
    // otherwise keep whatever a dimming popup over it, or a new size of the screen, left there.
    if (CCanvas* canvas = GetCurrentCanvas(); canvas && !GetPlaceOf(control).Contains(client_rect_))
        CaptureBackground(popups_.back(), *canvas);

    holding_screen_ = true;
    control.flags_.Set(CTRLF_VISIBLE);
    if (control.GetStyle() && !std::exchange(control.is_built_, true))
        control.CreateChildren(control, *control.GetStyle(), bindings);
    holding_screen_ = false;
    building_tree_ = false;

    control.flags_.Clear(CTRLF_VISIBLE);
    SwitchRoot(&control, Visible::Yes, UpdateNow::No);
    control.OnCreate(covered);
    Update();
}

int CSkinWindow::RunDialog(CControl& dialog, CControl* owner, BindingTable bindings, UpdateNow update)
{
    if (!handle_ || IsQuitting())
        return 0;
    // A native dialog covers this window, and would hide its own message box.
    const DialogsSetAside native_dialogs(handle_);
    if (native_dialogs.HasAny())
        AdoptScreen(handle_);

    CControl* const owner_focus = owner ? owner->GetFocusedChild() : nullptr;
    const std::weak_ptr<CControl> focus = owner_focus ? owner_focus->Watch() : std::weak_ptr<CControl>();
    if (dialog.rect_.IsEmpty())
        dialog.rect_ = client_rect_;

    // The run counts from here, so that a dialog can end itself while it is being created.
    modal_runs_.push_back({&dialog});
    SetRootControl(dialog, bindings);
    const int code = RunModalLoop();
    modal_runs_.pop_back();

    // Input given while the dialog closed was not meant for the screen below.
    DiscardMessages({WM_MOUSEFIRST, WM_MOUSELAST});
    DiscardMessages({WM_KEYFIRST, WM_KEYLAST});

    KillControlTimers(&dialog);
    if (CControl* control = focus.lock().get())
        control->SetFocus();
    SwitchRoot(dialog.parent_, Visible::Yes, update);
    ReleaseBackground(dialog);
    dialog.parent_ = nullptr;
    return code;
}

int CSkinWindow::RunModalLoop()
{
    if (!modal_runs_.empty() && !modal_runs_.back().has_loop)
        return PumpModalRun();
    modal_runs_.push_back({root_});
    const int code = PumpModalRun();
    modal_runs_.pop_back();
    return code;
}

int CSkinWindow::PumpModalRun()
{
    modal_runs_.back().has_loop = true;
    if (GetFocus() != handle_ && GetParent(GetFocus()) != handle_)
        SetFocus(handle_);
    if (root_)
        root_->SetState({}, CTRLF_OVERLAY, Redraw::No);

    Message message;
    while (!modal_runs_.back().code && handle_ && GetMessage(message)) {
        if (message.message == WM_COMMAND && message.wparam == kEndModalMarker) {
            message.wparam = 0;
            modal_runs_.back().code = 0;
        }
        TranslateMessage(message);
        DispatchMessage(message);
    }
    return modal_runs_.back().code.value_or(0);
}

void CSkinWindow::EndModalLoop(int code)
{
    if (!modal_runs_.empty())
        modal_runs_.back().code = code;
}

bool CSkinWindow::EndDialog(const CControl& dialog, int code)
{
    const auto run = std::ranges::find(modal_runs_, &dialog, &ModalRun::dialog);
    if (run != modal_runs_.end())
        run->code = code;
    // An overlay whose run is over has nothing left to end.
    return run != modal_runs_.end() || dialog.HasFlag(CTRLF_OVERLAY);
}

void CSkinWindow::ForgetControl(const CControl& control)
{
    KillControlTimers(&control);
    if (root_ == &control) {
        root_ = nullptr;
        if (FindPopup(control))
            SwitchRoot(control.parent_, Visible::Yes, UpdateNow::No);
    }
    ReleaseBackground(control);
    for (Popup& popup : popups_) {
        if (popup.control->parent_ == &control) {
            popup.control->parent_ = control.parent_;
            popup.background.Reset();
            Invalidate();
        }
    }
}

CSkinWindow::Popup* CSkinWindow::FindPopup(const CControl& control)
{
    const auto found = std::ranges::find(popups_, &control, &Popup::control);
    return found == popups_.end() ? nullptr : &*found;
}

void CSkinWindow::ReleaseBackground(const CControl& control)
{
    std::erase_if(popups_, [&](const Popup& popup) { return popup.control == &control; });
}

} // namespace orvane::skin
