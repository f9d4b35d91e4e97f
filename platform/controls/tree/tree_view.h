#pragma once

#include "platform/window/messages.h"
#include "platform/window/window.h"

// The "SysTreeView32" window class. It scrolls under the stylus and follows the arrow keys, asks its parent
// for colours with `WM_CTLCOLORSTATIC`, and reports to it with `WM_NOTIFY`.

namespace orvane::platform {

class ImageList;

inline constexpr std::u16string_view kTreeViewClass = u"SysTreeView32";

inline constexpr WindowStyle TVS_HASBUTTONS = 0x1;
inline constexpr WindowStyle TVS_HASLINES = 0x2;
/// Top-level items have buttons too.
inline constexpr WindowStyle TVS_LINESATROOT = 0x4;
inline constexpr WindowStyle TVS_SHOWSELALWAYS = 0x20;

/// Never reused, so a handle that outlives its item is harmless. As a parent, `None` is the top level.
enum class TreeItem : std::uintptr_t { None = 0 };

/// Whether an item gets a button. `Callback` is asked with `TVN_GETDISPINFO` when the item is first shown.
enum class TreeChildren { None, Some, Callback };

struct TreeItemData {
    std::u16string text;
    int image = -1;
    int selected_image = -1;
    TreeChildren children = TreeChildren::None;
    bool is_bold = false;
};

enum TreeInsertion { TVI_LAST, TVI_SORT };
enum TreeExpansion { TVE_COLLAPSE, TVE_EXPAND, TVE_TOGGLE };
enum TreeCause { TVC_UNKNOWN, TVC_BYMOUSE, TVC_BYKEYBOARD };

/// The item that is selected already has been tapped.
inline constexpr int NM_CLICK = -2;
inline constexpr int TVN_SELCHANGED = -402;
inline constexpr int TVN_GETDISPINFO = -403;
/// Before a collapsed item opens: the moment to insert its children.
inline constexpr int TVN_ITEMEXPANDING = -405;
/// For every item that goes, children first.
inline constexpr int TVN_DELETEITEM = -409;

struct TreeNotify : NotifyHeader {
    TreeItem item = TreeItem::None;
    TreeCause cause = TVC_UNKNOWN;
    /// The answer to `TVN_GETDISPINFO`.
    bool has_children = false;
};

class TreeView {
public:
    /// Null for a window that is gone, or of another class. It lives as long as the window.
    static TreeView* From(WindowHandle window);

    /// The list stays the caller's.
    virtual void SetImageList(const ImageList* images) = 0;

    virtual TreeItem InsertItem(TreeItem parent, TreeItemData data, TreeInsertion where) = 0;
    /// With all below it; `None` empties the tree.
    virtual void DeleteItem(TreeItem item) = 0;
    virtual TreeItemData GetItem(TreeItem item) const = 0;
    virtual void SetItem(TreeItem item, TreeItemData data) = 0;
    virtual void SortChildren(TreeItem parent) = 0;

    virtual TreeItem GetParentItem(TreeItem item) const = 0;
    virtual std::vector<TreeItem> GetChildItems(TreeItem parent) const = 0;

    virtual bool IsExpanded(TreeItem item) const = 0;
    virtual void Expand(TreeItem item, TreeExpansion how) = 0;

    virtual TreeItem GetSelection() const = 0;
    /// Opens the items above it and scrolls to its row. `None` clears the selection.
    virtual void SelectItem(TreeItem item) = 0;
    virtual void ScrollFullyLeft() = 0;

protected:
    ~TreeView() = default;
};

} // namespace orvane::platform
