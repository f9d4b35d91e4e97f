#pragma once

#include "platform/controls/native_control.h"
#include "platform/system/resources.h"
#include "platform/window/keys.h"

namespace orvane::platform {

/// Our bars have no button for the input panel, so this changes nothing.
inline constexpr std::uint32_t SHCMBF_HIDESIPBUTTON = 0x4;

/// wParam: the key's position.
inline constexpr MessageId TB_DELETEBUTTON = WM_USER + 22;

struct MenuBarInfo {
    WindowHandle parent;
    std::uint32_t flags = 0;
    /// A resource of type "menubar": a line `<command id>=<text>` for each key, from the left.
    ResourceId id = 0;
    ResourceModule module;
};

/// A row of keys along the bottom of the screen, which send the parent `WM_COMMAND`. It goes with the
/// parent's top-level window. None without such a resource or parent.
WindowHandle SHCreateMenuBar(const MenuBarInfo& info);

/// `VK_F1` presses the first key of the dialog's bar, `VK_F2` the second.
void PressSoftKey(WindowHandle dialog, KeyCode key);

/// Its creation parameter is the `MenuBarInfo`.
class MenuBarWindow final : public NativeControl {
public:
    static constexpr std::u16string_view kClass = u"MENUBAR";

    MenuBarWindow(WindowHandle window, const CreateStruct& create)
        : NativeControl(window), commanded_(static_cast<const MenuBarInfo*>(create.param)->parent)
    {
    }

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;

    WindowHandle commanded_;
};

} // namespace orvane::platform
