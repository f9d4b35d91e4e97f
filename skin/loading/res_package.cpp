/*
 * Reads a package's index into memory once and then serves entries as streams over their own
 * copies of the data. `Open` checks the header, collects the entries and sorts them by hash, which
 * `Find` relies on for its binary search. The file stays open because `OpenStream` reads an
 * entry's data only when asked. Entry indexes are places in the sorted order, not in the file, and
 * hold until `Close`.
 */
#include "skin/loading/res_package.h"

#include "foundation/io/byte_reader.h"
#include "foundation/io/memory_stream.h"
#include "foundation/io/open_stream.h"
#include "foundation/memory/mem_buffer.h"
#include "foundation/text/string_hash.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "skin/loading/hash_search.h"

#include <array>

namespace orvane::skin {

using namespace foundation;

namespace {

constexpr std::string_view kMagic = "TP#";
constexpr std::uint8_t kVersion = 1;
// Three bytes of magic, one of version, one reserved and two for the entry count.
constexpr std::size_t kPackageHeaderSize = 7;
// Offset, size and hash take four bytes each, the name's length two. The name itself follows.
constexpr std::size_t kEntryHeaderSize = 14;

/// A loose file has no index to check its size against.
constexpr std::int64_t kLargestEntry = 64 << 20;

/// Reads the bytes into a stream that keeps them, with a zero after them so that a text can be parsed in
/// place.
CResPackage::EntryStream ReadIntoMemory(CStream& file, std::int64_t offset, std::int64_t size)
{
    // Members are destroyed in reverse order, so the stream goes before the bytes it reads.
    struct Contents {
        MemBuffer<std::uint8_t> bytes;
        std::optional<CMemoryStream> stream;
    };

    if (size < 0 || size > kLargestEntry)
        return nullptr;
    const auto contents = std::make_shared<Contents>();
    contents->bytes = MemBuffer<std::uint8_t>(size + 1);
    if (!contents->bytes)
        return nullptr;
    const auto data = contents->bytes.Span().first(size);
    if (!file.SeekTo(offset) || !file.ReadExactly(data))
        return nullptr;
    contents->bytes[size] = 0;
    // The result points at the stream but shares ownership of the whole `Contents`, so the bytes
    // live as long as any holder. The stream's span leaves out the closing zero.
    return {contents, &contents->stream.emplace(std::span<const std::uint8_t>(data))};
}

} // namespace

bool CResPackage::Open(std::u16string_view path)
{
    if (file_ || invalid_)
        return !invalid_;

    // Without a backslash `rfind` gives `npos`, and adding 1 wraps it to 0: the folder is empty.
    // It is set before the file is opened, so loose files are found even when there is no package.
    folder_ = path.substr(0, path.rfind(u'\\') + 1);
    file_ = foundation::OpenStream(path);
    if (!file_)
        return false;

    const auto count = ReadEntryCount();
    if (!count) {
        file_.reset();
        invalid_ = true;
        return false;
    }
    // What stands before the damage in an index is still good.
    while (entries_.size() < *count) {
        auto entry = ReadEntry();
        if (!entry)
            break;
        entries_.push_back(std::move(*entry));
    }
    // Stable, so that of two entries with the same name the one that comes first in the file is
    // found.
    std::stable_sort(entries_.begin(), entries_.end(),
                     [](const Entry& a, const Entry& b) { return a.hash < b.hash; });
    return true;
}

std::optional<std::uint16_t> CResPackage::ReadEntryCount()
{
    std::array<std::uint8_t, kPackageHeaderSize> header{};
    if (!file_->ReadExactly(header))
        return std::nullopt;
    ByteReader reader(header);
    if (platform::AsText(reader.Bytes(kMagic.size())) != kMagic || reader.U8() != kVersion)
        return std::nullopt;
    reader.Skip(1); // reserved
    return reader.U16();
}

std::optional<CResPackage::Entry> CResPackage::ReadEntry()
{
    std::array<std::uint8_t, kEntryHeaderSize> header{};
    if (!file_->ReadExactly(header))
        return std::nullopt;
    ByteReader reader(header);
    // Braced initializers run from left to right, so the three reads follow the order of the
    // fields in the file.
    Entry entry{.offset = reader.U32(), .size = reader.U32(), .hash = reader.U32()};
    // The length counts bytes, not characters.
    std::vector<std::uint8_t> name(reader.U16());
    if (!file_->ReadExactly(name))
        return std::nullopt;
    entry.name = platform::FromUtf16Bytes(name);

    // The data lies between its own name and the end of the file, so the walk always moves on.
    const std::int64_t end = std::int64_t{entry.offset} + entry.size;
    // The sum is taken in 64 bits: offset 0xFFFFFFF0 with size 0x20 would wrap to 0x10 in 32 and
    // pass as inside the file. Seeking to the end leaves the file at the next entry's header.
    if (entry.offset < file_->Tell() || end > file_->GetSize() || !file_->SeekTo(end))
        return std::nullopt;
    return entry;
}

// Streams already handed out stay usable, since they own their bytes. The callers' values are
// forgotten, not freed.
void CResPackage::Close()
{
    file_.reset();
    invalid_ = false;
    entries_.clear();
}

std::optional<std::size_t> CResPackage::Find(std::u16string_view name) const
{
    const Entry* found = FindByHash(entries_, HashStringNoCaseW(name), [&](const Entry& entry) {
        return platform::EqualsNoCase(entry.name, name);
    });
    if (!found)
        return std::nullopt;
    return found - entries_.data();
}

CResPackage::EntryStream CResPackage::OpenStream(std::u16string_view name, Cache cache)
{
    const std::u16string loose_path = (IsAbsoluteSkinPath(name) ? std::u16string() : folder_).append(name);
    if (const StreamPtr loose = OpenBufferedFileStream(loose_path, 0)) {
        // A loose file that is too large or cannot be read falls through to the package's entry.
        // One that can is read anew on each call, whatever `cache` says.
        if (auto stream = ReadIntoMemory(*loose, 0, loose->GetSize()))
            return stream;
    }

    const auto index = Find(name);
    if (!index)
        return nullptr;
    // An entry was found, so `file_` is open: entries exist only between a successful `Open` and
    // `Close`.
    Entry& entry = entries_[*index];
    if (entry.cached) {
        // All holders share this one stream and its position, so asking again rewinds it for them
        // too.
        entry.cached->SeekTo(0);
        return entry.cached;
    }
    auto stream = ReadIntoMemory(*file_, entry.offset, entry.size);
    // A failed read stores null, so the next call tries again.
    if (cache == Cache::Yes)
        entry.cached = stream;
    return stream;
}

std::u16string_view CResPackage::GetEntryName(std::size_t index) const
{
    return index < entries_.size() ? entries_[index].name : std::u16string_view();
}

SkinPicture* CResPackage::GetEntryValue(std::size_t index) const
{
    return index < entries_.size() ? entries_[index].value : nullptr;
}

void CResPackage::SetEntryValue(std::size_t index, SkinPicture* value)
{
    if (index < entries_.size())
        entries_[index].value = value;
}

} // namespace orvane::skin
