#include "catalog/items/item.h"
#include "catalog/records/record_format.h"

#include "imaging/image_buffer.h"

// The properties of an item that go into its record.
namespace orvane::catalog {

namespace {

TextNoteStyle MakeResetStyle()
{
    return {{}, 582, 10, 1, Rgb(0xE0, 0xE0, 0xE0), Rgb(0x20, 0x20, 0x20)};
}

/// Gives the field a new value and, when that is a change, notes it.
template <typename Field, typename Value>
bool Change(Field& field, Value&& value, ItemChanges& changes, ItemChange change)
{
    if (field == value)
        return false;
    field = std::forward<Value>(value);
    changes.Set(change);
    return true;
}

} // namespace

const StoredRecord& CItem::Record() const
{
    static const StoredRecord blank;
    return record_ ? *record_ : blank;
}

StoredRecord& CItem::EditRecord()
{
    if (!record_)
        record_ = std::make_unique<StoredRecord>();
    return *record_;
}

void CItem::AdoptRecord(const StoredRecord& record)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        EditRecord() = record;
}

PictureRecord CItem::GetRecord() const
{
    const ItemLock lock = LockItemThumbnail(*this);
    PictureRecord record = lock ? Record().fixed : PictureRecord{};
    record.file_time = file_time_;
    record.file_size = static_cast<std::uint32_t>(file_size_);
    return record;
}

ViewState CItem::GetViewState() const
{
    return GetRecord().view;
}

void CItem::SetZoom(float zoom)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        Change(EditRecord().fixed.view.zoom, zoom, changes_, ItemChange::View);
}

void CItem::SetRotation(int rotation)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        Change(EditRecord().fixed.view.rotation, rotation, changes_, ItemChange::Rotation);
}

void CItem::SetViewPosition(Point position)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        Change(EditRecord().fixed.view.position, position, changes_, ItemChange::View);
}

imaging::ColorAdjust CItem::GetColorAdjust() const
{
    return PackColorAdjust(GetRecord());
}

bool CItem::SetColorAdjust(const imaging::ColorAdjust& adjust)
{
    const ItemLock lock = LockItemThumbnail(*this);
    return lock &&
           Change(EditRecord().fixed.color, UnpackColorAdjust(adjust), changes_, ItemChange::ColorAdjust);
}

std::u16string CItem::GetTextNote() const
{
    const ItemLock lock = LockItemThumbnail(*this);
    return lock ? Record().text_note : std::u16string();
}

void CItem::SetTextNote(std::u16string_view text)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        Change(EditRecord().text_note, text, changes_, ItemChange::Notes);
}

void CItem::SetTextNoteStyle(const TextNoteStyle& style)
{
    if (const ItemLock lock = LockItemThumbnail(*this))
        Change(EditRecord().fixed.text_note_style, style, changes_, ItemChange::TextNoteStyle);
}

std::u16string CItem::GetSecondText() const
{
    const ItemLock lock = LockItemThumbnail(*this);
    return lock ? Record().second_text : std::u16string();
}

std::vector<std::uint8_t> CItem::GetNotes() const
{
    const ItemLock lock = LockItemThumbnail(*this);
    return lock ? Record().notes : std::vector<std::uint8_t>();
}

bool CItem::SetNotes(std::vector<std::uint8_t> blob)
{
    const ItemLock lock = LockItemThumbnail(*this);
    if (!lock || !Change(EditRecord().notes, std::move(blob), changes_, ItemChange::Notes))
        return false;
    EditRecord().fixed.notes = {0, static_cast<std::uint32_t>(Record().notes.size())};
    return true;
}

std::size_t CItem::GetNotesRoom() const
{
    const ItemLock lock = LockItemThumbnail(*this);
    return lock ? catalog::GetNotesRoom(Record()) : 0;
}

void CItem::Reset(Flags<ResetGroup> groups)
{
    const ItemLock lock = LockItemThumbnail(*this);
    if (!lock)
        return;
    if (groups.Has(ResetGroup::ColorAdjust))
        SetColorAdjust({});
    if (groups.Has(ResetGroup::TextNote)) {
        SetTextNote({});
        SetTextNoteStyle(MakeResetStyle());
    }
    if (groups.Has(ResetGroup::Notes))
        SetNotes({});
    if (groups.Has(ResetGroup::Thumbnail))
        ResetThumbnail();
    if (groups.Has(ResetGroup::SecondText))
        Change(EditRecord().second_text, std::u16string_view(), changes_, ItemChange::SecondText);
    if (groups.Has(ResetGroup::Zoom))
        SetZoom(ViewState::kUnsetZoom);
    if (groups.HasAny({ResetGroup::Zoom, ResetGroup::Position}))
        SetViewPosition(ViewState::kUnsetPosition);
    if (groups.Has(ResetGroup::Rotation))
        SetRotation(ViewState::kUnsetRotation);
}

void CItem::ResetThumbnail()
{
    if (imaging::CImageBuffer* thumbnail = GetImage(LockSlot::Thumbnail))
        thumbnail->Free();
    thumbnail_decode_ms_ = 0;

    PictureRecord& record = EditRecord().fixed;
    record.thumbnail = {};
    record.thumbnail_tag = 0;
    if (cached_record_ && cached_record_->fixed.thumbnail.HasContent())
        changes_.Set(ItemChange::Thumbnail);
}

void CItem::ClearCache(ForgetCache forget)
{
    Reset(ResetGroup::All);

    // The record stays linked until it has been written blank, which is what takes it out of the file.
    const ItemLock lock = LockItemThumbnail(*this);
    if (lock && forget == ForgetCache::Yes && cached_record_) {
        EditRecord().fixed.view = {};
        changes_.Set({ItemChange::Thumbnail, ItemChange::ColorAdjust, ItemChange::Notes});
    }
}

} // namespace orvane::catalog
