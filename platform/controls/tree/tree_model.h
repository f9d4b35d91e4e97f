#pragma once

#include "platform/controls/tree/tree_view.h"

#include <unordered_map>

namespace orvane::platform {

/// The items of a tree view, and the rows that they make.
class TreeModel {
public:
    struct Node {
        TreeItemData data;
        TreeItem parent = TreeItem::None;
        std::vector<TreeItem> children;
        bool is_expanded = false;
    };

    struct Row {
        TreeItem item;
        int depth;
    };

    TreeModel();

    /// An empty node for an item that is gone.
    const Node& Get(TreeItem item) const;
    bool IsBelow(TreeItem item, TreeItem ancestor) const;

    /// `None` when the parent is gone.
    TreeItem Insert(TreeItem parent, TreeItemData data, TreeInsertion where);
    /// The item must have no children left.
    void Remove(TreeItem item);
    void SetData(TreeItem item, TreeItemData data);
    void SetExpanded(TreeItem item, bool expanded);
    void Sort(TreeItem parent);

    /// The items that no collapsed one hides, from the top.
    const std::vector<Row>& GetRows() const;
    std::optional<int> FindRow(TreeItem item) const;

private:
    Node* Find(TreeItem item);
    bool SortsBefore(TreeItem a, TreeItem b) const;
    void AppendRows(TreeItem parent, int depth) const;

    /// The node of `None` holds the top-level items.
    std::unordered_map<TreeItem, Node> nodes_;
    std::uintptr_t last_handle_ = 0;
    mutable std::optional<std::vector<Row>> rows_;
};

} // namespace orvane::platform
