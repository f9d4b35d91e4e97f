#pragma once

#include "platform/base/flags.h"
#include "platform/controls/popup_menu.h"
#include "platform/system/resources.h"
#include "platform/window/messages.h"
#include "skin/window/wnd_object.h"

#include <span>

namespace orvane::shell {

class CMenuObject;

/// The last message of a window, which the layer sends after `WM_DESTROY`: it unbinds the object.
inline constexpr platform::MessageId WM_DETACH = 0x7FFF;

/// What `WM_HELP` becomes.
inline constexpr int CMD_HELP = 57670;

/// What is to become of a menu item. With no flag it stays as it is.
enum class MenuItemChange : std::uint32_t {
    Enable = 0x1,
    Gray = 0x2,
    Check = 0x4,
    Uncheck = 0x8,
    Remove = 0x10000000,
};

/// Where a group of items goes along one axis. "Near" is the left or the top.
enum class Align {
    Keep,
    Near,     ///< The value is the margin to the window's edge.
    Far,      ///< Likewise.
    Center,   ///< In the window.
    NearItem, ///< The value is the id of the item to line up with.
    FarItem,  ///< Likewise.
};

struct GroupRule {
    Align align = Align::Keep;
    int value = 0;
};

enum class HideSipButton { No, Yes };
enum class DoneButton { No, Yes };
enum class WithMenuBar { No, Yes };

/// An object that handles the messages of a native window, for the few screens that are not skinned. The
/// window's user data points to it while it is bound.
class CWndBase : public skin::CWndObject {
public:
    /// A window that is still there goes on without the object.
    ~CWndBase() override;

    /// The procedure of subclassed windows.
    static platform::LResult SubclassProc(platform::WindowHandle window, platform::MessageId message,
                                          platform::WParam wparam, platform::LParam lparam);

    /// Takes over an existing window's messages. When `OnCreate` refuses, the window is destroyed.
    bool SubclassWindow(platform::WindowHandle window);
    virtual bool SubclassDlgItem(int item_id, platform::WindowHandle parent);

    /// Binds the object to a dialog's window, and answers as `OnInitDialog` does.
    bool InitDialog(platform::WindowHandle window);

    virtual platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                         platform::LParam lparam);

    platform::WindowHandle GetDlgItem(int item_id) const { return platform::GetDlgItem(handle_, item_id); }

    /// Replaces the menu bar, unless there can be no new one.
    bool CreateMenuBar(platform::ResourceId menu_id, HideSipButton hide_sip_button);
    void InitDialogFullScreen(DoneButton done_button, WithMenuBar with_menu_bar);

    // These lay out against the window, less a task bar's height at the bottom of the screen. They pass over
    // items that are not there, and answer whether anything changed.

    /// Moves the items together.
    bool MoveGroup(GroupRule horizontal, GroupRule vertical, std::span<const int> item_ids);
    /// Moves one edge of the group to the window's, by `Align::Near` or `Align::Far`. Every item grows as
    /// much.
    bool StretchGroup(GroupRule horizontal, GroupRule vertical, std::span<const int> item_ids);
    bool StretchItem(GroupRule horizontal, GroupRule vertical, int item_id);

protected:
    explicit CWndBase(platform::ResourceModule instance = {}) : instance_(std::move(instance)) {}

    /// The object has lost its window.
    virtual void OnFinalMessage() {}
    /// The answer, when it is handled.
    virtual std::optional<platform::LResult> OnNotify(int /*control_id*/, platform::NotifyHeader&)
    {
        return {};
    }
    virtual platform::LResult OnSettingChange(platform::WParam wparam, platform::LParam lparam);
    /// True means handled.
    virtual bool OnCommand(platform::WParam, platform::LParam) { return false; }
    /// `position` may be changed, to have the answer applied to another item and the menu go on from there.
    virtual Flags<MenuItemChange> QueryMenuItem(int /*command*/, std::size_t& /*position*/, CMenuObject&)
    {
        return {};
    }
    /// Asks `QueryMenuItem` about the first 63 items of the menu and of each submenu.
    virtual void UpdateMenu(platform::Menu& menu);
    virtual void OnSipChange(const Rect& /*visible_desktop*/, std::uint32_t /*sip_flags*/) {}
    virtual void OnCreated(const platform::CreateStruct*) {}
    /// 0 to go on; -1 refuses the window. There is no record for a window that is subclassed.
    virtual platform::LResult OnCreate(const platform::CreateStruct*) { return 0; }
    /// Whether the first control is to get the focus.
    virtual bool OnInitDialog() { return true; }
    virtual void OnDestroy();

    /// Binds the object that `WM_CREATE` or `WM_INITDIALOG` carries, and answers that message; nothing for
    /// another.
    static std::optional<platform::LResult>
    BindOnFirstMessage(platform::WindowHandle window, platform::MessageId message, platform::LParam lparam);
    void Unbind();

    platform::ResourceModule instance_;

private:
    void Bind(platform::WindowHandle window);
    Rect GetLayoutArea() const;
    Rect GetGroupRect(std::span<const int> item_ids) const;
    bool AdjustItems(std::span<const int> item_ids, const Rect& from, const Rect& to);

    platform::WindowProcedure previous_procedure_ = nullptr;
    platform::OwnedWindow menu_bar_;
};

} // namespace orvane::shell
