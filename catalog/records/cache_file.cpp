#include "catalog/records/cache_file.h"

#include "foundation/io/byte_writer.h"
#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"

#include <algorithm>

namespace orvane::catalog {

using imaging::ImageResult;
using enum ImageResult;
using Work = PlannedRecord::Work;

namespace {

struct HeaderForm {
    CacheVersion version;
    std::string_view magic;
    std::uint32_t size;
};
constexpr HeaderForm kCurrentHeader{CacheVersion::Current, "TAB 120", 248};
constexpr HeaderForm kOldHeader{CacheVersion::Old, "TAB 101", 96};

constexpr std::size_t kCommonHeaderSize = 60;
constexpr std::size_t kHeaderWordsOffset = 16;
constexpr std::size_t kHeaderSizeOffset = 48;
constexpr std::uint32_t kStoredShowFlags = 0xE202;

/// The file is written in pieces of about this size, not record by record.
constexpr std::size_t kWriteChunk = 65536;

/// Contents without records, which end where the first record starts.
Result<CacheContents, ImageResult> ReadHeader(CRecordReader& reader)
{
    const auto bytes = reader.ReadBytes(0, kCommonHeaderSize);
    if (!bytes)
        return bytes.error();
    foundation::ByteReader in(*bytes);
    const auto magic = in.Bytes(kCurrentHeader.magic.size());
    in.Seek(kHeaderSizeOffset);
    const std::uint32_t size = in.U32();
    in.Skip(4);
    const std::uint32_t first_record = in.U32();

    for (const HeaderForm& form : {kCurrentHeader, kOldHeader}) {
        if (!std::equal(magic.begin(), magic.end(), form.magic.begin()) || size != form.size)
            continue;
        if (first_record < size)
            return IMGERR_BAD_DATA;
        return CacheContents{form.version, {}, first_record, false};
    }
    return IMGERR_VERSION;
}

void PutHeader(foundation::ByteWriter& out)
{
    out.Text(kCurrentHeader.magic);
    out.Zeros(kHeaderWordsOffset - out.Position());
    for (const std::uint32_t word : {0, 1, 0, 0, 0, 17, 3, 0})
        out.U32(word);
    out.U32(kCurrentHeader.size);
    out.U32(kStoredShowFlags);
    out.U32(kCurrentHeader.size);
    out.Zeros(kCurrentHeader.size - out.Position());
}

bool IsNew(const PlannedRecord& planned)
{
    return planned.record.fixed.place.offset == 0;
}

bool Succeeded(ErrorCode error)
{
    return error == ErrorCode::Success;
}

bool WriteAt(platform::File& file, std::int64_t offset, std::span<const std::uint8_t> bytes)
{
    return file.Seek(offset) && Succeeded(file.Write(bytes));
}

bool OverwriteFixedParts(platform::File& file, std::span<const PlannedRecord> plan)
{
    return std::all_of(plan.begin(), plan.end(), [&](const PlannedRecord& planned) {
        const PictureRecord& fixed = planned.record.fixed;
        return planned.work != Work::FixedPart || WriteAt(file, fixed.place.offset, BuildFixedPart(fixed));
    });
}

bool AppendNewRecords(platform::File& file, std::int64_t end, std::span<PlannedRecord> plan)
{
    foundation::ByteWriter out;
    for (PlannedRecord& planned : plan) {
        if (!IsNew(planned))
            continue;
        const auto offset = end + static_cast<std::int64_t>(out.Position());
        const auto bytes = BuildRecord(planned.record, offset, planned.new_thumbnail);
        if (!bytes)
            return false;
        out.Bytes(*bytes);
    }
    return out.Position() == 0 || WriteAt(file, end, out.Data());
}

/// A thumbnail that cannot be read is left behind: it can be made again.
Bytes GetThumbnailBlock(const PlannedRecord& planned, std::optional<CRecordReader>& old_file)
{
    const FileBlock& block = planned.record.fixed.thumbnail;
    if (!planned.new_thumbnail.empty() || !old_file || !block.HasContent())
        return planned.new_thumbnail;
    return old_file->ReadBytes(block.offset, block.size).value_or({});
}

bool WriteWholeFile(platform::File& file, foundation::CStream* old_file, std::span<PlannedRecord> plan)
{
    std::optional<CRecordReader> reader;
    if (old_file)
        reader.emplace(*old_file);

    foundation::ByteWriter out;
    PutHeader(out);
    std::int64_t offset = kCurrentHeader.size;
    for (PlannedRecord& planned : plan) {
        const auto bytes = BuildRecord(planned.record, offset, GetThumbnailBlock(planned, reader));
        if (!bytes)
            return false;
        out.Bytes(*bytes);
        offset = planned.record.fixed.place.End();
        if (out.Position() >= kWriteChunk && !Succeeded(file.Write(out.Take())))
            return false;
    }
    return Succeeded(file.Write(out.Data()));
}

} // namespace

Result<CacheContents, ImageResult> ReadCacheFile(foundation::CStream& stream)
{
    CRecordReader reader(stream);
    auto contents = ReadHeader(reader);
    while (contents && contents->end != reader.GetFileSize()) {
        auto record = reader.ReadRecord(contents->end, RecordFile::Cache);
        if (record.error() == IMGERR_STREAM)
            return IMGERR_STREAM;
        if (!record) {
            contents->has_damaged_tail = true;
            break;
        }
        contents->end = record->fixed.place.End();
        contents->records.push_back(std::move(*record));
    }
    return contents;
}

bool CanUpdateInPlace(const CacheContents& contents, std::span<const PlannedRecord> plan)
{
    const auto stays = [](const PlannedRecord& planned) {
        return !IsNew(planned) && planned.work != Work::Whole;
    };
    return contents.version == CacheVersion::Current && !contents.has_damaged_tail &&
           !contents.records.empty() &&
           std::count_if(plan.begin(), plan.end(), stays) == std::ssize(contents.records);
}

ImageResult UpdateCacheFile(std::u16string_view path, std::int64_t end, std::span<PlannedRecord> plan)
{
    using namespace platform;
    auto file = CreateFile(path, FileAccess::Write, FileShare::Read, FileCreation::OpenExisting);
    if (!file || !OverwriteFixedParts(*file, plan))
        return IMGERR_WRITE;
    if (!AppendNewRecords(*file, end, plan)) {
        // Readers stop at half a record anyway; this only gives the room back.
        if (file->Seek(end))
            static_cast<void>(file->SetEndOfFile());
        return IMGERR_WRITE;
    }
    return Succeeded(file->Flush()) && Succeeded(file->Close()) ? IMG_OK : IMGERR_WRITE;
}

ImageResult RewriteCacheFile(std::u16string_view path, foundation::StreamPtr old_file,
                             std::span<PlannedRecord> plan)
{
    if (plan.empty()) {
        const bool exists = old_file != nullptr;
        old_file.reset();
        return !exists || Succeeded(platform::DeleteFile(path)) ? IMG_OK : IMGERR_WRITE;
    }

    auto pending = platform::PendingFile::Create(path);
    if (!pending || !WriteWholeFile(pending->GetFile(), old_file.get(), plan))
        return IMGERR_WRITE;
    old_file.reset();
    return Succeeded(pending->Commit()) ? IMG_OK : IMGERR_WRITE;
}

} // namespace orvane::catalog
