// How the item loader works through a list's thumbnails.

#include "imaging/abort.h"
#include "skin/list/item_loader.h"
#include "skin/list/list_view.h"

namespace orvane::skin {

using imaging::ImageLoadFlag;
using platform::GetTickCount;
using platform::Milliseconds;
using platform::ThreadPriority;

namespace {

/// In pixels per second.
constexpr int kFastFling = 500;
// In milliseconds, counted from the start of each decode. A thumbnail finished sooner reports no
// percentage, so it can wait for its batch.
constexpr Milliseconds kProgressInterval = 300;

} // namespace

// State of one run of `ScanVisibleRange`, on whose stack it lives. The progress callback in
// `request.options` refers back to it, so it has to outlive the decode.
struct CItemLoader::Scan {
    ItemLoadRequest request;
    /// The next item to look at; none to begin at the visible rows.
    std::optional<int> cursor;
    bool second_pass = false;
    bool gave_way = false;
    /// When the first visible thumbnail that has not been shown yet was finished.
    std::optional<Milliseconds> batch_start;
    Milliseconds last_report = 0;
    bool reported_progress = false;

    // Leaves `batch_start` alone, so thumbnails decoded before a scroll but not yet shown still
    // get their refresh.
    void Restart()
    {
        cursor.reset();
        second_pass = false;
    }
};

void CItemLoader::ScanVisibleRange()
{
    Scan scan;
    do {
        while (ScanStep(scan)) {
        }
        if (scan.batch_start)
            Refresh(scan);
    } while (!EndScanUnlessScrolled(scan));
    // The priority belongs to the thread, not to the scan, and would otherwise stay lowered for
    // the jobs that follow.
    if (scan.gave_way)
        SetPriority(ThreadPriority::Normal);
}

bool CItemLoader::EndScanUnlessScrolled(Scan& scan)
{
    // While the mode says that a scan runs, a request for one is dropped: so this one has to answer it.
    const auto lock = Lock();
    // The check for a new range and the change to `Idle` share one hold of the lock, so no request
    // can fall between them. The nested calls take the lock again, which therefore has to be
    // re-entrant.
    if (!ShouldYield() && TakeVisibleRange()) {
        scan.Restart();
        return false;
    }
    // Any other mode, such as `Cancelling`, is not this scan's to reset.
    if (mode_ == LoaderMode::Scanning)
        mode_ = LoaderMode::Idle;
    return true;
}

bool CItemLoader::ScanStep(Scan& scan)
{
    if (ShouldYield())
        return false;
    // Looked at before each item, so after a scroll at most the decode under way still belongs to
    // the old rows.
    if (TakeVisibleRange())
        scan.Restart();
    GiveWayToFling(scan);

    std::optional<int> index = FindNext(scan);
    if (!index && !scan.second_pass) {
        scan.cursor.reset();
        scan.second_pass = true;
        index = FindNext(scan);
        if (index)
            Refresh(scan);
    }
    if (!index || !Ask(ItemLoaderOp::MayLoad, *index))
        return false;
    LoadThumbnail(scan, *index);
    return true;
}

std::optional<CItemLoader::ScannedRange> CItemLoader::ReadRange() const
{
    const auto lock = Lock();
    if (!view_)
        return std::nullopt;
    ScannedRange range{view_->GetVisibleItems(), view_->GetItemCount()};
    // With no items this makes `last` -1 or less, hence an empty range.
    range.visible.last = std::min(range.visible.last, range.item_count - 1);
    return range;
}

bool CItemLoader::IsRangeChanged() const
{
    const auto lock = Lock();
    return ReadRange().value_or(ScannedRange{}) != scanned_;
}

bool CItemLoader::TakeVisibleRange()
{
    const auto lock = Lock();
    const ScannedRange range = ReadRange().value_or(ScannedRange{});
    if (range == scanned_)
        return false;
    // Decoding follows the scroll: when the first visible item goes from 40 to 20 the direction is
    // -1, and the scan begins at the last visible item and runs upwards. At the top of the list it
    // is always +1, as nothing lies above.
    direction_ = range.visible.first >= scanned_.visible.first || range.visible.first < 1 ? +1 : -1;
    scanned_ = range;
    return true;
}

std::optional<int> CItemLoader::FindNext(const Scan& scan) const
{
    // Works on copies, so that the lock is not held while the owner answers.
    auto lock = Lock();
    const ScannedRange range = scanned_;
    const int direction = direction_;
    lock.unlock();
    if (range.visible.IsEmpty())
        return std::nullopt;

    const ItemLoaderOp question =
        scan.second_pass ? ItemLoaderOp::NeedsSecondPass : ItemLoaderOp::NeedsThumbnail;
    const int start = scan.cursor.value_or(direction > 0 ? range.visible.first : range.visible.last);
    // Runs on past the visible rows to the end of the list. With items 20 to 29 visible out of 100
    // it asks about 20 to 99 going down, or 29 to 0 going up.
    for (int index = start; index >= 0 && index < range.item_count; index += direction) {
        if (Ask(question, index))
            return index;
        if (IsRangeChanged() || ShouldYield())
            break;
    }
    return std::nullopt;
}

void CItemLoader::GiveWayToFling(Scan& scan)
{
    const auto lock = Lock();
    const bool fast = view_ && view_->GetKinetic().GetSpeed() > kFastFling;
    // Touches the priority only when the speed crosses the limit, not at every step.
    if (std::exchange(scan.gave_way, fast) != fast)
        SetPriority(fast ? ThreadPriority::BelowNormal : ThreadPriority::Normal);
}

void CItemLoader::LoadThumbnail(Scan& scan, int index)
{
    auto lock = Lock();
    if (!view_ || !BeginDecode(index, LoaderMode::Scanning))
        return;
    const bool visible = scanned_.visible.Contains(index);
    const Milliseconds pause = refresh_pause_;
    // Anew for each item, as the owner adds flags of its own.
    scan.request = {.index = index, .visible = visible};
    scan.request.options.flags = {ImageLoadFlag::AllowEmbeddedThumbnail, ImageLoadFlag::Abortable};
    scan.request.options.SetThumbnailBox(view_->GetImageSize());
    scan.request.options.progress = [this, &scan](int done, int total) {
        return OnLoadProgress(scan, done, total);
    };
    // Moves on before the decode, so an item that fails is not tried again in this pass unless the
    // range changes.
    scan.cursor = index + direction_;
    lock.unlock();

    scan.last_report = GetTickCount();
    scan.reported_progress = false;
    Ask(ItemLoaderOp::DecodeThumbnail, 0, {.request = &scan.request});
    SetCurrentItem(kNoItem);

    // With a pause of 400, thumbnails finished at 0, 150 and 420 ms are shown together at the
    // third. With a pause of 0 the first already meets the condition below.
    if (visible && !scan.batch_start)
        scan.batch_start = GetTickCount();
    // A cell that has shown a percentage is not kept waiting, nor is a batch once the visible rows are done.
    if (scan.batch_start &&
        (!visible || scan.reported_progress || GetTickCount() - *scan.batch_start >= pause))
        Refresh(scan);
}

void CItemLoader::Refresh(Scan& scan)
{
    scan.batch_start.reset();
    Ask(ItemLoaderOp::Refresh, 0, {.request = &scan.request});
}

bool CItemLoader::OnLoadProgress(Scan& scan, int done, int total)
{
    if (const Milliseconds now = GetTickCount(); now - scan.last_report >= kProgressInterval) {
        scan.last_report = now;
        // Multiplied in 64 bits, since 30,000,000 bytes done times 100 would overflow an `int`. An
        // unknown total counts as 0 percent, which is not reported.
        const int percent = total < 1 ? 0 : static_cast<int>(std::int64_t{done} * 100 / total);
        {
            const auto lock = Lock();
            progress_ = percent;
        }
        if (percent > 0) {
            scan.reported_progress = true;
            Ask(ItemLoaderOp::Progress, percent);
        }
    }
    return !ShouldStop() && !imaging::IsImageAbort();
}

} // namespace orvane::skin
