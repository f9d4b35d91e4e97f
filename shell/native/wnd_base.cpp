/*
 * Routes a native window's messages to the virtual methods of the object that its user data points
 * to. An object gets its window from `WM_CREATE`, from `WM_INITDIALOG` or by subclassing, and each
 * way goes through `Bind`. From then on `SubclassProc` finds the object and hands the message to
 * `WindowProc`, which calls a handler, the procedure that was there before, or both. On
 * `WM_DESTROY` the object sends its window `WM_DETACH`, which unbinds it and then calls
 * `OnFinalMessage`.
 */
#include "shell/native/wnd_base.h"

#include "foundation/device/screen_utils.h"
#include "foundation/settings/language.h"
#include "platform/dialogs/dialog.h"
#include "platform/dialogs/menu_bar.h"
#include "platform/window/input_panel.h"
#include "platform/window/queue.h"
#include "shell/native/menu_object.h"
#include "shell/native/window_utils.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr LResult kRefuseWindow = -1;
constexpr std::size_t kMostMenuItems = 63;
constexpr WindowStyle WS_NONAVDONEBUTTON = 0x00010000;

void ApplyState(MenuItem& item, Flags<MenuItemChange> change)
{
    // An item keeps its state unless a flag of the pair is there. With both, `Enable` wins over
    // `Gray`, and below `Check` wins over `Uncheck`.
    if (change.HasAny({MenuItemChange::Enable, MenuItemChange::Gray}))
        item.enabled = change.Has(MenuItemChange::Enable);
    if (change.HasAny({MenuItemChange::Check, MenuItemChange::Uncheck}))
        item.checked = change.Has(MenuItemChange::Check);
}

} // namespace

CWndBase::~CWndBase()
{
    Unbind();
}

void CWndBase::Bind(WindowHandle window)
{
    handle_ = window;
    SetWindowUserData(window, this);
}

void CWndBase::Unbind()
{
    if (!handle_)
        return;
    // Only a subclassed window has a procedure to get back. The exchanges empty both members, so a
    // second call, as from the destructor after `WM_DETACH`, finds no handle and does nothing.
    if (previous_procedure_)
        SetWindowProc(handle_, std::exchange(previous_procedure_, nullptr));
    SetWindowUserData(std::exchange(handle_, {}), nullptr);
}

bool CWndBase::InitDialog(WindowHandle window)
{
    Bind(window);
    return OnInitDialog();
}

std::optional<LResult> CWndBase::BindOnFirstMessage(WindowHandle window, MessageId message, LParam lparam)
{
    if (message == WM_INITDIALOG) {
        const bool wants_focus = PointerFrom<CWndBase>(lparam)->InitDialog(window);
        // The message carries no panel record, and `OnSettingChange` needs none: it asks the
        // system for the panel's state itself.
        SendMessage(window, WM_SETTINGCHANGE, SPI_SETSIPINFO);
        return wants_focus;
    }
    if (message != WM_CREATE)
        return {};
    const auto* const create = PointerFrom<const CreateStruct>(lparam);
    auto* const self = static_cast<CWndBase*>(create->param);
    self->Bind(window);
    const LResult answer = self->OnCreate(create);
    // `OnCreated` runs only after the answer 0, whereas `SubclassWindow` goes on after anything
    // but -1 and does not call it.
    if (answer == 0)
        self->OnCreated(create);
    return answer;
}

LResult CWndBase::SubclassProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (const auto answer = BindOnFirstMessage(window, message, lparam))
        return *answer;
    auto* const self = static_cast<CWndBase*>(GetWindowUserData(window));
    // No object is bound between the change of procedure and `Bind`, nor after the detach.
    if (!self)
        return DefWindowProc(window, message, wparam, lparam);
    // Unbinding comes first, so `handle_` is already empty when `OnFinalMessage` runs.
    if (message == WM_DETACH)
        self->Unbind();
    return self->WindowProc(message, wparam, lparam);
}

