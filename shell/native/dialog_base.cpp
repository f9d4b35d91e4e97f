#include "shell/native/dialog_base.h"

#include "foundation/device/screen_utils.h"
#include "platform/controls/edit.h"
#include "platform/controls/static_text.h"
#include "platform/dialogs/dialog.h"
#include "platform/window/metrics.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "shell/native/window_utils.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr int CBN_SETFOCUS = 3;
constexpr ColorRef kTitleColor = Rgb(0, 0, 156);

// In border units.
constexpr int kTitleLeft = 8;
constexpr int kTitleTop = 5;
constexpr int kSeparatorDistance = 7;

Rect GetSeparatorRect(int top)
{
    return Rect::At({0, top}, {GetScreenSize().width, BorderUnits()});
}

void StretchSeparator(WindowHandle line)
{
    MoveWindow(line, GetSeparatorRect(ScreenToClient(GetParent(line), GetWindowRect(line).TopLeft()).y));
    SendMessage(line, STM_SETIMAGE);
}

} // namespace

CDialogBase::CDialogBase(ResourceId template_id, WindowHandle parent, ResourceModule instance)
    : CWndBase(std::move(instance)), template_id_(template_id), parent_(parent)
{
}

LResult CDialogBase::DialogProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (const auto answer = BindOnFirstMessage(window, message, lparam))
        return *answer;
    auto* const self = static_cast<CWndBase*>(GetWindowUserData(window));
    return self ? self->WindowProc(message, wparam, lparam) : 0;
}

int CDialogBase::DoModal()
{
    is_modeless_ = false;
    client_size_ = {-1, -1};
    const auto items = LoadDialogTemplate(instance_, template_id_);
    return items ? DialogBoxIndirectParam(*items, parent_, DialogProc, ToLParam<CWndBase>(this))
                 : kDialogFailed;
}

bool CDialogBase::EndDialog(int code)
{
    if (!is_modeless_)
        return platform::EndDialog(handle_, code);
    modeless_end_code_ = code;
    return DestroyWindow(handle_);
}

LResult CDialogBase::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_NOTIFY: {
        const WindowHandle window = handle_;
        const auto answer = OnNotify(static_cast<int>(wparam), *PointerFrom<NotifyHeader>(lparam));
        SetDialogResult(window, answer.value_or(0));
        return answer.has_value();
    }
    case WM_COMMAND:
        if (lparam != 0)
            FollowEditableFocus(WindowFrom(lparam), HighWord(wparam));
        return OnCommand(wparam, lparam);
    case WM_CTLCOLORSTATIC:
        return AnswerColorRequest(*PointerFrom<DeviceContext>(wparam), WindowFrom(lparam));
    case WM_DETACH:
        Unbind();
        return CWndBase::WindowProc(message, wparam, lparam);
    case WM_GETPAGETITLE:
        SetDialogResult(handle_, 0);
        return 1;
    case WM_SIZE:
        if (wparam != SIZE_MINIMIZED)
            NoteClientSize();
        return 0;
    case WM_CLOSE:
        EndDialog(IDCANCEL);
        return 0;
    case WM_SETTINGCHANGE:
        if (wparam == SETTINGCHANGE_RESET)
            NoteClientSize();
        [[fallthrough]];
    case WM_INITMENUPOPUP:
    case WM_HELP:
    case WM_DESTROY:
        return CWndBase::WindowProc(message, wparam, lparam);
    default:
        return 0;
    }
}

void CDialogBase::FollowEditableFocus(WindowHandle control, int notification)
{
    if ((notification == CBN_SETFOCUS && IsEditableCombo(control)) ||
        (notification == EN_SETFOCUS && IsEditableEdit(control))) {
        editable_focus_ = control;
        foundation::ShowSip(handle_, true);
    } else if (editable_focus_ && editable_focus_ != control) {
        editable_focus_ = IsEditableCombo(control) || IsEditableEdit(control) ? control : WindowHandle{};
        if (!editable_focus_)
            foundation::ShowSip(handle_, false);
    }
}

LResult CDialogBase::AnswerColorRequest(DeviceContext& dc, WindowHandle control) const
{
    if (control == title_) {
        dc.SetTextColor(kTitleColor);
        return ToLResult(CreateSolidBrush(GetSysColor(COLOR_STATIC)));
    }
    const auto id = static_cast<int>(GetWindowLong(control, GWL_ID));
    const bool is_line = control == separator_ || (id >= IDC_FIRST_SEPARATOR && id <= IDC_LAST_SEPARATOR);
    return is_line ? ToLResult(CreateSolidBrush(GetSysColor(COLOR_WINDOWFRAME))) : 0;
}

void CDialogBase::NoteClientSize()
{
    const Size size = GetClientRect(handle_).GetSize();
    if (std::exchange(client_size_, size) != size)
        OnSize();
}

bool CDialogBase::SetTitleFont(int item_id)
{
    const WindowHandle item = GetDlgItem(item_id);
    SetWindowFont(item, CreateDerivedFont(skin::Bold::Yes, 0, skin::ClearType::No));
    return static_cast<bool>(item);
}

bool CDialogBase::SetTitleItem(int item_id, WithSeparator with_separator)
{
    if (!SetTitleFont(item_id))
        return false;
    title_ = GetDlgItem(item_id);
    const Size size = GetClientRect(title_).GetSize();
    MoveWindow(title_, Rect::At({BorderUnits(kTitleLeft), BorderUnits(kTitleTop)}, size));
    if (with_separator == WithSeparator::Yes) {
        DestroyWindow(separator_);
        separator_ = CreateWindowEx({.class_name = kStaticClass,
                                     .style = WS_CHILD | WS_VISIBLE,
                                     .rect = GetSeparatorRect(BorderUnits(kSeparatorDistance) + size.height),
                                     .parent = handle_});
    }
    return true;
}

bool CDialogBase::OnCommand(WParam wparam, LParam /*lparam*/)
{
    const int id = LowWord(wparam) == CMD_DIALOG_OK ? IDOK : LowWord(wparam);
    if (id == IDOK || id == IDCANCEL || id == IDCLOSE)
        EndDialog(id);
    else if (id == CMD_HELP)
        ShowHelp();
    return false;
}

bool CDialogBase::OnInitDialog()
{
    SetTitleItem(IDC_DIALOG_TITLE, WithSeparator::Yes);
    return true;
}

void CDialogBase::OnDestroy()
{
    foundation::ShowSip(handle_, false);
}

void CDialogBase::OnFinalMessage()
{
    if (is_modeless_)
        delete this;
}

void CDialogBase::OnSize()
{
    StretchSeparator(separator_);
    for (int id = IDC_FIRST_SEPARATOR; id <= IDC_LAST_SEPARATOR && GetDlgItem(id); ++id)
        StretchSeparator(GetDlgItem(id));
}

} // namespace orvane::shell
