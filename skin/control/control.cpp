/*
 * Runs the behaviour that controls share: state changes, focus, keys, gestures, timers, commands
 * and the end of a popup. Commands and timers go through window_ and do nothing while it is null.
 * Focus is held twice, as CTRLF_FOCUSED in the child's flags and as focused_child_ in its parent,
 * and SetFocus and DropFocusedChild keep the two in step. Events run down the tree through
 * NotifyTree, while keys follow focused_child_. Handlers may change the tree, so the loops that
 * call them go by index and read the size again.
 */
#include "skin/control/control.h"

#include "foundation/memory/dib.h"
#include "platform/window/keys.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

CControl::CControl(const Rect& rect, int id, CControlStyle* style) : rect_(rect), style_(style), id_(id) {}

CControl::CControl(std::string_view element_name) : style_(FindTopLevelStyle(element_name)) {}

CControl::~CControl()
{
    // Lets go of the pointer behind Watch first, before the window and the children are dealt
    // with.
    self_.reset();
    if (window_)
        window_->ForgetControl(*this);
    if (is_child_ && parent_->focused_child_ == this)
        parent_->focused_child_ = nullptr;
    DeleteChildren();
}

std::weak_ptr<CControl> CControl::Watch()
{
    // Made on first use. The empty deleter keeps the count from destroying a control that its
    // parent or its maker owns.
    if (!self_)
        self_.reset(this, [](CControl*) {});
    return self_;
}

void CControl::SetState(ControlFlags clear, ControlFlags set, Redraw redraw)
{
    // New controls start with CTRLF_NOPOINTER, which would let the stylus pass through one that
    // wants touch. Clearing wins, so this holds even if the caller sets that flag too.
    if (set.HasAny(CTRLF_TOUCH_H | CTRLF_TOUCH_V))
        clear.Set(CTRLF_NOPOINTER);
    const ControlFlags wanted = (flags_ | set).Without(clear);
    if (wanted == flags_)
        return;

    // Hiding is announced before the flag falls, because NotifyTree and Invalidate both skip a
    // control that is no longer visible.
    if (clear.Has(CTRLF_VISIBLE)) {
        NotifyTree(CTLEV_HIDDEN, nullptr, VisibleOnly::Yes);
        if (parent_ && parent_->focused_child_ == this) {
            parent_->DropFocusedChild();
            clear.Set(CTRLF_FOCUSED);
        }
        if (redraw == Redraw::Yes)
            Invalidate();
    }
    // Worked out again instead of using `wanted`: a handler of the hidden event may have changed
    // the flags, and `clear` may have gained CTRLF_FOCUSED.
    flags_ = (flags_ | set).Without(clear);
    if (set.Has(CTRLF_VISIBLE)) {
        NotifyTree(CTLEV_SHOWN, nullptr, VisibleOnly::Yes);
        if (redraw == Redraw::Yes)
            Invalidate();
    }
}

void CControl::Show(bool show)
{
    if (show && !IsVisible())
        SetState({}, CTRLF_VISIBLE, Redraw::Yes);
    else if (!show && IsVisible())
        SetState(CTRLF_VISIBLE, {}, Redraw::Yes);
}

void CControl::Enable(bool enable)
{
    if (enable == IsEnabled())
        return;
    if (enable)
        SetState(CTRLF_DISABLED, {}, Redraw::Yes);
    else
        SetState({}, CTRLF_DISABLED, Redraw::Yes);
    // SetState redraws only for CTRLF_VISIBLE, so the changed look has to be requested here.
    Invalidate();
}

CControl* CControl::SetFocus()
{
    // A root has no siblings: its parent is only the screen that it covers.
    if (!is_child_)
        return nullptr;
    CControl* const previous = parent_->focused_child_;
    if (previous == this)
        return previous;
    // A holder that is hidden or disabled is not asked, and so cannot refuse.
    if (previous && previous->IsVisible() && previous->IsEnabled() &&
        !previous->OnEvent(CTLEV_FOCUSLOST, this))
        return previous;

    // The old focus goes even when this control is hidden or disabled; then none of the siblings
    // has it.
    parent_->DropFocusedChild();
    flags_.Set(CTRLF_FOCUSED, IsVisible() && IsEnabled());
    if (HasFlag(CTRLF_FOCUSED)) {
        parent_->focused_child_ = this;
        OnEvent(CTLEV_FOCUSGAINED, previous);
    }
    return previous;
}

void CControl::DropFocusedChild()
{
    if (focused_child_)
        focused_child_->flags_.Clear(CTRLF_FOCUSED);
    focused_child_ = nullptr;
}

void CControl::NotifyTree(ControlEvent event, CControl* other, VisibleOnly visible_only)
{
    if (visible_only == VisibleOnly::Yes && !IsVisible())
        return;
    OnEvent(event, other);
    for (std::size_t i = 0; i < children_.size(); ++i)
        children_[i]->NotifyTree(event, other, visible_only);
}

