#pragma once

#include "platform/controls/native_control.h"
#include "platform/controls/popup_menu.h"

namespace orvane::platform {

/// The rows of one level of a popup menu.
struct MenuPanel {
    const Menu& items;
    /// Enough for the items, unless the screen is too small: the rows then share what there is.
    Size size;
    std::optional<std::size_t> highlighted;

    static MenuPanel For(const Menu& items);

    Rect GetRowRect(std::size_t index) const;
    bool CanChoose(std::size_t index) const { return items[index].enabled && !items[index].IsSeparator(); }
};

/// Shows the `MenuPanel` that is its creation parameter. `TrackPopupMenu` deals with the input.
class MenuWindow final : public NativeControl {
public:
    static constexpr std::u16string_view kClass = u"MENU";

    MenuWindow(WindowHandle window, const CreateStruct& create)
        : NativeControl(window), panel_(*static_cast<const MenuPanel*>(create.param))
    {
    }

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    void PaintRow(DeviceContext& dc, std::size_t index) const;

    const MenuPanel& panel_;
};

} // namespace orvane::platform
