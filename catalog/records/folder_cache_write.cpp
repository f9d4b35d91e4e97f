/*
 * Collects what has changed about a folder's pictures and brings it into the folder's cache file.
 * `Write` gathers an update per changed picture, and `Store` reads the file again, merges the
 * updates into a plan of every record to keep, and patches or rewrites the file from it. Only then
 * are the items told what is on disk, first their own records and then the places of their
 * thumbnails. An item's `cached_record_` is the copy that changes are measured against. Items are
 * read and changed under their thumbnail lock, which is not held during the file work.
 */
#include "catalog/records/folder_cache.h"

#include "catalog/items/item.h"
#include "catalog/records/folder_contents.h"
#include "catalog/records/thumbnail_block.h"
#include "catalog/settings/browser_settings.h"
#include "platform/files/file_system.h"
#include "shell/dialogs/progress.h"

#include <algorithm>
#include <unordered_map>

namespace orvane::catalog {

using imaging::ImageResult;
using enum ImageResult;
using Work = PlannedRecord::Work;

namespace {

constexpr ItemChanges kViewChanges{ItemChange::View, ItemChange::Rotation};
// Changes to the list that do not by themselves put every picture up for storing. An item's own
// flag of the same kind still counts.
constexpr ItemChanges kIgnoredListChanges{ItemChange::TextNoteStyle, ItemChange::ReservedWord,
                                          ItemChange::EntriesRemoved};

/// A position means nothing while neither zoom nor rotation is the user's own.
ViewState GetStorableView(ViewState view)
{
    // With rotation -1 and zoom -5, a position of 40, 10 becomes unset; with rotation 90 it stays.
    // `CompareRecord` passes both sides through here, so a moved position alone does not count as
    // a change in such a view.
    if (view.rotation < 0 && view.zoom < 0)
        view.position = ViewState::kUnsetPosition;
    return view;
}

ItemChanges CompareViews(const ViewState& a, const ViewState& b)
{
    ItemChanges changes;
    changes.Set(ItemChange::View, a.position != b.position || a.zoom != b.zoom);
    changes.Set(ItemChange::Rotation, a.rotation != b.rotation);
    return changes;
}

// Equality here means that the parts behind the fixed one keep their bytes and lengths, so the
// record can stay where it is. A name that differs only in case is a difference.
bool HasSameTextsAndNotes(const StoredRecord& a, const StoredRecord& b)
{
    return a.name == b.name && a.second_text == b.second_text && a.text_note == b.text_note &&
           a.notes == b.notes;
}

// The style belongs to the notes although it is kept in the fixed part, so the three travel
// together.
void CopyNotes(const StoredRecord& from, StoredRecord& to)
{
    to.text_note = from.text_note;
    to.notes = from.notes;
    to.fixed.text_note_style = from.fixed.text_note_style;
}

/// Whether the record says nothing that the picture itself does not.
bool IsBlank(const PlannedRecord& planned)
{
    const StoredRecord& record = planned.record;
    return planned.new_thumbnail.empty() && !record.fixed.thumbnail.HasContent() &&
           record.text_note.empty() && record.notes.empty() && record.fixed.color == StoredColorAdjust{} &&
           CompareViews(record.fixed.view, {}).IsEmpty();
}

// Any other error leaves open that the file is there, and `Store` then refuses to write.
bool IsMissing(std::u16string_view path)
{
    return platform::GetFileAttributes(path).error() == ErrorCode::FileNotFound;
}

/// The places of the planned records, by name. Of two with one name, the first counts.
std::unordered_map<std::u16string, std::size_t> IndexByName(std::span<const PlannedRecord> plan)
{
    std::unordered_map<std::u16string, std::size_t> places;
    for (std::size_t i = 0; i < plan.size(); ++i)
        places.emplace(plan[i].record.name, i);
    return places;
}

} // namespace

ImageResult CFolderCache::Write(std::span<CItem* const> entries, ItemChanges list_changes,
                                shell::CProgress* progress)
{
    if (progress)
        progress->SetText(shell::PROGRESS_TEXT_SOURCE, folder_);
    std::vector<Update> updates;
    for (CItem* item : entries) {
        if (auto update = PrepareUpdate(*item, list_changes))
            updates.push_back(std::move(*update));
        if (progress)
            progress->SetValue(shell::PROGRESS_STEP_BAR1, 1, shell::CProgress::kRelative);
    }
    if (updates.empty() && !compact_)
        return IMG_OK;

    const auto written = Store(updates);
    if (!written) {
        // A thumbnail is made again from its picture, and a record that is dropped later: neither is a loss
        // to tell the user of, in a folder that can never be written.
        const auto is_users_work = [](const Update& update) {
            // An update that only brings a thumbnail has no flags at all, and a mere compaction
            // has no updates; both end as `IMG_OK`.
            return !update.changes.Without(ItemChange::Thumbnail).IsEmpty();
        };
        return std::any_of(updates.begin(), updates.end(), is_users_work) ? written.error() : IMG_OK;
    }
    // Cleared only after success, so that a failed compaction is tried again by the next call.
    compact_ = false;
    // This has to come before `FollowThumbnails`, which looks records up by the name in
    // `cached_record_` and passes over items whose thumbnail has no size yet.
    for (const Update& update : updates)
        NoteWritten(update);
    FollowThumbnails(entries, *written);

    const auto was_cut = [](const Update& update) { return update.notes_too_large; };
    return std::any_of(updates.begin(), updates.end(), was_cut) ? IMGERR_RECORD_SIZE : IMG_OK;
}

ItemChanges CFolderCache::CompareRecord(const CItem& item, ItemChanges list_changes) const
{
    // Flags are only added to these, and without a cached record they are all there is to go by.
    ItemChanges changes = item.changes_ | list_changes.Without(kIgnoredListChanges);
    if (const StoredRecord* stored = item.cached_record_.get()) {
        const StoredRecord& current = item.Record();
        const auto note = [&changes](ItemChange change, bool differs) {
            if (differs)
                changes.Set(change);
        };
        note(ItemChange::ColorAdjust, current.fixed.color != stored->fixed.color);
        note(ItemChange::ReservedWord, current.fixed.reserved1 != stored->fixed.reserved1);
        note(ItemChange::SecondText, current.second_text != stored->second_text);
        // A name that differs from the stored one, if only in case, is filed under notes, so that
        // the record is written again with the item's name.
        note(ItemChange::Notes, item.GetName() != stored->name || current.text_note != stored->text_note ||
                                    current.notes != stored->notes ||
                                    current.fixed.text_note_style != stored->fixed.text_note_style);
        changes.Set(CompareViews(GetStorableView(current.fixed.view), GetStorableView(stored->fixed.view)));
    }
    return settings_.Caches(CachingFlag::ViewState) ? changes : changes.Without(kViewChanges);
}

bool CFolderCache::ShouldCacheThumbnail(const CItem& item) const
{
    const imaging::CImageBuffer* thumbnail = item.GetImage(LockSlot::Thumbnail);
    if (!settings_.Caches(CachingFlag::Thumbnails) || !thumbnail || !thumbnail->HasBitmap() ||
        settings_.thumb_caching_timeout == BrowserSettings::kCacheNoThumbnail ||
        item.GetThumbnailDecodeTime() < settings_.thumb_caching_timeout)
        return false;

    const PictureRecord& record = item.Record().fixed;
    // The record has one byte for each side, so the image's sides are cut the same way: 300 is
    // kept as 44 and must compare as 44, or the thumbnail would be stored again each time.
    return !record.thumbnail.HasContent() ||
           record.thumbnail_width != static_cast<std::uint8_t>(thumbnail->GetWidth()) ||
           record.thumbnail_height != static_cast<std::uint8_t>(thumbnail->GetHeight());
}

std::optional<CFolderCache::Update> CFolderCache::PrepareUpdate(CItem& item, ItemChanges list_changes) const
{
    // Held to the end, since both the record and the bitmap are read. An item that cannot be
    // locked keeps its flags for a later call.
    const ItemLock lock = LockItemThumbnail(item);
    if (!lock || !item.IsPicture())
        return std::nullopt;
    const ItemChanges changes = CompareRecord(item, list_changes);
    const bool with_thumbnail = ShouldCacheThumbnail(item);
    if (changes.IsEmpty() && !with_thumbnail)
        return std::nullopt;

    const StoredRecord stored = item.cached_record_ ? *item.cached_record_ : StoredRecord{};
    Update update{&item, stored.name, changes, item.Record(), {}, false};
    update.record.name = item.GetName();
    // Without a cached record the item's name is looked up, so that a record already in the file
    // is updated and not doubled.
    if (!item.cached_record_)
        update.stored_name = item.GetName();

    PictureRecord& fixed = update.record.fixed;
    fixed = item.GetRecord();
    fixed.view = settings_.Caches(CachingFlag::ViewState) ? GetStorableView(fixed.view) : ViewState{};
    if (with_thumbnail)
        update.thumbnail = WriteThumbnailBlock(*lock.Image(), fixed.thumbnail_tag);
    // The recorded sides change only together with the block that they describe.
    if (!update.thumbnail.empty()) {
        fixed.thumbnail_width = static_cast<std::uint8_t>(lock.Image()->GetWidth());
        fixed.thumbnail_height = static_cast<std::uint8_t>(lock.Image()->GetHeight());
    }

    // Readers stop at a record that is too long, and would lose every record behind it.
    update.notes_too_large = GetRecordSize(update.record) > PictureRecord::kFixedSize + kMaxRecordPart;
    // The rest of the update is still stored. The item keeps its long notes, which go on differing
    // from the cached record, so the next `Write` reports them again.
    if (update.notes_too_large)
        CopyNotes(stored, update.record);
    return update;
}

void CFolderCache::MergeUpdate(const Update& update, PlannedRecord& planned)
{
    // The update's record goes in whole, and what the file knows better is then put back from
    // `old`.
    const StoredRecord old = std::exchange(planned.record, update.record);
    StoredRecord& record = planned.record;
    const bool is_new = old.fixed.place.offset == 0;
    // Notes that this update did not change come from the file just read, which may have newer
    // ones from another list of the same folder. A change of rotation alone thus cannot undo them.
    if (!is_new && !update.changes.HasAny({ItemChange::Notes, ItemChange::TextNoteStyle}))
        CopyNotes(old, record);
    if (!is_new && !update.changes.Has(ItemChange::ColorAdjust))
        record.fixed.color = old.fixed.color;

    // These describe the bytes now in the file, and overwriting only the fixed part must leave
    // them true. `BuildRecord` works them out anew for a whole record.
    record.fixed.place = old.fixed.place;
    record.fixed.notes = old.fixed.notes;
    record.fixed.name_hash = old.fixed.name_hash;
    // The item decides whether there is still a thumbnail, the file where it is. One dropped
    // because its picture was edited is dropped here too.
    record.fixed.thumbnail = record.fixed.thumbnail.HasContent() ? old.fixed.thumbnail : FileBlock{};
    planned.new_thumbnail = update.thumbnail;
    const bool keeps_layout = !is_new && update.thumbnail.empty() && HasSameTextsAndNotes(old, record);
    planned.work = keeps_layout ? Work::FixedPart : Work::Whole;
}

std::vector<PlannedRecord> CFolderCache::MakePlan(const CacheContents& contents,
                                                  std::span<const Update> updates) const
{
    // Starting from all the file's records keeps those of pictures that are not among the entries.
    std::vector<PlannedRecord> plan;
    CFolderContents folder(folder_);
    for (const StoredRecord& record : contents.records) {
        if (!compact_ || !folder.IsGone(record.name))
            plan.push_back({record, Work::None, {}});
    }

    // Indices stay good when `emplace_back` moves the records, but not when records are erased, so
    // blank ones go last.
    const auto places = IndexByName(plan);
    for (const Update& update : updates) {
        const auto place = places.find(update.stored_name);
        MergeUpdate(update, place == places.end() ? plan.emplace_back() : plan[place->second]);
    }
    // A blank record that nobody touched stays, as only those with work are looked at.
    std::erase_if(
        plan, [](const PlannedRecord& planned) { return planned.work != Work::None && IsBlank(planned); });
    return plan;
}

Result<std::vector<PlannedRecord>, ImageResult> CFolderCache::Store(std::span<const Update> updates) const
{
    // A file that is there but cannot be read just now may hold notes, so it is never replaced.
    const std::u16string path = GetPath();
    foundation::StreamPtr file = Open();
    if (!file && !IsMissing(path))
        return IMGERR_OPEN;
    auto read = file ? ReadCacheFile(*file) : CacheContents{};
    // Only a failure to read ends here. A file that is no cache file counts as empty below, and
    // its contents are given up.
    if (read.error() == IMGERR_STREAM)
        return IMGERR_STREAM;
    const CacheContents contents = read ? *std::move(read) : CacheContents{};

    std::vector<PlannedRecord> plan = MakePlan(contents, updates);
    ImageResult result = IMG_OK;
    if (CanUpdateInPlace(contents, plan)) {
        // The update opens the file by its path, so the reader is closed first. A rewrite is
        // handed the reader instead, to carry thumbnails over.
        file.reset();
        result = UpdateCacheFile(path, contents.end, plan);
    } else {
        result = RewriteCacheFile(path, std::move(file), plan);
    }
    if (result != IMG_OK)
        return result;
    return plan;
}

void CFolderCache::NoteWritten(const Update& update)
{
    CItem& item = *update.item;
    const ItemLock lock = LockItemThumbnail(item);
    if (!lock)
        return;
    // Notes edited while the file was being written lose their flag here, but they differ from the
    // record kept below, so `CompareRecord` still finds them.
    item.changes_ = {};
    item.cached_record_ = std::make_unique<StoredRecord>(update.record);
    if (!update.thumbnail.empty()) {
        PictureRecord& fixed = item.EditRecord().fixed;
        // The size alone marks the item as having a thumbnail; `FollowThumbnails` fills in where
        // it is.
        fixed.thumbnail.size = static_cast<std::uint32_t>(update.thumbnail.size());
        fixed.thumbnail_width = update.record.fixed.thumbnail_width;
        fixed.thumbnail_height = update.record.fixed.thumbnail_height;
    }
}

/// Writing moves thumbnails, also those of records that did not change.
void CFolderCache::FollowThumbnails(std::span<CItem* const> entries, std::span<const PlannedRecord> written)
{
    const auto places = IndexByName(written);
    for (CItem* item : entries) {
        const ItemLock lock = LockItemThumbnail(*item);
        if (!lock || !item->cached_record_ || !item->Record().fixed.thumbnail.HasContent())
            continue;
        const auto place = places.find(item->cached_record_->name);
        // A record that is no longer in the file leaves an empty block, so that the item does not
        // read from its old place.
        item->EditRecord().fixed.thumbnail =
            place == places.end() ? FileBlock{} : written[place->second].record.fixed.thumbnail;
    }
}

} // namespace orvane::catalog
