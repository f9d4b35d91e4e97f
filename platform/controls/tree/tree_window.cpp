/*
 * Ties the tree's model to its window: messages go to the input and painting methods, while the
 * public calls change the model, ask for a repaint and notify the parent. Notifications are sent
 * synchronously, so the parent may call back into the tree in the middle of a method. For that
 * reason state is updated or read again around each Notify. Scrolling passes through ScrollTo,
 * which holds it to the content.
 */
#include "platform/controls/tree/tree_window.h"

#include "platform/window/paint.h"
#include "platform/window/queue.h"

#include <algorithm>

namespace orvane::platform {

TreeView* TreeView::From(WindowHandle window)
{
    return NativeControl::Find<TreeWindow>(window).get();
}

LResult TreeWindow::OnMessage(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        OnPress(PointFrom(lparam));
        return 0;
    case WM_MOUSEMOVE:
        OnMove(PointFrom(lparam));
        return 0;
    case WM_LBUTTONUP:
        OnRelease();
        return 0;
    case WM_TIMER:
        Glide();
        return 0;
    case WM_KEYDOWN:
        OnKey(static_cast<KeyCode>(wparam));
        return 0;
    case WM_SIZE:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        // On a change of size nothing is scrolled here; Paint limits the position before it draws.
        InvalidateRect(GetWindow());
        return 0;
    default:
        return NativeControl::OnMessage(message, wparam, lparam);
    }
}

TreeNotify TreeWindow::Notify(int code, TreeItem item, TreeCause cause) const
{
    const auto id = static_cast<int>(GetWindowLong(GetWindow(), GWL_ID));
    TreeNotify notification{{GetWindow(), id, code}, item, cause};
    SendMessage(GetParent(GetWindow()), WM_NOTIFY, id, ToLParam<NotifyHeader>(&notification));
    // The parent writes its answer into this same struct during the send, so the copy returned
    // carries it.
    return notification;
}

void TreeWindow::SetImageList(const ImageList* images)
{
    images_ = images;
    InvalidateRect(GetWindow());
}

TreeItem TreeWindow::InsertItem(TreeItem parent, TreeItemData data, TreeInsertion where)
{
    InvalidateRect(GetWindow());
    return model_.Insert(parent, std::move(data), where);
}

void TreeWindow::DeleteItem(TreeItem item)
{
    // Looks the children up again each time round, because every call removes one of them.
    while (!model_.Get(item).children.empty())
        DeleteItem(model_.Get(item).children.back());
    if (item == TreeItem::None)
        return;
    // Cleared without TVN_SELCHANGED, and before the notice, so a handler that asks for the
    // selection doesn't get the item that is going.
    if (item == selection_)
        selection_ = TreeItem::None;
    // Sent while the item is still in the model, so the parent can read its data one last time.
    Notify(TVN_DELETEITEM, item);
    model_.Remove(item);
    InvalidateRect(GetWindow());
}

void TreeWindow::SetItem(TreeItem item, TreeItemData data)
{
    model_.SetData(item, std::move(data));
    InvalidateRect(GetWindow());
}

void TreeWindow::SortChildren(TreeItem parent)
{
    model_.Sort(parent);
    InvalidateRect(GetWindow());
}

bool TreeWindow::HasChildren(TreeItem item)
{
    if (!model_.Get(item).children.empty())
        return true;
    if (model_.Get(item).data.children == TreeChildren::Callback) {
        const bool has_children = Notify(TVN_GETDISPINFO, item).has_children;
        // Read after the question, so changes that the handler made to the item are kept. Storing
        // the answer in place of `Callback` means it is asked once.
        TreeItemData data = GetItem(item);
        data.children = has_children ? TreeChildren::Some : TreeChildren::None;
        model_.SetData(item, std::move(data));
    }
    return model_.Get(item).data.children == TreeChildren::Some;
}

void TreeWindow::Expand(TreeItem item, TreeExpansion how)
{
    const bool expand = how == TVE_TOGGLE ? !IsExpanded(item) : how == TVE_EXPAND;
    if (item == TreeItem::None || expand == IsExpanded(item))
        return;
    if (expand)
        Notify(TVN_ITEMEXPANDING, item);
    // If the parent inserted nothing when notified, the item stays closed.
    model_.SetExpanded(item, expand && !model_.Get(item).children.empty());
    InvalidateRect(GetWindow());
    // A selection hidden by the collapse moves up to the item that was closed.
    if (!expand && model_.IsBelow(selection_, item))
        Select(item, TVC_UNKNOWN);
}

void TreeWindow::Select(TreeItem item, TreeCause cause)
{
    // The items above already have children, so they are opened in the model without
    // TVN_ITEMEXPANDING. This must precede FindRow, which finds only visible rows.
    for (TreeItem above = GetParentItem(item); above != TreeItem::None; above = GetParentItem(above))
        model_.SetExpanded(above, true);
    const std::optional<int> row = model_.FindRow(item);
    if (row)
        ScrollToRow(*row);

    // An item that is gone has no row, and so clears the selection.
    const TreeItem chosen = row ? item : TreeItem::None;
    InvalidateRect(GetWindow());
    // Stored before notifying, so the handler sees the new selection; choosing the same item again
    // sends nothing.
    if (std::exchange(selection_, chosen) != chosen)
        Notify(TVN_SELCHANGED, chosen, cause);
}

void TreeWindow::ScrollTo(Point position)
{
    const Size view = GetClientRect(GetWindow()).GetSize();
    // The width takes measuring every label, and matters only away from the left edge.
    const int max_x = position.x > 0 ? std::max(GetContentWidth() - view.width, 0) : 0;
    const Point limited{std::clamp(position.x, 0, max_x),
                        std::clamp(position.y, 0, std::max(GetContentHeight() - view.height, 0))};
    // Paint calls this too, so invalidating without a change would make it repaint without end.
    if (std::exchange(scroll_, limited) != limited)
        InvalidateRect(GetWindow());
}

void TreeWindow::ScrollToRow(int row)
{
    const int top = row * GetRowHeight();
    const int lowest = top + GetRowHeight() - GetClientRect(GetWindow()).Height();
    // Moves no further than needed. For row 10 of height 32 in a window 200 high the bounds are
    // 152 and 320: from 0 it goes to 152, from 400 to 320, and 200 stays.
    ScrollTo({scroll_.x, std::min(std::max(scroll_.y, lowest), top)});
}

/// As many of them as fit with the item itself still in view, and far enough to the right to be read.
void TreeWindow::RevealChildren(TreeItem item)
{
    const std::optional<int> row = model_.FindRow(item);
    if (!row || !IsExpanded(item))
        return;
    // Expand opens only items with children, so there is a last one. The item's own row comes
    // second and wins when both don't fit.
    ScrollToRow(*model_.FindRow(model_.Get(item).children.back()));
    ScrollToRow(*row);
    const int half = GetClientRect(GetWindow()).Width() / 2;
    // The next row is the first child. With a window 300 wide and its label at 200, x becomes at
    // least 50; it never moves back left.
    ScrollTo({std::max(scroll_.x, LayOutRow(*row + 1).label.left - half), scroll_.y});
}

} // namespace orvane::platform
