#include "skin/controls/edit_control.h"

#include "platform/controls/edit.h"
#include "platform/window/gesture.h"
#include "platform/window/input_panel.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "skin/controls/edit_menu.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

/// Always as long, so that it does not give the password's length away.
constexpr std::u16string_view kPasswordMask = u"********";
constexpr int kPaddingUnits = 2;

WindowStyle NativeStyleOf(ControlFlags flags)
{
    constexpr std::pair<ControlFlag, WindowStyle> kStyles[] = {
        {EDITF_PASSWORD, ES_PASSWORD},       {EDITF_MULTILINE, ES_MULTILINE},
        {EDITF_NUMBER, ES_NUMBER},           {EDITF_AUTOVSCROLL, ES_AUTOVSCROLL},
        {EDITF_AUTOHSCROLL, ES_AUTOHSCROLL}, {EDITF_WANTRETURN, ES_WANTRETURN},
    };
    WindowStyle style = WS_CHILD | ES_NOHIDESEL;
    for (const auto& [flag, bit] : kStyles) {
        if (flags.Has(flag))
            style |= bit;
    }
    return style;
}

/// The native windows of the edit controls that exist. Other edit windows have user data of their own.
std::vector<WindowHandle> native_windows;

CEditCtrl* OwnerOf(WindowHandle window)
{
    const bool is_ours = std::ranges::find(native_windows, window) != native_windows.end();
    return is_ours ? static_cast<CEditCtrl*>(GetWindowUserData(window)) : nullptr;
}

} // namespace

void CEditStyle::CopyFrom(const CSkinStyle& source)
{
    CTextStyle::CopyFrom(source);
    const auto& edit = static_cast<const CEditStyle&>(source);
    background_ = edit.background_;
    border_ = edit.border_;
}

bool CEditStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (name == "bkgnd")
        background_ = ParseColor(value);
    else if (name == "border")
        border_ = ParseColor(value);
    else
        return CTextStyle::SetAttribute(name, value);
    return true;
}

void CEditStyle::DrawEdit(CCanvas& canvas, Rect rect, std::u16string_view text, ControlFlags state) const
{
    if (background_)
        canvas.FillAlpha(rect, *background_);
    if (border_) {
        canvas.DrawFrame(rect, *border_);
        rect = rect.Inflated(-1, -1);
    }
    const int padding = BorderUnits(kPaddingUnits);
    DrawText(canvas, rect.Inflated(-padding, -padding), text, state, nullptr,
             state.Has(EDITF_MULTILINE) ? DT_WORDBREAK : DT_SINGLELINE);
}

CEditCtrl::CEditCtrl(const Rect& rect, int id, std::u16string_view text) : CControl(rect, id), text_(text)
{
    flags_ = {};
}

CEditCtrl::~CEditCtrl()
{
    if (IsOpen()) {
        Close();
        SipShowIM(SIPF_OFF);
    }
    std::erase(native_windows, native_.get());
}

const std::u16string& CEditCtrl::GetText()
{
    if (IsOpen())
        text_ = GetWindowText(native_.get());
    return text_;
}

void CEditCtrl::SetText(std::u16string_view text)
{
    text_ = text;
    Invalidate();
    if (native_) {
        SetWindowText(native_.get(), std::u16string(text_));
        SendMessage(native_.get(), EM_SETSEL, 0, -1);
    }
}

void CEditCtrl::Paint(CCanvas& canvas, const Rect& clip)
{
    if (const auto* style = GetStyleAs<CEditStyle>()) {
        const std::u16string_view text = GetText();
        style->DrawEdit(canvas, rect_, HasFlag(EDITF_PASSWORD) && !text.empty() ? kPasswordMask : text,
                        flags_);
    }
    PaintChildren(canvas, clip);
}

void CEditCtrl::Layout(const Rect& parent_rect)
{
    CControl::Layout(parent_rect);
    if (native_)
        SetWindowPos(native_.get(), GetNativeRect(), SWP_NOZORDER);
}

