/*
 * Keeps the index of one bin in a file of three parts: a header, a table of slots with spare room,
 * and an area of null-terminated UTF-16 paths. The slots are held in memory; paths are read from
 * the file on request. The constructor opens and checks the file, and closes it if the check
 * fails, after which changes are refused. Adding writes in place, while removing, growing and
 * converting build a temporary file and swap it in. Entries stand oldest first, and searching and
 * purging rely on that order.
 */
#include "shell/recycle/recycle_index.h"

#include "foundation/files/path.h"
#include "foundation/io/byte_writer.h"
#include "foundation/io/crc32.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"

#include <algorithm>
#include <array>
#include <limits>
#include <unordered_set>

namespace orvane::shell {

using namespace platform;
using foundation::GetFileNamePart;

namespace {

constexpr std::uint32_t kMagic = 0xAAEECCBB;
/// Its path offsets count from the start of the file.
constexpr std::uint32_t kOlderMagic = 0xEEBBCCAA;

// Four 32-bit fields: magic, slots in use, capacity and total size. A slot has three: hash, size
// and path offset.
constexpr std::size_t kHeaderSize = 16;
constexpr std::size_t kSlotSize = 12;
constexpr std::uint32_t kGrowthStep = 256;
constexpr std::size_t kCopyBufferSize = 32768;

/// Far beyond any real bin. It bounds what a damaged header can make us allocate and write.
constexpr std::uint32_t kMaxCapacity = 1 << 22;

// A read that meets the end of the file can succeed with fewer bytes than the buffer holds, so
// callers that need them all compare the count.
Result<std::size_t> ReadAt(File& file, std::uint64_t offset, std::span<std::uint8_t> buffer)
{
    const auto position = file.Seek(static_cast<std::int64_t>(offset));
    return position ? file.Read(buffer) : position.error();
}

bool WriteAt(File& file, std::uint64_t offset, std::span<const std::uint8_t> bytes)
{
    return file.Seek(static_cast<std::int64_t>(offset)) && file.Write(bytes) == ErrorCode::Success;
}

bool SetLength(File& file, std::uint64_t length)
{
    return file.Seek(static_cast<std::int64_t>(length)) && file.SetEndOfFile() == ErrorCode::Success;
}

} // namespace

std::uint32_t HashBinFileName(std::u16string_view name)
{
    // Names that differ only in case must get the same hash, because Find skips every slot whose
    // hash differs.
    return foundation::Crc32(ToUtf16Bytes(ToLower(name)));
}

std::unique_ptr<IRecycleBinIndex> OpenRecycleIndex(std::u16string_view bin_folder, CreateIndex create)
{
    return std::make_unique<CRecycleBinIndex>(bin_folder, create);
}

std::uint64_t CRecycleBinIndex::Table::GetPathAreaStart() const
{
    // The paths begin after the room for all slots, used or not: with a capacity of 256, at 16 +
    // 256 * 12 = 3088.
    return kHeaderSize + std::uint64_t{capacity} * kSlotSize;
}

std::vector<std::uint8_t> CRecycleBinIndex::Table::EncodeHeader() const
{
    // The field wraps at 4 GB, so nothing here relies on it.
    std::uint32_t total = 0;
    for (const Slot& slot : slots)
        total += slot.size;
    foundation::ByteWriter writer;
    for (const std::uint32_t field : {kMagic, static_cast<std::uint32_t>(slots.size()), capacity, total})
        writer.U32(field);
    return writer.Take();
}

std::vector<std::uint8_t> CRecycleBinIndex::EncodeSlots(std::span<const Slot> slots)
{
    foundation::ByteWriter writer;
    for (const Slot& slot : slots) {
        for (const std::uint32_t field : {slot.hash, slot.size, slot.path_offset})
            writer.U32(field);
    }
    return writer.Take();
}

CRecycleBinIndex::CRecycleBinIndex(std::u16string_view bin_folder, CreateIndex create)
    : folder_(bin_folder), path_(foundation::JoinPath(bin_folder, kRecycleIndexName))
{
    // A missing file is made only on request. After any other failure to open, nothing on the disk
    // is touched.
    if (OpenFile() == ErrorCode::FileNotFound && create == CreateIndex::Yes) {
        CreateRecycleIndexFile();
        return;
    }
    const Validity validity = file_.IsOpen() ? Validate() : Validity::Unreadable;
    if (validity != Validity::Good)
        CloseFile();
    // Only a file that was read and found malformed is deleted; an unreadable one stays. It must
    // be closed by now, as it is held without sharing.
    if (validity == Validity::Damaged) {
        DeleteFile(path_);
        RemoveDirectory(folder_);
    }
}

ErrorCode CRecycleBinIndex::OpenFile()
{
    auto file = CreateFile(path_, FileAccess::ReadWrite, FileShare::None, FileCreation::OpenExisting);
    if (!file)
        return file.error();
    file_ = std::move(*file);
    return ErrorCode::Success;
}

void CRecycleBinIndex::CloseFile()
{
    file_ = {};
    table_ = {};
    path_area_size_ = 0;
}

void CRecycleBinIndex::CreateRecycleIndexFile()
{
    // With no file open there are no paths to copy, so this writes an empty table with room for
    // 256 slots and opens the result.
    Rewrite({.capacity = kGrowthStep}, {});
}

CRecycleBinIndex::Validity CRecycleBinIndex::Validate()
{
    std::array<std::uint8_t, kHeaderSize> header{};
    const auto length = file_.GetSize();
    if (!length || !ReadAt(file_, 0, header))
        return Validity::Unreadable;

    foundation::ByteReader reader(header);
    const std::uint32_t magic = reader.U32();
    const std::uint32_t count = reader.U32();
    table_.capacity = reader.U32();
    // These checks come before the slots are read, because count decides how much memory that
    // takes. It is held to the capacity, to kMaxCapacity and to what the file is long enough to
    // contain.
    if ((magic != kMagic && magic != kOlderMagic) || count > table_.capacity ||
        table_.capacity > kMaxCapacity || *length < kHeaderSize + count * kSlotSize)
        return Validity::Damaged;

    // The file may end within the unused slots; the minimum then makes the path area empty where a
    // plain subtraction would wrap.
    path_area_size_ = *length - std::min(*length, table_.GetPathAreaStart());
    const bool is_usable = ReadIndexTable(count) && (magic == kMagic || ConvertOlderLayout());
    return is_usable ? Validity::Good : Validity::Unreadable;
}

bool CRecycleBinIndex::ReadIndexTable(std::uint32_t count)
{
    std::vector<std::uint8_t> bytes(count * kSlotSize);
    if (count > 0 && ReadAt(file_, kHeaderSize, bytes).value_or(0) != bytes.size())
        return false;
    foundation::ByteReader reader(bytes);
    table_.slots.resize(count);
    for (Slot& slot : table_.slots)
        slot = {reader.U32(), reader.U32(), reader.U32()};
    return true;
}

bool CRecycleBinIndex::ConvertOlderLayout()
{
    Table converted = table_;
    // Offsets from the start of the file become offsets into the path area: with a capacity of
    // 256, 3100 becomes 3100 - 3088 = 12.
    for (Slot& slot : converted.slots)
        slot.path_offset -= static_cast<std::uint32_t>(table_.GetPathAreaStart());
    return Rewrite(std::move(converted), {});
}

bool CRecycleBinIndex::Add(std::uint32_t size, std::u16string_view origin)
{
    const std::u16string_view name = GetFileNamePart(origin);
    // The offset of the new path must fit the 32 bits of its slot. GetEntry reads at most kMaxPath
    // characters, terminator included, so a longer path could not be read back.
    if (!file_.IsOpen() || name.empty() || origin.size() >= kMaxPath ||
        path_area_size_ > std::numeric_limits<std::uint32_t>::max())
        return false;
    if (table_.slots.size() == table_.capacity && !Grow())
        return false;
    return AppendEntry({HashBinFileName(name), size, static_cast<std::uint32_t>(path_area_size_)}, origin);
}

bool CRecycleBinIndex::AppendEntry(Slot slot, std::u16string_view origin)
{
    const std::vector<std::uint8_t> path = ToUtf16Bytes(std::u16string(origin) + u'\0');
    const std::uint64_t end = table_.GetPathAreaStart() + path_area_size_;
    // Add has made sure of a free slot, so this stays below the path area.
    const std::uint64_t slot_offset = kHeaderSize + table_.slots.size() * kSlotSize;
    table_.slots.push_back(slot);

    // The header goes last: until then the entry does not count.
    if (WriteAt(file_, end, path) && WriteAt(file_, slot_offset, EncodeSlots({&slot, 1})) &&
        WriteAt(file_, 0, table_.EncodeHeader()) && file_.Flush() == ErrorCode::Success) {
        path_area_size_ += path.size();
        return true;
    }
    table_.slots.pop_back();
    // The failed attempt may have changed the header, so the old count is written again and the
    // new path cut off. If that fails too, the file may no longer match the table, and the index
    // closes.
    if (!WriteAt(file_, 0, table_.EncodeHeader()) || !SetLength(file_, end))
        CloseFile();
    return false;
}

bool CRecycleBinIndex::Grow()
{
    const std::uint32_t capacity = table_.capacity + kGrowthStep;
    // Offsets count from the path area and stay as they are while the area moves, from 3088 to
    // 6160 when 256 slots become 512. A rewrite can succeed and the reopening still fail, hence
    // the last check.
    return capacity <= kMaxCapacity && Rewrite({capacity, table_.slots}, {}) && file_.IsOpen();
}

std::optional<RecycleEntry> CRecycleBinIndex::GetEntry(std::size_t index)
{
    if (index >= table_.slots.size())
        return std::nullopt;
    const Slot& slot = table_.slots[index];
    // The length of a path is not stored, so the read takes the longest one possible and may run
    // into the paths behind it.
    std::array<std::uint8_t, kMaxPath * sizeof(char16_t)> bytes{};
    const std::size_t count = ReadAt(file_, table_.GetPathAreaStart() + slot.path_offset, bytes).value_or(0);
    std::u16string origin = FromUtf16Bytes(std::span(bytes).first(count));

    // A path that lost its end would name another file.
    const bool is_terminated = origin.size() < count / sizeof(char16_t);
    if (!is_terminated || GetFileNamePart(origin).empty())
        return std::nullopt;
    return RecycleEntry{index, slot.size, std::move(origin)};
}

std::optional<RecycleEntry> CRecycleBinIndex::Find(std::u16string_view name)
{
    const std::uint32_t hash = HashBinFileName(name);
    // Going backwards meets the newest entry first. Different names can share a hash, so the path
    // itself decides.
    for (std::size_t index = table_.slots.size(); index-- > 0;) {
        if (table_.slots[index].hash != hash)
            continue;
        if (auto entry = GetEntry(index); entry && EqualsNoCase(GetFileNamePart(entry->origin), name))
            return entry;
    }
    return std::nullopt;
}

bool CRecycleBinIndex::RemoveRange(std::size_t first, std::size_t last)
{
    if (first > last || last >= table_.slots.size())
        return false;
    // Paths lie in the order of their slots, so the dropped stretch runs from the first entry's
    // path to that of the entry after the last, or to the end of the area. Offsets from a damaged
    // slot are held within the area, and the end is never before the beginning.
    const auto path_start = [&](std::size_t index) {
        return index < table_.slots.size()
                   ? std::min<std::uint64_t>(table_.slots[index].path_offset, path_area_size_)
                   : path_area_size_;
    };
    const PathRange dropped{path_start(first), std::max(path_start(first), path_start(last + 1))};

    Table rest{.capacity = table_.capacity};
    for (std::size_t index = 0; index < table_.slots.size(); ++index) {
        Slot slot = table_.slots[index];
        // Paths behind the gap move down by its length: with paths at 0, 40 and 100, dropping the
        // middle entry puts the third at 40.
        if (index > last)
            slot.path_offset -= static_cast<std::uint32_t>(dropped.end - dropped.begin);
        if (index < first || index > last)
            rest.slots.push_back(slot);
    }
    return Rewrite(std::move(rest), dropped);
}

void CRecycleBinIndex::Purge(int percent)
{
    if (file_.IsOpen())
        PurgeTo(RecycleBinLimit(path_, percent));
}

void CRecycleBinIndex::PurgeTo(std::uint64_t limit)
{
    const std::vector<bool> is_superseded = FindSupersededEntries();
    std::uint64_t total = 0;
    for (std::size_t index = 0; index < table_.slots.size(); ++index)
        total += is_superseded[index] ? 0 : table_.slots[index].size;

    std::size_t passed = 0;
    // For sizes 50, 30 and 20 and a limit of 60, the total falls from 100 to 50 and one entry is
    // passed. The index stays in range, as the total reaches 0 at the last counted entry at the
    // latest.
    for (; total > limit; ++passed) {
        if (is_superseded[passed])
            continue;
        if (const auto entry = GetEntry(passed))
            DeleteFile(foundation::JoinPath(folder_, GetFileNamePart(entry->origin)));
        total -= table_.slots[passed].size;
    }
    // All passed entries, superseded ones included, leave in a single rewrite.
    if (passed > 0)
        RemoveRange(0, passed - 1);
}

/// A bin holds one file of each name, that of the newest entry; the older entries stand for nothing. The hash
/// alone decides, so that a path that cannot be read spares a file and never costs one.
std::vector<bool> CRecycleBinIndex::FindSupersededEntries() const
{
    std::vector<bool> is_superseded(table_.slots.size());
    std::unordered_set<std::uint32_t> newer;
    // The insertion fails for a hash already met nearer the end, which marks the older entry:
    // hashes A, B, A give true, false, false.
    for (std::size_t index = table_.slots.size(); index-- > 0;)
        is_superseded[index] = !newer.insert(table_.slots[index].hash).second;
    return is_superseded;
}

/// Puts a file with this table, and the present paths but for those dropped, in the place of the index.
bool CRecycleBinIndex::Rewrite(Table table, PathRange dropped)
{
    bool is_replaced = WriteTemp(table, dropped);
    if (is_replaced) {
        // The index is open without sharing, so it is closed before it is replaced, but only after
        // WriteTemp has copied the paths out of it.
        file_ = {};
        is_replaced = DeleteAndRenameFile(path_, GetTempPath()) == ErrorCode::Success;
        if (is_replaced) {
            // The members change only once the new file is in place. After a failure they still
            // describe the old one, which is opened again below.
            table_ = std::move(table);
            path_area_size_ -= dropped.end - dropped.begin;
        }
        if (OpenFile() != ErrorCode::Success)
            CloseFile();
    }
    if (!is_replaced)
        DeleteFile(GetTempPath());
    return is_replaced;
}

bool CRecycleBinIndex::WriteTemp(const Table& table, PathRange dropped)
{
    // What a crash left there, or a card brought along, could be a link to some other file.
    DeleteFile(GetTempPath());
    // CreateNew fails if the deletion left something there, so an existing file is not written to.
    auto temp = CreateFile(GetTempPath(), FileAccess::Write, FileShare::None, FileCreation::CreateNew);
    // SetLength does two jobs: it extends the file over the unused slots, and it leaves the
    // position at the path area, where both copies write on without seeking.
    return temp && WriteAt(*temp, 0, table.EncodeHeader()) &&
           WriteAt(*temp, kHeaderSize, EncodeSlots(table.slots)) &&
           SetLength(*temp, table.GetPathAreaStart()) && CopyToTemp(*temp, {0, dropped.begin}) &&
           CopyToTemp(*temp, {dropped.end, path_area_size_}) && temp->Close() == ErrorCode::Success;
}

bool CRecycleBinIndex::CopyToTemp(File& temp, PathRange paths)
{
    std::array<std::uint8_t, kCopyBufferSize> buffer;
    for (std::uint64_t offset = paths.begin; offset < paths.end; offset += buffer.size()) {
        const auto chunk =
            std::span(buffer).first(std::min<std::uint64_t>(buffer.size(), paths.end - offset));
        // The start comes from table_, still the old table, because file_ has the old layout even
        // when the new capacity is larger.
        if (ReadAt(file_, table_.GetPathAreaStart() + offset, chunk).value_or(0) != chunk.size() ||
            temp.Write(chunk) != ErrorCode::Success)
            return false;
    }
    return true;
}

std::u16string CRecycleBinIndex::GetTempPath() const
{
    return foundation::JoinPath(folder_, kRecycleTempIndexName);
}

} // namespace orvane::shell
