#pragma once

#include "platform/base/flags.h"
#include "platform/base/geometry.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>

namespace orvane::skin {

class CImageStyle;
class CMenuItemList;

enum MenuItemFlag : std::uint32_t {
    MIF_DISABLED = 0x1,
    /// The item gets an empty list of its own, and no command.
    MIF_SUBMENU = 0x2,
    /// For the first item: a title that cannot be chosen.
    MIF_HEADER = 0x4,
    MIF_CHECKED = 0x8,
    /// Returns to the parent list. In the top list it is an ordinary item.
    MIF_BACK = 0x10,
};
using MenuItemFlags = Flags<MenuItemFlag>;

constexpr MenuItemFlags operator|(MenuItemFlag a, MenuItemFlag b)
{
    return {a, b};
}

inline constexpr int kNoMenuIcon = -1;

struct MenuItem {
    static constexpr std::size_t kMaxTextLength = 31;

    std::unique_ptr<CMenuItemList> submenu;
    int id = 0;
    std::u16string text;
    /// From the menu's top-left corner, while the list is shown.
    Rect rect;
    MenuItemFlags flags;
    /// The string id of a caption beside the text, or 0.
    int caption = 0;
    /// A cell of the list's icon strip.
    int icon = kNoMenuIcon;
};

/// One level of a menu. It owns its items, which keep their addresses, and through them the lists below.
class CMenuItemList {
public:
    explicit CMenuItemList(CMenuItemList* parent = nullptr) : parent_(parent) {}
    CMenuItemList(const CMenuItemList&) = delete;
    CMenuItemList& operator=(const CMenuItemList&) = delete;

    MenuItem& AppendItem(int id, std::u16string_view text, MenuItemFlags flags = {}, int icon = kNoMenuIcon,
                         int caption = 0);
    /// With the string of the same id as its text.
    MenuItem& AppendItemById(int id, MenuItemFlags flags = {}, int icon = kNoMenuIcon, int caption = 0);

    int GetCount() const { return static_cast<int>(items_.size()); }
    MenuItem& operator[](int index) { return items_[index]; }
    const MenuItem& operator[](int index) const { return items_[index]; }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    CMenuItemList* GetParent() const { return parent_; }
    /// Without a strip of its own, a list shows the "Icons" of the menu's element, or else the top list's.
    CImageStyle* GetIcons() const { return icons_; }
    void SetIcons(CImageStyle* icons) { icons_ = icons; }

private:
    std::deque<MenuItem> items_;
    CMenuItemList* parent_;
    CImageStyle* icons_ = nullptr;
};

} // namespace orvane::skin