bool CEditCtrl::OnEvent(ControlEvent event, CControl* other)
{
    const bool is_focused = GetParent() && GetParent()->GetFocusedChild() == this;
    if (event == CTLEV_FOCUSGAINED || (event == CTLEV_SHOWN && is_focused)) {
        Open();
    } else if (event == CTLEV_FOCUSLOST || event == CTLEV_HIDDEN) {
        const bool was_open = IsOpen();
        Close();
        if (was_open && !dynamic_cast<CEditCtrl*>(other))
            SipShowIM(SIPF_OFF);
        Invalidate();
    }
    return true;
}

void CEditCtrl::SetState(ControlFlags clear, ControlFlags set, Redraw redraw)
{
    // A disabled control is not told when it loses the focus, and must not stay open for typing.
    if (set.Has(CTRLF_DISABLED) && !clear.Has(CTRLF_DISABLED) && IsOpen())
        OnEvent(CTLEV_HIDDEN, nullptr);
    CControl::SetState(clear, set, redraw);
}

bool CEditCtrl::IsOpen() const
{
    return native_ && IsWindowVisible(native_.get());
}

Rect CEditCtrl::GetNativeRect() const
{
    const int inset = BorderUnits(kPaddingUnits) + 1;
    return rect_.Inflated(-inset, -inset);
}

bool CEditCtrl::CreateNativeWindow()
{
    if (!GetWindow())
        return false;
    native_ = OwnedWindow(CreateWindowEx({.class_name = kEditClass,
                                          .style = NativeStyleOf(flags_),
                                          .rect = GetNativeRect(),
                                          .parent = GetWindow()->GetHandle(),
                                          .id = GetId()}));
    const WindowHandle native = native_.get();
    if (!native)
        return false;
    if (const auto* style = GetStyleAs<CEditStyle>())
        SetWindowFont(native, style->GetFont().GetFont());
    SetWindowText(native, text_);
    SendMessage(native, EM_LIMITTEXT, kMaxTypedLength);

    native_windows.push_back(native);
    SetWindowUserData(native, this);
    native_procedure_ = SetWindowProc(native, &NativeProc);
    return true;
}

void CEditCtrl::Open()
{
    // A native window would show through whatever covers this control's screen; it opens when that is shown.
    if (!IsEnabled() || !GetRoot().IsVisible() || (!native_ && !CreateNativeWindow()))
        return;
    ShowWindow(native_.get(), SW_SHOW);
    if (GetFocus() != native_.get())
        platform::SetFocus(native_.get());
    SipShowIM(SIPF_ON);
}

void CEditCtrl::Close()
{
    if (!IsOpen())
        return;
    GetText();
    if (GetFocus() == native_.get())
        platform::SetFocus(platform::GetParent(native_.get()));
    ShowWindow(native_.get(), SW_HIDE);
}

LResult CEditCtrl::NativeProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    CEditCtrl* const self = OwnerOf(window);
    if (!self)
        return DefWindowProc(window, message, wparam, lparam);

    const WindowProcedure procedure = self->native_procedure_;
    if (message == WM_SETFOCUS) {
        SetCapture(window);
    } else if (message == WM_KILLFOCUS) {
        ReleaseCapture();
        if (self->HasFlag(CTRLF_OVERLAY))
            SetCapture(platform::GetParent(window));
    } else if (message == WM_LBUTTONDOWN && SHRecognizeGesture(window, PointFrom(lparam)) == GN_CONTEXTMENU) {
        RunEditMenu(window, PointFrom(lparam));
        return 0;
    }
    return CallWindowProc(procedure, window, message, wparam, lparam);
}

LResult CEditCtrl::AnswerColorRequest(WParam wparam, LParam lparam)
{
    const CEditCtrl* const self = OwnerOf(WindowFrom(lparam));
    const CEditStyle* const style = self ? self->GetStyleAs<CEditStyle>() : nullptr;
    if (!style || !style->GetBrush().color)
        return 0;
    DeviceContext& dc = *PointerFrom<DeviceContext>(static_cast<LParam>(wparam));
    dc.SetBkColor(*style->GetBrush().color);
    if (const auto color = style->GetFont().GetColor())
        dc.SetTextColor(*color);
    return ToLResult(style->GetBrush());
}

} // namespace orvane::skin
