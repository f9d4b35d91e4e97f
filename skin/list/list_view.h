#pragma once

#include "skin/list/list_geometry.h"
#include "skin/list/list_navigation.h"
#include "skin/list/list_notify.h"
#include "skin/list/list_style.h"
#include "skin/scroll/scroll_view.h"

#include <atomic>
#include <optional>
#include <string>
#include <vector>

namespace orvane::skin {

enum class ColumnFormat : std::uint32_t { Right = 0x1, Center = 0x2, Bottom = 0x10 };
using ColumnFormats = Flags<ColumnFormat>;

struct ListColumn {
    ColumnFormats format;
    int width = 0;
    std::u16string title;
    int order = 0;
};

/// The fields of a column to set; the others stay.
struct ListColumnChange {
    std::optional<ColumnFormats> format;
    std::optional<int> width;
    std::optional<std::u16string> title;
    std::optional<int> order;
};

enum class ItemPart {
    Whole,
    Image,
    Text,
    /// The whole item with the room around it in which an owner may mark the selection.
    Outline,
    CheckBox,
};

/// Window coordinates, as the item is seen now or as it would be with the list not scrolled.
enum class ItemSpace { View, Content };
/// Whether an item that is cut by the list's edge needs scrolling to.
enum class Wholly : bool { No, Yes };
enum class ForceLayout : bool { No, Yes };
enum class ClampRow : bool { No, Yes };

/// A grid of icons or a list of rows that holds no item data: it asks its owner for each cell as it paints,
/// and reports what the user does (see list_notify.h). So a list costs the same whatever its length.
class CListView : public CScrollView {
public:
    static constexpr int kMaxColumns = 5;
    static constexpr std::size_t kMaxFilterLength = 47;
    /// For `SetItemCount`: keep the selection and the first visible row.
    static constexpr int kKeepSelection = -2;

    /// Notifications go to the owner's `OnNotify`; without one, to the window as `WM_NOTIFY`.
    explicit CListView(CControl* owner = nullptr);
    void SetOwner(CControl* owner) { owner_ = owner; }

    using CControl::SetStyle;
    /// The look, from a "grid" element. `GetStyle` remains that of the "listview" element.
    virtual void SetStyle(CListStyle* style);
    CListStyle* GetListStyle() const { return list_style_; }
    /// The style of this list's own "grid" child of that name, or of the first. Null when there is none.
    CListStyle* FindListStyle(std::string_view name = {}) const;
    ListMode GetListMode() const;
    const ListCell& GetCell() const { return cell_; }

    /// Answers the index, or -1 when the table is full. A new list shows column 0 until one is inserted.
    int InsertColumn(int index, const ListColumnChange& column);
    bool SetColumn(int index, const ListColumnChange& column);
    std::span<const ListColumn> GetColumns() const { return columns_; }

    // Any thread may call these. While the list is being laid out, two answers may not agree.

    int GetItemCount() const { return item_count_; }
    int GetItemsPerRow() const { return items_per_row_; }
    int GetFirstVisibleRow() const { return first_visible_row_; }
    /// May lie beyond the last row.
    int GetLastVisibleRow() const { return last_visible_row_; }
    ItemRange GetVisibleItems() const;
    Size GetImageSize() const { return {image_width_, image_height_}; }
    /// `IsVisible` for other threads.
    bool IsShown() const { return shown_; }

    // Items and the selection

    int GetRowCount() const { return row_count_; }
    int GetRowsPerPage() const { return rows_per_page_; }
    /// `select` is an item (one past the end means the first), `kNoItem` or `kKeepSelection`.
    void SetItemCount(int count, int select = kNoItem, ForceLayout force = ForceLayout::No);

    ItemRange GetSelection() const { return selection_; }
    /// `kNoItem` without a selection.
    int GetFirstSelected() const { return selection_.IsEmpty() ? kNoItem : selection_.first; }
    /// A negative `first` clears it. Scrolls to a new `first` and notifies nobody. True when it changed.
    bool SetSelection(int first, int last = kNoItem, Wholly wholly = Wholly::Yes);
    /// Selects one item as the user does, with notifications. False when the owner refuses.
    bool SelectItem(int item, Point point = {});

    bool IsItemChecked(int item);
    /// Answers whether the owner accepted it.
    bool SetItemCheck(int item, bool checked);

    /// What the user has typed. The list only marks it in the texts; the owner does the filtering.
    const std::u16string& GetFilterText() const { return filter_; }
    void SetFilterText(std::u16string_view text, bool appended = false);

    // Places

