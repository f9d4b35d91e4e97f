#pragma once

#include "platform/controls/popup_menu.h"
#include "platform/graphics/device_context.h"

#include <memory>

namespace orvane::shell {

/// The system's caption colour, brightened until its strongest channel is 254.
ColorRef GetCaptionColor();

/// The lParam of `WM_MEASUREITEM` and `WM_DRAWITEM` for a menu item that its owner draws.
struct OwnerDrawMenuItem {
    const void* item_data = nullptr;
    int height = 0;                        ///< The answer to `WM_MEASUREITEM`.
    platform::DeviceContext* dc = nullptr; ///< With `rect`, for `WM_DRAWITEM`.
    Rect rect;
};

/// A menu, and the caption that can head it.
class CMenuObject {
public:
    /// The menu stays the caller's.
    explicit CMenuObject(platform::Menu& menu, int caption_id = 0) : menu_(&menu), caption_id_(caption_id) {}
    explicit CMenuObject(std::unique_ptr<platform::Menu> menu, int caption_id = 0)
        : owned_(std::move(menu)), menu_(owned_.get()), caption_id_(caption_id)
    {
    }
    virtual ~CMenuObject() = default;

    platform::Menu& GetMenu() const { return *menu_; }

    /// Measures or draws the caption, for an item whose data is this object. False for any other message.
    virtual bool OnOwnerDraw(platform::MessageId message, platform::LParam lparam);

private:
    std::unique_ptr<platform::Menu> owned_;
    platform::Menu* menu_;
    int caption_id_;
};

} // namespace orvane::shell
