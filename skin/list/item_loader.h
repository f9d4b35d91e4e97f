#pragma once

#include "foundation/threads/job_thread.h"
#include "imaging/formats/load_options.h"
#include "skin/list/item_range.h"

#include <functional>
#include <memory>
#include <optional>

namespace orvane::skin {

class CListView;

/// What the loader asks of its owner, and what it does with the answer.
enum class ItemLoaderOp {
    /// Decode `data.request`.
    DecodeThumbnail = 1,
    /// Decode `data.picture`. Answer 0 for success, else the `ImageResult`.
    DecodePicture = 2,
    /// With a non-zero value, answer the item to decode ahead or -1. With 0, that is done or dropped.
    Preload = 3,
    /// May the item in `value` be decoded? 0 ends the scan.
    MayLoad = 6,
    /// Does the item in `value` need a thumbnail?
    NeedsThumbnail = 7,
    /// Does it need one of those that wait until all others are done?
    NeedsSecondPass = 8,
    /// Show the thumbnails that have been decoded.
    Refresh = 9,
    /// The thumbnail under way has come to `value` percent.
    Progress = 10,
};

struct ItemLoadRequest {
    int index = kNoItem;
    /// The item lies in the visible rows.
    bool visible = false;
    imaging::ImageLoadOptions options;
};

struct PictureLoadRequest {
    int index = kNoItem;
    bool full_size = false;
    /// The owner sets it to have a full-size pass follow, which not every request allows.
    bool wants_second_pass = false;
};

struct ItemLoaderData {
    /// For `DecodeThumbnail` and `Refresh`.
    ItemLoadRequest* request = nullptr;
    /// For `DecodePicture`.
    PictureLoadRequest* picture = nullptr;
};

/// Runs on the loader's thread, or for a synchronous request on the caller's.
using ItemLoaderCallback = std::function<int(ItemLoaderOp op, ItemLoaderData data, int value)>;

enum class LoadFlag : std::uint32_t {
    /// The thumbnails of the visible rows and beyond. With a synchronous item: after that item.
    Scan = 0x1,
    /// The picture of one item; so is any request with an index and without `Scan`.
    Item = 0x2,
    /// Nothing is decoded ahead after it.
    DropPreload = 0x10,
    FullPass = 0x20,
    /// Missing thumbnails are not seen to after it.
    NoRescan = 0x40,
};
using LoadFlags = Flags<LoadFlag>;

enum class LoaderMode { Idle, Scanning, LoadingItem, Cancelling };
enum class Synchronous : bool { No, Yes };
enum class EndThread : bool { No, Yes };

/// Decodes a list's thumbnails in the background, in the order in which the user comes to see them, and
/// single pictures on request. It knows nothing of items: its owner does the work, in the callback.
///
/// Requests come from the UI thread; any thread may call the getters. The owner stops the loader before it
/// changes its items, and before the view or the callback's object goes.
class CItemLoader : public foundation::CJobThread {
public:
    ~CItemLoader() override;

    /// Setting it again after a scroll breaks off a thumbnail that has gone out of view.
    void SetView(const CListView* view);
    const CListView* GetView() const;
    void SetCallback(ItemLoaderCallback callback);
    /// Visible thumbnails are shown in batches this far apart; with 0, one by one.
    void SetRefreshPause(platform::Milliseconds pause);

    /// The item being decoded, or `kNoItem`.
    int GetCurrentItem() const;
    /// Of a thumbnail being decoded, in percent.
    int GetProgress() const;
    /// `Idle` unless the thread is at work.
    LoaderMode GetMode() const;

    /// Takes the place of whatever else the loader is doing, and starts the thread when there is none. A
    /// negative index means a scan. False when it cannot start, or a synchronous decode fails.
    bool Request(LoadFlags flags, int index = kNoItem, Synchronous synchronous = Synchronous::No);

    /// While it is suspended every request is refused, so that painting a picture opens no file.
    void SetSuspended(bool suspended) { is_suspended_ = suspended; }

    using CJobThread::Stop;
    /// Cancels the job. True when the thread was ended, or the job is still running.
    bool Stop(foundation::Wait wait, EndThread end_thread = EndThread::No);

    /// Decodes on the calling thread. True when the owner succeeded.
    bool LoadItemNow(PictureLoadRequest& request);

private:
    enum LoadJob { LOADJOB_ITEM = 1025, LOADJOB_SCAN, LOADJOB_FULLPASS, LOADJOB_ITEMNOTIFY };

    struct ScannedRange {
        ItemRange visible;
        int item_count = 0;
        friend bool operator==(const ScannedRange&, const ScannedRange&) = default;
    };
    struct Scan;

    AfterJob DoJob(const foundation::Job& job) override;
    void OnCancel(platform::Milliseconds timeout, foundation::Wait wait) override;
    bool ShouldStop() const;
    /// `ShouldStop`, or another job is waiting.
    bool ShouldYield() const;
    int Ask(ItemLoaderOp op, int value = 0, ItemLoaderData data = {}) const;

    bool EnsureThread();
    bool RequestScan();
    bool RequestItem(LoadFlags flags, int index);
    bool LoadSynchronously(LoadFlags flags, int index);

    void SetCurrentItem(int index);
    void RaiseAbort();
    /// Makes it the current item, unless the job has been cancelled.
    bool BeginDecode(int index, LoaderMode mode);
    bool Decode(PictureLoadRequest& request);
    bool LoadInJob(PictureLoadRequest& request);
    bool LoadItem(int index, LoadJob job);
    void FollowUp(int index, bool preload);
    bool LacksVisibleThumbnail() const;

    void ScanVisibleRange();
    bool ScanStep(Scan& scan);
    bool EndScanUnlessScrolled(Scan& scan);
    std::optional<ScannedRange> ReadRange() const;
    bool IsRangeChanged() const;
    /// True when it has changed.
    bool TakeVisibleRange();
    std::optional<int> FindNext(const Scan& scan) const;
    void GiveWayToFling(Scan& scan);
    void LoadThumbnail(Scan& scan, int index);
    void Refresh(Scan& scan);
    bool OnLoadProgress(Scan& scan, int done, int total);

    /// The UI thread's own.
    bool is_suspended_ = false;

    // All under the worker's lock.
    const CListView* view_ = nullptr;
    std::shared_ptr<const ItemLoaderCallback> callback_;
    platform::Milliseconds refresh_pause_ = 0;
    LoaderMode mode_ = LoaderMode::Idle;
    int current_item_ = kNoItem;
    int progress_ = 0;
    bool in_job_ = false;
    bool raised_abort_ = false;
    bool rescan_after_load_ = true;
    ScannedRange scanned_;
    int direction_ = +1;
};

} // namespace orvane::skin