    /// None for an item outside the visible rows.
    virtual std::optional<Rect> GetItemRect(int item, ItemPart part = ItemPart::Whole,
                                            ItemSpace space = ItemSpace::View) const;
    /// From the top of the content.
    virtual int GetRowTop(int item) const;
    /// `kNoItem` for the empty space.
    int HitTestItem(Point point) const;
    /// `kNoItem` is the first selected. True when it had to scroll.
    bool EnsureVisible(int item, Redraw redraw = Redraw::No, Wholly wholly = Wholly::Yes);
    /// Brings the item's row to the top; `kNoItem` shows the last page.
    void ScrollToItem(int item, Redraw redraw = Redraw::No, ClampRow clamp = ClampRow::Yes);
    /// False when the item is not visible.
    bool RedrawItem(int item, ItemPart part = ItemPart::Whole);
    /// Lays the items out anew, with that item in the top row, or the one that is there now.
    virtual void Reset(Redraw redraw, std::optional<int> top_item = {});

    /// The item on which the last press began.
    int GetPressedItem() const { return pressed_item_; }
    /// Forgets that press.
    void CancelPress();

    void Layout(const Rect& parent_rect) override;
    /// Check boxes coming or going lay the rows out anew: a row's texts make room for its box.
    void SetScrollFlags(ScrollFlags clear, ScrollFlags set, Redraw redraw) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    void SetState(ControlFlags clear, ControlFlags set, Redraw redraw) override;
    bool OnEvent(ControlEvent event, CControl* other) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;
    void OnScrollBarEvent(CScroller& bar, const LetterEntry* letter, ScrollBarEvent event) override;

protected:
    /// Every notification passes here, so that a subclass can answer for itself.
    virtual platform::LResult Notify(platform::NotifyHeader& notification);

    virtual void PaintItems(CCanvas& canvas, const Rect& clip);
    /// Fills what the items leave free.
    virtual void PaintBackground(CCanvas& canvas, const Rect& clip);
    virtual void PaintEmpty(CCanvas& canvas, const Rect& clip);
    /// Comes for all items before the first `DrawItem`, so that one may draw a little beyond its rect.
    virtual void DrawItemBackground(const ListItemInfo& info, const Rect& clip,
                                    std::optional<ListElement> fill);
    /// Asks for each column, with a copy of the record, and draws it.
    virtual void DrawItem(const ListItemInfo& info, const Rect& clip);
    virtual void DrawItemIcon(const ListItemInfo& info, const Rect& rect);
    virtual void DrawItemText(const ListItemInfo& info, const Rect& rect);

    virtual void OnPointerMove(GestureCode code, Point point, Point down);
    virtual void OnChar(char16_t character);
    /// A held key speeds up after `threshold` repeats.
    virtual void MoveFocus(Arrow arrow, int threshold);
    virtual void ComputeVisibleRange(Point position);

    bool OnScrollPhase(Point position, ScrollPhase phase) override;
    /// A vertical value is a row.
    void SetAxisPosition(int value, Axis axis) override;
    int GetMetric(ScrollMetric metric, int direction) const override;

private:
    enum class Interaction { None, Pressed, Held, Scrolling };

    /// Fills in the header and calls `Notify`.
    platform::LResult Send(platform::NotifyHeader& record, ListNotify code);
    platform::LResult SendForItem(ListNotify code, int item, Point point = {}, ListItemStates state = {});
    platform::LResult SendSelectionChange(ListNotify code, int item, Point point);

    void ResolveGeometry();
    void LayOutItems(int top_item);
    int ComputeMaxY() const;
    void ScrollToRow(int row, Redraw redraw);
    ItemRange GetItemsInView() const;
    Rect GetWholeRect(int item) const;
    bool IsOnlySelected(int item) const;
    void RedrawSelectionChange(ItemRange before, ItemRange after);

    std::vector<ListItemInfo> DescribeItems(CCanvas& canvas, const Rect& clip);
    std::optional<ListElement> ChooseItemFill(const ListItemInfo& info) const;
    void PrepareColumn(ListItemInfo& info, int column) const;
    void DrawCheckBox(const ListItemInfo& info, const Rect& clip);
    bool ShowsStripes() const;

    void OnTap(Point point);
    void OnDoubleTap(Point point);
    void NotifyHold(Point point);
    /// True when the key is used up.
    bool OnKeyDown(platform::WParam key);
    bool OnReturn();
    ListPage DescribePage() const;

    CControl* owner_;
    CListStyle* list_style_ = nullptr;
    ListGeometry geometry_ = ListGeometry::Preset();
    ListCell cell_;
    std::vector<ListColumn> columns_;

    std::atomic<int> item_count_ = 0;
    std::atomic<int> items_per_row_ = 1;
    std::atomic<int> first_visible_row_ = 0;
    std::atomic<int> last_visible_row_ = 0;
    std::atomic<int> image_width_ = 0;
    std::atomic<int> image_height_ = 0;
    std::atomic<bool> shown_ = false;
    int row_count_ = 0;
    int rows_per_page_ = 1;
    ItemRange selection_;

    Interaction interaction_ = Interaction::None;
    int pressed_item_ = kNoItem;
    int key_repeats_ = 0;
    bool back_reported_ = false;
    std::u16string filter_;
};

} // namespace orvane::skin
