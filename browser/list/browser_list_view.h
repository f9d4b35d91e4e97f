#pragma once

#include "catalog/items/item_list.h"
#include "catalog/sources/browse_mode.h"
#include "skin/list/item_loader.h"
#include "skin/list/list_view.h"

namespace orvane::browser {

/// The two grids of the skin's list view.
enum class ViewLook { Icons, Details };

/// Shows the browser's entries with their thumbnails. It answers for their texts and check marks itself, and
/// leaves taps, holds and scrolls to its owner.
class CBrowserListView : public skin::CListView {
public:
    /// The list and the loader must outlive it.
    CBrowserListView(skin::CControl* owner, const catalog::CItemList& items, const skin::CItemLoader& loader);

    /// None before the first.
    std::optional<catalog::BrowseMode> GetMode() const { return mode_; }
    /// Takes the list's count and, when the mode is another one, that mode's look.
    void SetMode(catalog::BrowseMode mode);

    ViewLook GetViewLook() const;
    /// False when the skin lacks that grid.
    bool SetViewLook(ViewLook look);

    /// A list that is being filled is in no order yet, and so has no letters.
    void SetFilling(bool filling) { is_filling_ = filling; }
    void RedrawChangedThumbnails();

    std::optional<Rect> GetItemRect(int item, skin::ItemPart part = skin::ItemPart::Whole,
                                    skin::ItemSpace space = skin::ItemSpace::View) const override;
    std::size_t GetLetters(skin::CScroller& bar, std::span<skin::LetterEntry> entries) override;
    void Paint(skin::CCanvas& canvas, const Rect& clip) override;

private:
    static constexpr int kNameColumn = 0;
    static constexpr int kInfoColumn = 1;

    platform::LResult Notify(platform::NotifyHeader& notification) override;
    /// The browser does not filter, so typing must not mark the names as if they matched.
    void OnChar(char16_t /*character*/) override {}
    void FillDispInfo(skin::ListItemInfo& info) const;
    void ReportJump();

    // browser_list_paint.cpp
    void DrawItem(const skin::ListItemInfo& info, const Rect& clip) override;
    void DrawItemIcon(const skin::ListItemInfo& info, const Rect& rect) override;
    void DrawItemText(const skin::ListItemInfo& info, const Rect& rect) override;
    void DrawMissingThumbnail(skin::CCanvas& canvas, int index, const Rect& rect) const;

    template <typename Style>
    Style* FindLookPart(std::string_view name, skin::SkinElementType type) const
    {
        return GetListStyle() ? GetListStyle()->FindChildStyle<Style>(name, type) : nullptr;
    }

    const catalog::CItemList& items_;
    const skin::CItemLoader& loader_;
    std::optional<catalog::BrowseMode> mode_;
    bool is_filling_ = false;
    skin::ItemRange painted_range_;
};

} // namespace orvane::browser