bool CControl::OnEvent(ControlEvent event, CControl*)
{
    if (event != CTLEV_FOCUSGAINED && event != CTLEV_FOCUSLOST)
        return false;
    Invalidate();
    return true;
}

LResult CControl::OnNotify(NotifyHeader&)
{
    return 0;
}

void CControl::OnAnimationEnd(CAnimation&)
{
    animation_id_ = 0;
}

Gestures CControl::OnPointer(GestureCode code, Point point, Point)
{
    Gestures wanted;
    if (code.phase == GesturePhase::Query) {
        wanted.Set(Gesture::Tap, !HasFlag(CTRLF_NOPOINTER));
        wanted.Set(Gesture::LongPress, HasFlag(CTRLF_LONGPRESS));
        wanted.Set(Gesture::DoubleTap, HasFlag(CTRLF_DOUBLETAP));
    } else if (code.IsRelease(Gesture::Tap)) {
        // Tap and double tap are queued and handled later; a hold is sent, so its handler has
        // finished when this call returns.
        PostCommand({id_, CTLN_TAP});
    } else if (code.IsRelease(Gesture::DoubleTap)) {
        PostCommand({id_, CTLN_DOUBLETAP, ToLParam(point)});
    } else if (code.IsRelease(Gesture::Hold) && window_) {
        SendCommand({id_, CTLN_HOLD, ToLParam(window_->GetHandle())});
    }
    return wanted;
}

LResult CControl::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_TIMER) {
        for (std::size_t i = children_.size(); i-- > 0;) {
            // A handler may remove children, so the index is checked again. If the last of three
            // removes two, index 1 is skipped and index 0 still gets the timer.
            if (i < children_.size() && children_[i]->IsVisible())
                children_[i]->OnMessage(message, wparam, lparam);
        }
        return 0;
    }
    if (message != WM_KEYDOWN)
        return 0;
    // The arrows stop at the first control on the focus path that has children; other keys travel
    // on to the focused child.
    if (!children_.empty() && (wparam == VK_UP || wparam == VK_DOWN))
        return MoveFocus(wparam == VK_DOWN ? 1 : -1);
    return focused_child_ ? focused_child_->OnMessage(message, wparam, lparam) : 0;
}

LResult CControl::MoveFocus(int step)
{
    const int count = static_cast<int>(children_.size());
    const auto takes_focus = [this](int index) {
        return children_[index]->HasFlag(CTRLF_VISIBLE | CTRLF_FOCUSABLE);
    };
    // Starts just outside the list, so that without a focused child Down tries index 0 first and
    // Up tries the last index.
    int current = step > 0 ? -1 : count;
    for (int i = 0; i < count; ++i) {
        if (children_[i].get() == focused_child_ && takes_focus(i))
            current = i;
    }
    // Down on the last child is the one case that answers -1. Up on the first child, or a search
    // that finds no taker, leaves the focus alone and answers 1.
    if (step > 0 && current == count - 1)
        return -1;
    for (int i = current + step; i >= 0 && i < count; i += step) {
        if (takes_focus(i)) {
            children_[i]->SetFocus();
            break;
        }
    }
    return 1;
}

bool CControl::OnCommand(const Command& command)
{
    if (command.id != IDOK && command.id != IDCANCEL)
        return false;
    EndModal(command.id);
    return true;
}

void CControl::PostCommand(const Command& command) const
{
    if (window_)
        window_->PostMessage(WM_COMMAND, command.ToWParam(), command.data);
}

bool CControl::SendCommand(const Command& command) const
{
    return window_ && window_->SendMessage(WM_COMMAND, command.ToWParam(), command.data) != 0;
}

int CControl::SetTimer(int id, int milliseconds)
{
    return window_ ? window_->SetControlTimer(*this, id, milliseconds) : 0;
}

void CControl::KillTimer(int& id)
{
    if (window_)
        window_->KillControlTimer(*this, id);
    id = 0;
}

int CControl::DoModal(CControl* owner, BindingTable bindings, UpdateNow update)
{
    // A dialog may have no window before its first run, so the owner's root supplies it.
    CSkinWindow* const window = owner ? owner->GetRoot().window_ : window_;
    return window ? window->RunDialog(*this, owner, bindings, update) : 0;
}

void CControl::EndModal(int code)
{
    if (!window_ || window_->EndDialog(*this, code))
        return;
    if (parent_)
        parent_->DropFocusedChild();
    // The covered screen comes back before the children are destroyed, and the window is told to
    // forget this control while window_ can still be used.
    if (window_->GetRoot() == this)
        window_->SwitchRoot(parent_, Visible::Yes, UpdateNow::Yes);
    DeleteChildren();
    window_->ForgetControl(*this);
    window_ = nullptr;
    // A child keeps its parent, which still owns it. A root drops the link to the screen it
    // covered.
    if (!is_child_)
        parent_ = nullptr;
}

} // namespace orvane::skin
