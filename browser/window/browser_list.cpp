// How the browser fills, sorts and shortens its list, and keeps the loader in step with it.

#include "browser/string_ids.h"
#include "browser/window/browser_window.h"
#include "catalog/items/folder_loader.h"
#include "catalog/items/item_factory.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/files/file_utils.h"
#include "platform/window/queue.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/message_box.h"

namespace orvane::browser {

using namespace catalog;
using namespace platform;
using skin::CListView;

namespace {

// Changes the entry list under one protocol: BeginListChange stops the loader, makes the picture
// source forget its entries and hands back the list lock. FillList replaces one place by another
// and, while a folder scan runs, lets OnScanProgress update the count and dispatch a few waiting
// messages. The optional filling_ marks that period: it holds back loader requests and carries the
// abort flag. When the list has settled, FillList and SortList put the loader to work again
// through ScanVisibleRange.
constexpr Milliseconds kScanReportInterval = 1000;
constexpr int kMessagesPerReport = 11;

} // namespace

void CBrowserWnd::StopLoader()
{
    // A decode that is stuck on a slow card still holds its item, however long it takes.
    while (loader_.Stop(foundation::Wait::Yes)) {
    }
}

// Does nothing during a fill, when entries are still arriving in scan order; FillList asks for
// itself once it has reset filling_.
void CBrowserWnd::ScanVisibleRange()
{
    if (!filling_ && items_.GetCount() > 0)
        loader_.Request(skin::LoadFlag::Scan);
}

std::unique_lock<std::recursive_mutex> CBrowserWnd::BeginListChange()
{
    // The loader comes to rest before the mutex is taken, so the outermost call does not wait for
    // a decode with the list locked.
    StopLoader();
    if (picture_source_)
        picture_source_->ForgetEntries();
    // The caller must keep the returned lock in a named variable, or the list is unlocked at once.
    // The mutex is recursive because FillList holds it while ClearList takes it again.
    return std::unique_lock(list_change_mutex_);
}

bool CBrowserWnd::ClearList()
{
    // The slide show and the viewer must drop their entry before Clear destroys it. A false result
    // means that the notes could not be kept.
    LetGoOfViewedEntry();
    const auto change = BeginListChange();
    viewer_position_.current = skin::kNoItem;
    return items_.Clear() == imaging::IMG_OK;
}

bool CBrowserWnd::WriteFolderCaches()
{
    LetGoOfViewedEntry();
    const auto change = BeginListChange();
    return items_.FlushFolderCaches() == imaging::IMG_OK;
}

// A folder that cannot be written, or a full disk: the user would not know until the notes were looked for.
void CBrowserWnd::TellNotesNotKept(std::u16string_view place)
{
    skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONEXCLAMATION, IDS_APP_TITLE, IDS_NOTES_NOT_KEPT, place);
}

void CBrowserWnd::FillList(Place place, ThumbnailScan scan)
{
    const foundation::CWaitCursor wait_cursor;
    auto change = BeginListChange();
    filling_ = Filling{.last_report = GetTickCount()};
    // The title is taken before place_ is overwritten, since a failure to keep notes concerns the
    // place being left.
    const std::u16string left = GetPlaceTitle(place_);
    const bool are_notes_kept = ClearList();
    place_ = std::move(place);
    if (path_text_)
        path_text_->SetText(GetPlaceTitle(place_));
    list_view_->SetMode(place_.mode);
    list_view_->SetFilling(true);

    AddEntries();
    const bool is_complete = !filling_->is_aborted;
    // An aborted scan keeps what it found, unsorted, and starts no thumbnail scan below.
    if (is_complete) {
        items_.SetSortOrder(settings_.GetSortOrder());
        items_.Sort();
    }
    list_view_->SetFilling(false);
    list_view_->SetItemCount(items_.GetCount());
    // This must come before the messages: while filling_ is set, TellSettingsNotKept merely stores
    // its error again. The lock goes too, so that no thread waits for the list while a message box
    // is open.
    filling_.reset();
    change.unlock();
    if (!are_notes_kept)
        TellNotesNotKept(left);
    if (const auto error = std::exchange(unsaid_settings_failure_, {}))
        TellSettingsNotKept(*error);
    if (is_complete && scan == ThumbnailScan::Now)
        ScanVisibleRange();
}

void CBrowserWnd::AddEntries()
{
    if (place_.mode == BROWSE_HOME)
        AddHomeTiles(items_);
    else if (place_.mode == BROWSE_ALBUM)
        OpenAlbum(place_.path, items_);
    else if (place_.mode == BROWSE_FAVORITES)
        AddFavorites();
    else
        ScanSource(items_, place_.mode, place_.path, [this] { return OnScanProgress(); });
}

void CBrowserWnd::AddFavorites()
{
    for (const std::u16string& path : favorites_.GetAll()) {
        // A favorite is forgotten when it can neither be added nor found; a path that exists but
        // gives no entry stays in the favorites.
        if (!AddPathItem(items_, path) && !foundation::PathExists(path))
            favorites_.Remove(path);
    }
}

bool CBrowserWnd::OnScanProgress()
{
    // A scan that ends within 1000 ms of the start of the fill shows no partial count and
    // dispatches nothing here.
    if (const Milliseconds now = GetTickCount(); now - filling_->last_report > kScanReportInterval) {
        filling_->last_report = now;
        list_view_->SetItemCount(items_.GetCount());
        Update();
        Message message;
        // The abort flag is tested before PeekMessage, so a message that aborts the fill leaves
        // the following ones in the queue.
        for (int count = 0;
             count < kMessagesPerReport && !filling_->is_aborted && PeekMessage(message, {}, PM_REMOVE);
             ++count) {
            TranslateMessage(message);
            DispatchMessage(message);
        }
    }
    filling_->is_aborted = filling_->is_aborted || IsQuitting();
    return !filling_->is_aborted;
}

void CBrowserWnd::SortList(SortKey key)
{
    // Sorting by the current key again reverses it: {key, false} becomes {key, true}, and that
    // becomes {key, false}. A different key starts with false.
    const SortOrder order{key, items_.GetSortOrder() == SortOrder{key, false}};
    {
        const auto change = BeginListChange();
        settings_.SetSortOrder(order);
        items_.SetSortOrder(order);
        items_.Sort();
    }
    list_view_->SetItemCount(items_.GetCount(), CListView::kKeepSelection);
    ScanVisibleRange();
}

void CBrowserWnd::RemoveEntry(int index)
{
    const auto change = BeginListChange();
    if (items_.RemoveAt(index))
        list_view_->SetItemCount(items_.GetCount(), CListView::kKeepSelection);
}

std::vector<int> CBrowserWnd::CollectSelection() const
{
    // With check boxes the checked entries count and the highlighted range is ignored. Either way
    // the indices come out in ascending order.
    const bool by_checks = list_view_->GetScrollFlags().Has(skin::SVF_CHECKBOXES);
    const skin::ItemRange selected = list_view_->GetSelection();
    std::vector<int> indices;
    for (int index = 0; index < items_.GetCount(); ++index) {
        if (by_checks ? items_.GetItem(index)->HasState(ItemState::Checked) : selected.Contains(index))
            indices.push_back(index);
    }
    return indices;
}

void CBrowserWnd::RedrawEntry(int index)
{
    if (IsDisplayed())
        list_view_->RedrawItem(index);
}

void CBrowserWnd::RefreshVisible()
{
    if (!IsDisplayed())
        return;
    list_view_->RedrawChangedThumbnails();
    Update();
}

} // namespace orvane::browser
