/*
 * Couples a tree of items to a window that shows them as rows. The queries about items answer
 * straight from the model, while the selection, the scroll position and the current stroke are
 * kept beside it as state of the view. Changes to the tree go through the overridden methods, so
 * that the view can follow the model.
 */
#pragma once

#include "platform/controls/native_control.h"
#include "platform/controls/tree/tree_model.h"
#include "platform/system/clock.h"
#include "platform/window/keys.h"

namespace orvane::platform {

class TreeWindow final : public NativeControl, public TreeView {
public:
    TreeWindow(WindowHandle window, const CreateStruct&) : NativeControl(window) {}

    void SetImageList(const ImageList* images) override;
    TreeItem InsertItem(TreeItem parent, TreeItemData data, TreeInsertion where) override;
    void DeleteItem(TreeItem item) override;
    // The data is returned by value, so changing the copy has no effect on the tree until it is
    // passed to SetItem.
    TreeItemData GetItem(TreeItem item) const override { return model_.Get(item).data; }
    void SetItem(TreeItem item, TreeItemData data) override;
    void SortChildren(TreeItem parent) override;
    TreeItem GetParentItem(TreeItem item) const override { return model_.Get(item).parent; }
    // The list of children is copied, so a caller may insert or delete items while walking it.
    std::vector<TreeItem> GetChildItems(TreeItem parent) const override
    {
        return model_.Get(parent).children;
    }
    bool IsExpanded(TreeItem item) const override { return model_.Get(item).is_expanded; }
    void Expand(TreeItem item, TreeExpansion how) override;
    TreeItem GetSelection() const override { return selection_; }
    // A selection made by the program takes the same path as others, but has no known cause to
    // report.
    void SelectItem(TreeItem item) override { Select(item, TVC_UNKNOWN); }
    void ScrollFullyLeft() override { ScrollTo({0, scroll_.y}); }

private:
    /// The parts of a row, in the coordinates of the whole tree.
    struct RowLayout {
        Rect button;
        Rect icon;
        Rect label;
    };

    struct Stroke {
        Point down;
        Point scroll_at_down;
        Point last;
        Milliseconds last_time = 0;
        bool is_drag = false;
    };

    struct Palette {
        ColorRef background;
        ColorRef text;
        ColorRef dim;
        ColorRef line;
        ColorRef selected;
    };

    // tree_window.cpp
    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    TreeNotify Notify(int code, TreeItem item, TreeCause cause = TVC_UNKNOWN) const;
    bool HasChildren(TreeItem item);
    void Select(TreeItem item, TreeCause cause);
    void ScrollTo(Point position);
    void ScrollToRow(int row);
    void RevealChildren(TreeItem item);

    // tree_input.cpp
    void OnPress(Point at);
    void OnMove(Point to);
    void OnRelease();
    void OnTap(Point at);
    void Glide();
    void StopGliding();
    void OnKey(KeyCode key);
    void Toggle(TreeItem item);

    // tree_painting.cpp
    int GetRowHeight() const;
    int GetContentHeight() const;
    int GetContentWidth() const;
    Font GetFontOf(const TreeItemData& data) const;
    RowLayout LayOutRow(int row) const;
    void Paint();
    Palette AskForColors(DeviceContext& dc) const;
    void PaintRow(DeviceContext& dc, int row, const Palette& palette);

    TreeModel model_;
    // Null until a list is set. The tree has no destructor that deletes it, so it stays the
    // caller's.
    const ImageList* images_ = nullptr;
    TreeItem selection_ = TreeItem::None;
    Point scroll_;
    std::optional<Stroke> stroke_;
    /// Downwards through the rows, in pixels per millisecond.
    double speed_ = 0;
};

} // namespace orvane::platform
