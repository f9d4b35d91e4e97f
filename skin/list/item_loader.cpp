#include "skin/list/item_loader.h"

#include "foundation/device/message_pump.h"
#include "foundation/device/wait_cursor.h"
#include "imaging/abort.h"
#include "skin/list/list_view.h"

namespace orvane::skin {

using foundation::Wait;
using platform::Milliseconds;
using platform::ThreadPriority;

namespace {

constexpr Milliseconds kSynchronousLoadPoll = 50;
/// Lets the UI thread post its next wish before the loader turns to the thumbnails.
constexpr Milliseconds kPauseBeforeRescan = 5;

} // namespace

CItemLoader::~CItemLoader()
{
    StopAndJoin();
}

void CItemLoader::SetView(const CListView* view)
{
    const auto lock = Lock();
    view_ = view;
    if (mode_ == LoaderMode::Scanning && IsRangeChanged())
        RaiseAbort();
}

const CListView* CItemLoader::GetView() const
{
    const auto lock = Lock();
    return view_;
}

void CItemLoader::SetCallback(ItemLoaderCallback callback)
{
    const auto lock = Lock();
    callback_ = callback ? std::make_shared<const ItemLoaderCallback>(std::move(callback)) : nullptr;
}

void CItemLoader::SetRefreshPause(Milliseconds pause)
{
    const auto lock = Lock();
    refresh_pause_ = pause;
}

int CItemLoader::GetCurrentItem() const
{
    const auto lock = Lock();
    return current_item_;
}

void CItemLoader::SetCurrentItem(int index)
{
    const auto lock = Lock();
    current_item_ = index;
    progress_ = 0;
}

int CItemLoader::GetProgress() const
{
    const auto lock = Lock();
    return progress_;
}

LoaderMode CItemLoader::GetMode() const
{
    const auto lock = Lock();
    return mode_;
}

int CItemLoader::Ask(ItemLoaderOp op, int value, ItemLoaderData data) const
{
    auto lock = Lock();
    const std::shared_ptr<const ItemLoaderCallback> callback = callback_;
    lock.unlock();
    if (callback)
        return (*callback)(op, data, value);
    return op == ItemLoaderOp::DecodePicture || op == ItemLoaderOp::Preload ? kNoItem : 0;
}

bool CItemLoader::Request(LoadFlags flags, int index, Synchronous synchronous)
{
    if (is_suspended_)
        return false;
    if (synchronous == Synchronous::Yes && index >= 0)
        return LoadSynchronously(flags, index);
    if (!EnsureThread())
        return false;
    return flags.Has(LoadFlag::Scan) || index < 0 ? RequestScan() : RequestItem(flags, index);
}

bool CItemLoader::EnsureThread()
{
    if (!HasThread())
        foundation::PumpPendingMessages();
    // One of those messages may have made a request of its own.
    return HasThread() || StartWorker(ThreadPriority::BelowNormal);
}

bool CItemLoader::RequestScan()
{
    const auto lock = Lock();
    if (mode_ == LoaderMode::Scanning)
        return true;
    // The job under way winds down by its mode. The worker's own cancel would refuse the next one.
    OnCancel(0, Wait::No);
    ModifyState(0, foundation::WorkerState::kCancel);
    return PostJob({LOADJOB_SCAN, kNoItem});
}

bool CItemLoader::RequestItem(LoadFlags flags, int index)
{
    if (const auto lock = Lock(); mode_ == LoaderMode::LoadingItem && current_item_ == index)
        return true;
    CancelAndWait(Wait::Yes);

    const auto lock = Lock();
    rescan_after_load_ = !flags.Has(LoadFlag::NoRescan);
    // A job that outlasted the wait still winds down by its mode, and this one follows it.
    ModifyState(0, foundation::WorkerState::kCancel);
    if (flags.Has(LoadFlag::FullPass))
        return PostJob({LOADJOB_FULLPASS, index});
    if (flags.Has(LoadFlag::DropPreload))
        return PostJob({LOADJOB_ITEMNOTIFY, index});
    SetPriority(ThreadPriority::Normal);
    return PostJob({LOADJOB_ITEM, index});
}

bool CItemLoader::LoadSynchronously(LoadFlags flags, int index)
{
    foundation::PumpPendingMessages();
    if (const auto lock = Lock(); mode_ == LoaderMode::LoadingItem && current_item_ == index)
        return true;
    CancelAndWait(Wait::Yes);

    const foundation::CWaitCursor wait_cursor;
    PictureLoadRequest request{.index = index, .full_size = flags.Has(LoadFlag::FullPass)};
    const bool loaded = LoadItemNow(request);
    if (const CListView* view = GetView(); flags.Has(LoadFlag::Scan) && view && view->IsShown())
        Request(LoadFlag::Scan);
    return loaded;
}

bool CItemLoader::Stop(Wait wait, EndThread end_thread)
{
    CancelAndWait(wait);
    if (end_thread == EndThread::No)
        return IsJobRunning();
    Stop();
    return true;
}

void CItemLoader::OnCancel(Milliseconds, Wait)
{
    const auto lock = Lock();
    if (!in_job_)
        return;
    mode_ = LoaderMode::Cancelling;
    RaiseAbort();
}

void CItemLoader::RaiseAbort()
{
    raised_abort_ = true;
    imaging::SetImageAbort(true);
}

bool CItemLoader::ShouldStop() const
{
    const auto lock = Lock();
    return IsCancelPending() || mode_ == LoaderMode::Cancelling;
}

bool CItemLoader::ShouldYield() const
{
    return ShouldStop() || HasPendingJob();
}

CItemLoader::AfterJob CItemLoader::DoJob(const foundation::Job& job)
{
    // The current item of an idle loader is one that the UI thread is decoding.
    while (GetCurrentItem() != kNoItem && !ShouldYield())
        Sleep(kSynchronousLoadPoll);
    {
        const auto lock = Lock();
        if (ShouldYield())
            return AfterJob::Continue;
        in_job_ = true;
        mode_ = job.command == LOADJOB_SCAN ? LoaderMode::Scanning : LoaderMode::Idle;
    }

    if (job.command == LOADJOB_SCAN) {
        ScanVisibleRange();
    } else {
        const int index = static_cast<int>(job.first);
        FollowUp(index, LoadItem(index, static_cast<LoadJob>(job.command)));
    }

    const auto lock = Lock();
    in_job_ = false;
    mode_ = LoaderMode::Idle;
    // Left set, the flag would break off the next decode of anybody else.
    if (std::exchange(raised_abort_, false))
        imaging::SetImageAbort(false);
    return AfterJob::Continue;
}

bool CItemLoader::BeginDecode(int index, LoaderMode mode)
{
    // In one step, or the abort of a cancel that came in between would be wiped out.
    const auto lock = Lock();
    if (ShouldStop())
        return false;
    imaging::SetImageAbort(false);
    mode_ = mode;
    SetCurrentItem(index);
    return true;
}

bool CItemLoader::Decode(PictureLoadRequest& request)
{
    request.wants_second_pass = false;
    const bool decoded = Ask(ItemLoaderOp::DecodePicture, 0, {.picture = &request}) == 0;
    const auto lock = Lock();
    SetCurrentItem(kNoItem);
    if (mode_ == LoaderMode::LoadingItem)
        mode_ = LoaderMode::Idle;
    return decoded;
}

bool CItemLoader::LoadItemNow(PictureLoadRequest& request)
{
    imaging::SetImageAbort(false);
    SetCurrentItem(request.index);
    return Decode(request);
}

bool CItemLoader::LoadInJob(PictureLoadRequest& request)
{
    return BeginDecode(request.index, LoaderMode::LoadingItem) && Decode(request);
}

bool CItemLoader::LoadItem(int index, LoadJob job)
{
    PictureLoadRequest request{.index = index, .full_size = job == LOADJOB_FULLPASS};
    if (!LoadInJob(request))
        return false;
    if (request.wants_second_pass && !std::exchange(request.full_size, true))
        LoadInJob(request);
    if (job != LOADJOB_ITEMNOTIFY)
        return true;
    Ask(ItemLoaderOp::Preload, 0);
    return false;
}

void CItemLoader::FollowUp(int index, bool preload)
{
    if (ShouldYield()) {
        Ask(ItemLoaderOp::Preload, 0);
        return;
    }
    if (preload) {
        PictureLoadRequest next{.index = Ask(ItemLoaderOp::Preload, 1)};
        if (next.index >= 0 && next.index != index && LoadInJob(next))
            Ask(ItemLoaderOp::Preload, 0);
    }
    if (const auto lock = Lock(); !rescan_after_load_ || !view_ || !view_->IsShown() || ShouldStop())
        return;
    Sleep(kPauseBeforeRescan);
    if (!LacksVisibleThumbnail())
        return;
    const auto lock = Lock();
    if (!ShouldYield())
        PostJob({LOADJOB_SCAN, kNoItem});
}

bool CItemLoader::LacksVisibleThumbnail() const
{
    const ItemRange visible = ReadRange().value_or(ScannedRange{}).visible;
    for (int index = visible.first; index <= visible.last; ++index) {
        if (Ask(ItemLoaderOp::NeedsThumbnail, index))
            return true;
    }
    return false;
}

} // namespace orvane::skin
