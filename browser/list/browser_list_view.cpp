#include "browser/list/browser_list_view.h"

#include "browser/list/initials.h"
#include "platform/window/metrics.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using platform::BorderUnits;

namespace {

// Of a folder's row, in border units.
constexpr int kStackWidth = 80;
constexpr int kFolderRowMargin = 5;

/// A picked folder is shown in whatever look there is.
std::optional<ViewLook> GetLookOf(BrowseMode mode)
{
    switch (mode) {
    case BROWSE_MYDOCUMENTS:
    case BROWSE_CAMERAROLL:
    case BROWSE_ALBUM:
    case BROWSE_FAVORITE_FOLDER:
        return ViewLook::Icons;
    case BROWSE_PICKED_TREE:
    case BROWSE_PICKED_FOLDER:
        return std::nullopt;
    default:
        return ViewLook::Details;
    }
}

/// A folder has its texts on the left and its stack on the right.
Rect GetFolderPart(const Rect& row, const Rect& text_area, ItemPart part)
{
    const int stack_right = row.left + text_area.right - BorderUnits(kFolderRowMargin);
    const int stack_left = stack_right - BorderUnits(kStackWidth);
    if (part == ItemPart::Image)
        return {stack_left, row.top, stack_right, row.bottom};
    return {row.left + BorderUnits(kFolderRowMargin), row.top + text_area.top, stack_left,
            row.top + text_area.bottom};
}

} // namespace

CBrowserListView::CBrowserListView(CControl* owner, const CItemList& items, const CItemLoader& loader)
    : CListView(owner), items_(items), loader_(loader)
{
}

void CBrowserListView::SetMode(BrowseMode mode)
{
    SetItemCount(items_.GetCount());
    if (const auto look = GetLookOf(mode); std::exchange(mode_, mode) != mode && look)
        SetViewLook(*look);
    const bool has_letters = mode != BROWSE_HOME && mode != BROWSE_FAVORITES;
    SetScrollFlags(has_letters ? ScrollFlags{} : SVF_LETTERBAR, SVF_LETTERBAR, Redraw::No);
}

ViewLook CBrowserListView::GetViewLook() const
{
    return GetListMode() == ListMode::Icons ? ViewLook::Icons : ViewLook::Details;
}

bool CBrowserListView::SetViewLook(ViewLook look)
{
    CListStyle* const grid = FindListStyle(look == ViewLook::Icons ? "Icons" : "Details");
    if (grid)
        SetStyle(grid);
    return grid != nullptr;
}

platform::LResult CBrowserListView::Notify(platform::NotifyHeader& notification)
{
    if (notification.code != LVN_GETDISPINFO && notification.code != LVN_SETDISPINFO)
        return CListView::Notify(notification);

    auto& info = static_cast<ListItemInfo&>(notification);
    CItem* const item = items_.GetItem(info.item);
    if (!item)
        return 0;
    if (notification.code == LVN_GETDISPINFO) {
        FillDispInfo(info);
        return 1;
    }
    if (mode_ == BROWSE_HOME || !info.mask.Has(ListItemField::State) ||
        !info.state_mask.Has(ListItemState::Checked))
        return CListView::Notify(notification);
    item->SetState(ItemState::Checked, info.state.Has(ListItemState::Checked));
    return 1;
}

void CBrowserListView::FillDispInfo(ListItemInfo& info) const
{
    const CItem& item = *items_.GetItem(info.item);
    if (info.mask.Has(ListItemField::Text) && info.mode != ListMode::Icons) {
        if (info.sub_item == kNameColumn)
            info.text = item.GetDisplayName();
        else if (info.sub_item == kInfoColumn)
            info.text = item.GetInfoLine();
    } else if (info.mask.Has(ListItemField::Text) && !item.IsPicture()) {
        // Stacks of pictures look alike; a picture shows itself, a folder or an album is named.
        info.text = item.GetDisplayName();
    }
    if (info.mask.Has(ListItemField::State) && info.state_mask.Has(ListItemState::Checked))
        info.state.Set(ListItemState::Checked, item.HasState(ItemState::Checked));
    info.has_image = info.mask.Has(ListItemField::Image);
}

std::optional<Rect> CBrowserListView::GetItemRect(int item, ItemPart part, ItemSpace space) const
{
    const std::optional<Rect> rect = CListView::GetItemRect(item, part, space);
    if (!rect)
        return rect;
    if (GetListMode() == ListMode::Icons) {
        // The window can have any width, so the room that the columns leave is shared between both sides.
        const int spare = rect_.Width() - GetItemsPerRow() * GetCell().size.width;
        const int margin = CListView::GetItemRect(item - item % GetItemsPerRow())->left - rect_.left;
        return rect->Offset({std::max(spare / 2 - margin, 0), 0});
    }
    const CItem* const entry = items_.GetItem(item);
    if (entry && !entry->IsPicture() && (part == ItemPart::Image || part == ItemPart::Text))
        return GetFolderPart(*CListView::GetItemRect(item, ItemPart::Whole, space), GetCell().text, part);
    return rect;
}

std::size_t CBrowserListView::GetLetters(CScroller& /*bar*/, std::span<LetterEntry> entries)
{
    if (is_filling_ || items_.GetCount() <= GetRowsPerPage() * GetItemsPerRow() ||
        items_.GetSortOrder().key != SortKey::Name)
        return 0;
    return ListInitials(items_.GetEntries(), entries);
}

void CBrowserListView::RedrawChangedThumbnails()
{
    const ItemRange visible = GetVisibleItems();
    // The margin above the first row can keep a strip of the row before it in view.
    for (int index = visible.first - GetItemsPerRow(); index <= visible.last; ++index) {
        const CItem* const item = items_.GetItem(index);
        const ItemLock lock = item ? LockItemThumbnail(*item) : ItemLock();
        if (lock.Image() && lock.Image()->GetState().Has(imaging::ImageStateFlag::Changed))
            RedrawItem(index);
    }
}

void CBrowserListView::Paint(CCanvas& canvas, const Rect& clip)
{
    CListView::Paint(canvas, clip);
    if (!GetKinetic().IsActive() && IsDisplayed() &&
        std::exchange(painted_range_, GetVisibleItems()) != GetVisibleItems())
        ReportJump();
}

// Only a finger scroll reports its end. Keys, the bars and a resized window bring other rows into view too.
void CBrowserListView::ReportJump()
{
    // Starting the loader's thread dispatches messages, which must not happen inside a paint.
    if (!loader_.HasThread())
        return;
    ListScrollNotify record;
    record.id = GetId();
    record.code = LVNX_SCROLL;
    record.phase = ScrollPhase::Stopped;
    Notify(record);
}

} // namespace orvane::browser
