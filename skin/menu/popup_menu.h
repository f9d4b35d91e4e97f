#pragma once

#include "platform/window/keys.h"
#include "skin/control/control.h"
#include "skin/menu/menu_items.h"

#include <optional>

namespace orvane::skin {

class CMenuStyle;

enum class OpenUpward : bool { No, Yes };

/// A menu that is filled, tracked once and destroyed. A sub-menu takes the place of its parent.
///
///     CPopupMenu menu;
///     CMenuItemList& sort = *menu.GetItems().AppendItemById(CMD_SORT, MIF_SUBMENU).submenu;
///     sort.AppendItemById(CMD_BY_NAME, MIF_CHECKED);
///     sort.AppendItemById(IDS_BACK, MIF_BACK);
///     const int command = menu.Track(this);
class CPopupMenu : public CControl {
public:
    static constexpr int kNoRow = -1;

    /// Without a style it takes the skin's default "menu".
    explicit CPopupMenu(CControlStyle* style = nullptr);

    CMenuItemList& GetItems() { return root_list_; }

    /// Shows the menu over the owner's screen, or over the active view, and answers the command chosen: 0
    /// when it is cancelled or cannot be shown. Without a point, or at (0, 0), it is centred.
    int Track(CControl* owner, std::optional<Point> at = {}, OpenUpward upward = OpenUpward::No,
              UpdateNow update = UpdateNow::No);

    // Of the list that is shown.
    const CMenuItemList& GetCurrentList() const { return *list_; }
    int GetSelection() const { return selection_; }
    std::optional<Rect> GetItemRect(int index) const;
    /// `kNoRow` for a header too.
    int HitTestItem(Point point) const;

    void OnCreate(CControl* parent) override;
    void Layout(const Rect& parent_rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;

private:
    struct RowHeights {
        int first = 0;
        int other = 0;

        int TopOf(int row) const { return row == 0 ? 0 : first + (row - 1) * other; }
    };

    const CMenuStyle& GetMenuStyle() const;
    bool HasHeaderRow() const;
    int CountRows() const;

    void ChooseIcons();
    int MeasureTextHeight(int menu_width) const;
    RowHeights MeasureRows(int menu_width) const;
    Rect Place(Rect rect) const;

    void ShowList(CMenuItemList& list);
    void Select(int index);
    void ChooseItem(int index);
    void OnKey(platform::KeyCode key);

    void PaintPlain(CCanvas& canvas, const Rect& clip);
    void PaintPlainBorder(CCanvas& canvas, const Rect& inner);
    void PaintPlainItem(CCanvas& canvas, int index, const Rect& rect);
    void PaintPlainLines(CCanvas& canvas, const Rect& inner);
    void PaintBoxItem(CCanvas& canvas, int index, const Rect& rect, const Rect& clip);
    void DrawIcon(CCanvas& canvas, const MenuItem& item, const Rect& rect, const CControlStyle& fills,
                  std::string_view fill_name);

    CMenuItemList root_list_;
    CMenuItemList* list_ = &root_list_;
    std::optional<Point> requested_position_;
    OpenUpward upward_ = OpenUpward::No;
    /// Null when the list shows no icons.
    CImageStyle* icons_ = nullptr;
    Size icon_size_;
    CControl* check_ = nullptr;
    int selection_ = kNoRow;
    bool key_went_down_ = false;
};

} // namespace orvane::skin
