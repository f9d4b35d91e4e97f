/*
 * Keeps the tree as nodes looked up by handle, and flattens it into a list of visible rows on
 * demand. Changes to the structure or to what is expanded drop that list, and the next GetRows
 * rebuilds it. A reference from GetRows therefore holds only until the next such change. Nothing
 * here repaints or notifies.
 */
#include "platform/controls/tree/tree_model.h"

#include "platform/text/case.h"

#include <algorithm>

namespace orvane::platform {

TreeModel::TreeModel()
{
    // With a node for the top level, inserting, sorting and walking need no special case for it.
    nodes_[TreeItem::None] = {};
}

const TreeModel::Node& TreeModel::Get(TreeItem item) const
{
    // Lets callers read a stale handle without a check.
    static const Node gone;
    const auto found = nodes_.find(item);
    return found != nodes_.end() ? found->second : gone;
}

TreeModel::Node* TreeModel::Find(TreeItem item)
{
    const auto found = nodes_.find(item);
    return found != nodes_.end() ? &found->second : nullptr;
}

bool TreeModel::IsBelow(TreeItem item, TreeItem ancestor) const
{
    const TreeItem parent = Get(item).parent;
    // An item is not below itself, and nothing counts as below `None`.
    return parent != TreeItem::None && (parent == ancestor || IsBelow(parent, ancestor));
}

TreeItem TreeModel::Insert(TreeItem parent, TreeItemData data, TreeInsertion where)
{
    Node* const above = Find(parent);
    if (!above)
        return TreeItem::None;
    // Counts from 1, so no item is ever given the value of `None`.
    const TreeItem item{++last_handle_};
    // Stored before the search below, which reads the new item's text through its handle. Adding
    // to an unordered_map leaves the pointer to the parent's node valid.
    nodes_[item] = {std::move(data), parent};

    std::vector<TreeItem>& siblings = above->children;
    const auto before = [this](TreeItem a, TreeItem b) { return SortsBefore(a, b); };
    // The binary search relies on siblings already in this order; a new item goes after its
    // equals.
    siblings.insert(where == TVI_SORT ? std::ranges::upper_bound(siblings, item, before) : siblings.end(),
                    item);
    rows_.reset();
    return item;
}

void TreeModel::Remove(TreeItem item)
{
    if (item == TreeItem::None || !Find(item))
        return;
    // Relies on the parent still being there, which holds as long as children go first.
    std::erase(Find(Get(item).parent)->children, item);
    nodes_.erase(item);
    rows_.reset();
}

void TreeModel::SetData(TreeItem item, TreeItemData data)
{
    // The rows hold only handles and depths, so new data leaves them valid.
    if (Node* node = Find(item))
        node->data = std::move(data);
}

void TreeModel::SetExpanded(TreeItem item, bool expanded)
{
    if (Node* node = Find(item))
        node->is_expanded = expanded;
    rows_.reset();
}

void TreeModel::Sort(TreeItem parent)
{
    if (Node* node = Find(parent))
        std::ranges::stable_sort(node->children,
                                 [this](TreeItem a, TreeItem b) { return SortsBefore(a, b); });
    rows_.reset();
}

// A home folder has dozens of names that begin with a dot, and they are not what the user is looking for.
bool TreeModel::SortsBefore(TreeItem a, TreeItem b) const
{
    const std::u16string& first = Get(a).data.text;
    const std::u16string& second = Get(b).data.text;
    // When just one name has the dot, the other goes first: "zoo" comes before ".cache".
    if (first.starts_with(u'.') != second.starts_with(u'.'))
        return second.starts_with(u'.');
    return CompareNoCase(first, second) < 0;
}

const std::vector<TreeModel::Row>& TreeModel::GetRows() const
{
    if (!rows_) {
        rows_.emplace();
        AppendRows(TreeItem::None, 0);
    }
    return *rows_;
}

void TreeModel::AppendRows(TreeItem parent, int depth) const
{
    for (const TreeItem item : Get(parent).children) {
        // Parents precede their children: an open A holding B, followed by C, gives A at 0, B at
        // 1, C at 0.
        rows_->push_back({item, depth});
        if (Get(item).is_expanded)
            AppendRows(item, depth + 1);
    }
}

std::optional<int> TreeModel::FindRow(TreeItem item) const
{
    const std::vector<Row>& rows = GetRows();
    const auto row = std::ranges::find(rows, item, &Row::item);
    return row != rows.end() ? std::optional(static_cast<int>(row - rows.begin())) : std::nullopt;
}

} // namespace orvane::platform
