#pragma once

#include "platform/controls/native_control.h"
#include "platform/controls/row_scroller.h"
#include "platform/graphics/image_list.h"

namespace orvane::platform {

inline constexpr std::u16string_view kListViewClass = u"LISTVIEW";

/// The `WM_NOTIFY` that asks the parent what a row shows, whenever that is needed. lParam: a
/// `ListViewDispInfo`.
inline constexpr int LVN_GETDISPINFO = -177;

struct ListViewDispInfo {
    NotifyHeader header;
    int row = 0;
    LParam data = 0;

    // For the parent to fill in.
    std::u16string text;
    int image = -1;
};

/// A list of one column, as wide as the control, with one selected row at most. A row holds only a word of
/// the parent's. Reach it with `NativeControl::Find<ListViewWindow>(window)`.
class ListViewWindow final : public NativeControl {
public:
    ListViewWindow(WindowHandle window, const CreateStruct&) : NativeControl(window) {}

    /// The heading above the rows.
    void SetColumnText(std::u16string_view text);
    void SetImageList(ImageList images);

    /// Answers the new row, which is the last.
    int AppendItem(LParam data);
    void DeleteItem(int row);
    int GetItemCount() const { return static_cast<int>(rows_.size()); }

    /// 0, and no text, for a row that is not there.
    LParam GetItemData(int row) const;
    std::u16string GetItemText(int row) const { return AskParent(row).text; }

    std::optional<int> GetSelection() const { return selection_; }
    /// Scrolls the row into view too.
    void Select(int row);

    /// Shows what the parent answers now.
    void Update();

private:
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    bool HasRow(int row) const { return row >= 0 && row < GetItemCount(); }
    ListViewDispInfo AskParent(int row) const;
    Rect GetRowArea() const;
    void Paint() const;
    void PaintRow(DeviceContext& dc, int row) const;

    std::u16string heading_;
    std::optional<ImageList> images_;
    std::vector<LParam> rows_;
    std::optional<int> selection_;
    RowScroller scroller_;
};

} // namespace orvane::platform