bool CWndBase::SubclassWindow(WindowHandle window)
{
    if (!IsWindow(window))
        return false;
    if (!handle_)
        instance_ = foundation::GetLanguageModule();
    // An object that already has a window must give that one its procedure back first, since the
    // next line overwrites the only copy of it.
    Unbind();
    previous_procedure_ = SetWindowProc(window, SubclassProc);
    Bind(window);
    if (OnCreate(nullptr) != kRefuseWindow)
        return true;
    // This sends `WM_DESTROY` through `SubclassProc`, so the object is already detached when the
    // call returns.
    DestroyWindow(window);
    return false;
}

bool CWndBase::SubclassDlgItem(int item_id, WindowHandle parent)
{
    return SubclassWindow(platform::GetDlgItem(parent, item_id));
}

LResult CWndBase::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_NOTIFY:
        if (const auto answer = OnNotify(static_cast<int>(wparam), *PointerFrom<NotifyHeader>(lparam)))
            return *answer;
        break;
    case WM_DESTROY:
        OnDestroy();
        // The old procedure has to see the message before the detach, which clears
        // `previous_procedure_`. No member is read after the send.
        CallWindowProc(previous_procedure_, handle_, message, wparam, lparam);
        SendMessage(handle_, WM_DETACH);
        return 0;
    case WM_SETTINGCHANGE:
        return OnSettingChange(wparam, lparam);
    case WM_HELP:
        SendMessage(handle_, WM_COMMAND, CMD_HELP);
        return 1;
    case WM_COMMAND:
        if (OnCommand(wparam, lparam))
            return 1;
        break;
    case WM_INITMENUPOPUP:
        UpdateMenu(*PointerFrom<Menu>(wparam));
        return 0;
    case WM_DETACH:
        OnFinalMessage();
        return 0;
    default:
        break;
    }
    return CallWindowProc(previous_procedure_, handle_, message, wparam, lparam);
}

LResult CWndBase::OnSettingChange(WParam wparam, LParam /*lparam*/)
{
    if (wparam == SPI_SETSIPINFO) {
        const SipInfo panel = SHSipInfo();
        OnSipChange(panel.visible_desktop, panel.flags);
    }
    return 1;
}

void CWndBase::UpdateMenu(Menu& menu)
{
    CMenuObject object(menu);
    // The position moves on only past an item that is kept. With items A, B and C, removing B at 1
    // puts C there, and the next round asks about C.
    for (std::size_t position = 0; position < std::min(menu.size(), kMostMenuItems);) {
        Flags<MenuItemChange> change;
        if (!menu[position].submenu.empty())
            UpdateMenu(menu[position].submenu);
        else if (!menu[position].IsSeparator())
            change = QueryMenuItem(menu[position].id, position, object);

        // The query may have moved the position past the end, where there is no item to change.
        if (position >= menu.size())
            return;
        if (change.Has(MenuItemChange::Remove))
            menu.erase(menu.begin() + static_cast<std::ptrdiff_t>(position));
        else
            ApplyState(menu[position++], change);
    }
}

void CWndBase::OnDestroy()
{
    menu_bar_ = {};
    // Only a window that is not a child puts the input panel away; the end of a child leaves it as
    // it is.
    if (!(GetWindowLong(handle_, GWL_STYLE) & WS_CHILD))
        foundation::ShowSip(handle_, false);
}

bool CWndBase::CreateMenuBar(ResourceId menu_id, HideSipButton hide_sip_button)
{
    const WindowHandle bar = CreatePocketMenuBar(
        menu_id, handle_, hide_sip_button == HideSipButton::Yes ? SHCMBF_HIDESIPBUTTON : 0);
    if (bar)
        menu_bar_ = OwnedWindow(bar);
    return static_cast<bool>(bar);
}

void CWndBase::InitDialogFullScreen(DoneButton done_button, WithMenuBar with_menu_bar)
{
    const std::uint32_t size = with_menu_bar == WithMenuBar::Yes ? SHIDIF_SIZEDLG : SHIDIF_SIZEDLGFULLSCREEN;
    SHInitDialog(handle_, size | (done_button == DoneButton::Yes ? SHIDIF_DONEBUTTON : 0));
    if (done_button == DoneButton::No)
        ChangeStyle(GWL_STYLE, 0, WS_NONAVDONEBUTTON);
}

} // namespace orvane::shell
