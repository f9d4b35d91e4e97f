// A toy archive plug-in, built from our own shell headers as a plug-in is. An archive is the bytes "ARCV"
// and then its entries, each a u16 count of UTF-16 units, that many units of its path inside the archive
// (with backslashes), a byte that is 1 for a folder, a u64 size and the bytes. Every change rewrites the
// archive beside itself and renames it into place, so that it is always the old or the new one.
//
// Faults for the tests: an entry whose name holds "broken" reads half and then
// fails; a file whose name holds "full" fills the disk half-way through; one whose name holds "nocommit"
// cannot be committed. `ArcvaneTakeLog` hands over, and forgets, the paths that the program released.

#include "shell/items/shell_folder.h"
#include "shell/items/shell_module.h"
#include "tests/support/modules/device_root.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace orvane;
using namespace orvane::shell;
using platform::ErrorCode;
using platform::FindData;

constexpr ItemKind kArchiveEntryKind = static_cast<ItemKind>(0x90);

// Paths given to ArcvaneRelease, each ended by a newline, until ArcvaneTakeLog empties it.
std::u16string released_log;

std::string ToDesktop(std::u16string_view device_path)
{
    return test_modules::ToDesktop(test_modules::FindDeviceRoot(), device_path);
}

bool Contains(std::u16string_view text, std::u16string_view part)
{
    return text.find(part) != text.npos;
}

// "a\b\c" gives "a\b", and "a" gives the empty path, which stands for the top level of the
// archive.
std::u16string GetParentOf(std::u16string_view inner)
{
    const std::size_t slash = inner.rfind(u'\\');
    return std::u16string(slash == inner.npos ? u"" : inner.substr(0, slash));
}

// An empty side adds no backslash. Locate relies on this for its first step, and LocateEntry for a
// call without a name.
std::u16string Join(std::u16string_view folder, std::u16string_view name)
{
    if (folder.empty() || name.empty())
        return std::u16string(folder.empty() ? name : folder);
    return std::u16string(folder) + u'\\' + std::u16string(name);
}

struct Entry {
    std::u16string path;
    bool is_folder = false;
    std::string bytes;
};

struct Archive {
    std::vector<Entry> entries;

    // The first match in file order, compared with case. The pointer goes into the vector, so
    // adding or erasing entries makes it invalid.
    Entry* Find(std::u16string_view path)
    {
        for (Entry& entry : entries) {
            if (entry.path == path)
                return &entry;
        }
        return nullptr;
    }

    // Looks at direct children only, which is enough for Delete to tell whether a folder is empty.
    bool HasContents(std::u16string_view folder) const
    {
        for (const Entry& entry : entries) {
            if (GetParentOf(entry.path) == folder)
                return true;
        }
        return false;
    }
};

// Gives nothing if the file cannot be opened, does not start with the four marker bytes or ends
// inside an entry. The marker alone is a valid archive without entries.
std::optional<Archive> Load(std::u16string_view device_path)
{
    std::ifstream file(ToDesktop(device_path), std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    if (!file.is_open() || bytes.compare(0, 4, "ARCV") != 0)
        return std::nullopt;
    Archive archive;
    std::size_t at = 4;
    // The count is compared with what is left, not added to the position first, so a huge size
    // from the file cannot wrap round. The position never passes the end.
    const auto take = [&](std::size_t count) -> std::optional<std::string> {
        if (bytes.size() - at < count)
            return std::nullopt;
        at += count;
        return bytes.substr(at - count, count);
    };
    // Little-endian, so it starts from the last byte: 34 12 (hex) becomes 0x12, then 0x1234.
    const auto number = [](const std::string& field) {
        std::uint64_t value = 0;
        for (std::size_t i = field.size(); i-- > 0;)
            value = value << 8 | static_cast<unsigned char>(field[i]);
        return value;
    };
    // Each field is taken only if the one before it was there, so a single test of the content
    // catches a cut at any point. An entry "a" with 3 bytes takes 2 + 2 + 1 + 8 + 3 = 16 bytes.
    while (at < bytes.size()) {
        const auto length = take(2);
        const auto path = length ? take(2 * number(*length)) : std::nullopt;
        const auto is_folder = path ? take(1) : std::nullopt;
        const auto size = is_folder ? take(8) : std::nullopt;
        const auto content = size ? take(number(*size)) : std::nullopt;
        if (!content)
            return std::nullopt;
        Entry entry{.is_folder = (*is_folder)[0] == 1, .bytes = *content};
        for (std::size_t i = 0; i < path->size(); i += 2)
            entry.path += static_cast<char16_t>(number(path->substr(i, 2)));
        archive.entries.push_back(std::move(entry));
    }
    return archive;
}

// Must write the fields in the order and widths that Load takes them. False means that the new
// content did not take the archive's place.
bool Store(std::u16string_view device_path, const Archive& archive)
{
    std::string bytes = "ARCV";
    const auto put = [&](std::uint64_t value, int width) {
        for (int i = 0; i < width; ++i)
            bytes += static_cast<char>(value >> 8 * i & 0xFF);
    };
    for (const Entry& entry : archive.entries) {
        put(entry.path.size(), 2);
        for (const char16_t unit : entry.path)
            put(unit, 2);
        put(entry.is_folder ? 1 : 0, 1);
        put(entry.bytes.size(), 8);
        bytes += entry.bytes;
    }
    const std::string path = ToDesktop(device_path);
    // In the same directory as the archive, so the rename stays within one file system and
    // replaces the old file in one step.
    const std::string incoming = path + ".arcv-new";
    const int file = open(incoming.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (file < 0)
        return false;
    // A short write counts as a failure. The data is synced before the rename, so the archive's
    // name is not moved to bytes still waiting to be written.
    const bool written =
        write(file, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size()) && fsync(file) == 0;
    // The close comes first in the condition so that it runs even after a failed write. The rename
    // is reached only when everything before it succeeded; otherwise the new file is removed and
    // the old archive stays.
    if (close(file) != 0 || !written || std::rename(incoming.c_str(), path.c_str()) != 0) {
        unlink(incoming.c_str());
        return false;
    }
    return true;
}

/// The archive that a record lies in, and its path inside it.
struct Place {
    std::u16string archive;
    // Empty for the archive itself.
    std::u16string inner;
};

class CArcModule;
CArcModule& GetModule();

// Holds its own copy of the entry's bytes, so rewriting the archive does not disturb a read in
// progress.
class CReadStream : public CShellStream {
public:
    CReadStream(std::string bytes, bool is_broken) : bytes_(std::move(bytes)), is_broken_(is_broken) {}

    std::size_t Read(std::span<std::uint8_t> buffer) override
    {
        // A broken entry of 10 bytes delivers 5, and the next call returns 0 with ReadFault. A
        // normal end also returns 0, but with Success, so the caller has to ask GetError to tell
        // them apart. An empty entry never fails.
        const std::size_t end = is_broken_ ? bytes_.size() / 2 : bytes_.size();
        if (is_broken_ && at_ >= end && !bytes_.empty()) {
            error_ = ErrorCode::ReadFault;
            return 0;
        }
        const std::size_t count = std::min(buffer.size(), end - at_);
        std::copy_n(bytes_.data() + at_, count, buffer.data());
        at_ += count;
        error_ = ErrorCode::Success;
        return count;
    }
    std::size_t Write(std::span<const std::uint8_t>) override
    {
        error_ = ErrorCode::AccessDenied;
        return 0;
    }
    ErrorCode GetError() const override { return error_; }

private:
    std::string bytes_;
    bool is_broken_;
    std::size_t at_ = 0;
    ErrorCode error_ = ErrorCode::Success;
};

// Collects the bytes in memory. The archive does not change until CommitWrite, so dropping the
// stream abandons the write.
class CWriteStream : public CShellStream {
public:
    CWriteStream(Place place, std::uint64_t expected, bool fills_disk, bool commits)
        : place(std::move(place)), commits(commits), limit_(fills_disk ? expected / 2 : UINT64_MAX)
    {
    }

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        // The inner minimum keeps the subtraction from going below zero. With 10 bytes expected
        // the limit is 5: a first write of 4 fits, a second of 4 stores 1 and reports DiskFull.
        const std::size_t count =
            std::min<std::uint64_t>(bytes.size(), limit_ - std::min(limit_, written.size()));
        written.append(reinterpret_cast<const char*>(bytes.data()), count);
        error_ = count < bytes.size() ? ErrorCode::DiskFull : ErrorCode::Success;
        return count;
    }
    std::size_t Read(std::span<std::uint8_t>) override
    {
        error_ = ErrorCode::AccessDenied;
        return 0;
    }
    ErrorCode GetError() const override { return error_; }

    const Place place;
    const bool commits;
    std::string written;

private:
    std::uint64_t limit_;
    ErrorCode error_ = ErrorCode::Success;
};

// Begin fills the state that Next walks through and CountFilesAndBytes starts from, so it has to
// come first. The reading and writing methods don't use that state; they load the archive afresh
// on each call.
class CArcFolder : public CShellFolder {
public:
    HResult Begin(EnumFlags flags, ItemSpan items, EnumFilter) override;
    ShellResult<ShellItemPtr> Next() override;
    Result<ItemTotals> CountFilesAndBytes(CShellItemListBase& list) override;
    void End() override { listed_.clear(); }

    Result<ShellStreamPtr> OpenRead(const CShellItem& item, FindData& data) override;
    Result<ShellStreamPtr> OpenWrite(const CShellItem* folder, std::u16string_view name, FindData& data,
                                     platform::IfExists if_exists) override;
    ErrorCode CommitWrite(ShellStreamPtr& stream, const FindData& source, platform::Durability) override;
    ErrorCode CreateFolder(const CShellItem* folder, std::u16string_view name) override;
    ErrorCode Delete(const CShellItem& item, std::u16string_view name) override;

private:
    static CShellItem MakeItem(const Entry& entry, const CShellItem& parent);
    ErrorCode CountFolder(CShellItemListBase& list, const CShellItem& folder, const Place& place,
                          const Archive& archive, ItemTotals& totals);

    EnumFlags flags_;
    std::vector<CShellItem> listed_;
    std::size_t next_ = 0;
    // The caller's items, not copies: they must outlive any CountFilesAndBytes that follows Begin.
    std::vector<const CShellItem*> items_;
};

class CArcModule : public CShellModule {
public:
    ShellResult<RefPtr<CShellFolder>> CreateFolder(platform::WindowHandle) override
    {
        return RefPtr<CShellFolder>(new CArcFolder);
    }

    // Paths are built on the parent's full path, so an entry's item must have a parent.
    std::optional<std::u16string> GetDetailsOf(const CShellItem& item, ItemColumn column) override
    {
        switch (column) {
        case ITEMCOL_NAME:
        case ITEMCOL_DISPLAYNAME:
        case ITEMCOL_FILENAME:
            return item.name;
        case ITEMCOL_FULLPATH:
            return GetItemText(*item.parent, ITEMCOL_FULLPATH) + u'\\' + item.name;
        case ITEMCOL_PARENTPATH:
            return GetItemText(*item.parent, ITEMCOL_FULLPATH);
        default:
            return std::nullopt;
        }
    }

    // Grants whatever is asked for except renaming.
    ShellResult<ItemCaps> GetAttributesOf(ItemSpan, ItemCaps wanted) override
    {
        return wanted.Without(SFGAO_CANRENAME);
    }
};

// The one instance. Its address also marks an item as an archive entry, which Locate and
// CountFilesAndBytes test for.
CArcModule& GetModule()
{
    static CArcModule module;
    return module;
}

// Climbs the parents while they belong to this module, putting each name in front. For c in folder
// b of x.arc, the inner path grows from "c" to "b\c"; then x.arc, the first item of another
// module, supplies the archive path.
Place Locate(const CShellItem& item)
{
    Place place;
    const CShellItem* at = &item;
    for (; at && at->module == &GetModule(); at = at->parent)
        place.inner = Join(at->name, place.inner);
    if (at)
        place.archive = GetItemText(*at, ITEMCOL_FULLPATH);
    return place;
}

/// Of the entry of that name in the folder, or of the folder itself without a name; nowhere without one.
Place LocateEntry(const CShellItem* folder, std::u16string_view name)
{
    if (!folder)
        return {};
    Place place = Locate(*folder);
    place.inner = Join(place.inner, name);
    return place;
}

// The item points to its parent, so the parent has to stay at its address for as long as the item
// is used.
CShellItem CArcFolder::MakeItem(const Entry& entry, const CShellItem& parent)
{
    CShellItem item{.module = &GetModule(),
                    .parent = &parent,
                    .root_tag = parent.root_tag,
                    .flags = static_cast<ItemFlag>(kArchiveEntryKind),
                    .size = entry.bytes.size()};
    item.attributes.Set(platform::FileAttribute::Directory, entry.is_folder);
    // For a top-level entry rfind gives npos, and npos + 1 wraps to 0, so the whole path is the
    // name.
    SetShellItemName(item, entry.path.substr(entry.path.rfind(u'\\') + 1));
    return item;
}

// Lists the contents of the first item only, but keeps all items for counting. The listing is a
// snapshot: later changes to the archive show only after another Begin.
HResult CArcFolder::Begin(EnumFlags flags, ItemSpan items, EnumFilter)
{
    if (items.empty())
        return E_FAIL;
    flags_ = flags;
    items_.assign(items.begin(), items.end());
    listed_.clear();
    next_ = 0;
    const Place place = Locate(*items.front());
    const auto archive = Load(place.archive);
    if (!archive)
        return E_FAIL;
    for (const Entry& entry : archive->entries) {
        // Folders are listed whether or not files were asked for.
        if (GetParentOf(entry.path) == place.inner && (entry.is_folder || flags.Has(EnumFlag::Files)))
            listed_.push_back(MakeItem(entry, *items.front()));
    }
    return S_OK;
}

// The end of the listing is reported as E_FAIL too.
ShellResult<ShellItemPtr> CArcFolder::Next()
{
    if (next_ >= listed_.size())
        return E_FAIL;
    return GetItemAllocator().Alloc(listed_[next_++]);
}

// Puts the items given to Begin, and everything below them, into the list. The totals count files
// and their bytes; folders are listed but not counted.
Result<ItemTotals> CArcFolder::CountFilesAndBytes(CShellItemListBase& list)
{
    ItemTotals totals;
    for (const CShellItem* item : items_) {
        const Place place = Locate(*item);
        const auto archive = Load(place.archive);
        if (!archive)
            return ErrorCode::FileNotFound;
        // An archive itself is not copied, only what it holds.
        const CShellItem* holder = item;
        if (item->module == &GetModule()) {
            // Children must hang from the list's own item, not from the caller's, so this becomes
            // the parent passed to CountFolder.
            holder = list.AllocItem(*item);
            if (!holder)
                return ErrorCode::NotEnoughMemory;
            if (!item->IsFolder()) {
                ++totals.files;
                totals.bytes += item->size;
                continue;
            }
        }
        if (const ErrorCode error = CountFolder(list, *holder, place, *archive, totals);
            error != ErrorCode::Success)
            return error;
    }
    return totals;
}

// Adds the files of one level first, then each folder followed by its contents, so a parent always
// precedes its children. With d, d\b.txt of 4 bytes and a.txt of 3, the order is a.txt, d, b.txt,
// and the totals are 2 files and 7 bytes.
ErrorCode CArcFolder::CountFolder(CShellItemListBase& list, const CShellItem& folder, const Place& place,
                                  const Archive& archive, ItemTotals& totals)
{
    std::vector<const Entry*> folders;
    for (const Entry& entry : archive.entries) {
        if (GetParentOf(entry.path) != place.inner)
            continue;
        if (entry.is_folder) {
            folders.push_back(&entry);
        } else if (list.AllocItem(MakeItem(entry, folder))) {
            ++totals.files;
            totals.bytes += entry.bytes.size();
        } else {
            return ErrorCode::NotEnoughMemory;
        }
    }
    for (const Entry* entry : folders) {
        const CShellItem* item = list.AllocItem(MakeItem(*entry, folder));
        if (!item)
            return ErrorCode::NotEnoughMemory;
        const ErrorCode error = CountFolder(list, *item, {place.archive, entry->path}, archive, totals);
        if (error != ErrorCode::Success)
            return error;
    }
    return ErrorCode::Success;
}

Result<ShellStreamPtr> CArcFolder::OpenRead(const CShellItem& item, FindData& data)
{
    const Place place = Locate(item);
    auto archive = Load(place.archive);
    const Entry* entry = archive ? archive->Find(place.inner) : nullptr;
    if (!entry || entry->is_folder)
        return ErrorCode::FileNotFound;
    // The size comes from the archive as it is now, the time from the item, since entries store
    // none.
    data = FindData{.last_write_time = item.last_write_time,
                    .size = entry->bytes.size(),
                    .name = std::u16string(item.GetFileName())};
    return ShellStreamPtr(new CReadStream(entry->bytes, Contains(item.name, u"broken")));
}

// On entry, data.size is the expected size, from which the full-disk fault takes its limit. If the
// entry exists and may not be replaced, data returns describing that entry instead.
Result<ShellStreamPtr> CArcFolder::OpenWrite(const CShellItem* folder, std::u16string_view name,
                                             FindData& data, platform::IfExists if_exists)
{
    const Place place = LocateEntry(folder, name);
    auto archive = Load(place.archive);
    if (!archive)
        return ErrorCode::PathNotFound;
    if (const Entry* existing = archive->Find(place.inner);
        existing && if_exists == platform::IfExists::Fail) {
        data = FindData{.size = existing->bytes.size(), .name = std::u16string(name)};
        return ErrorCode::FileExists;
    }
    return ShellStreamPtr(
        new CWriteStream(place, data.size, Contains(name, u"full"), !Contains(name, u"nocommit")));
}

ErrorCode CArcFolder::CommitWrite(ShellStreamPtr& stream, const FindData&, platform::Durability)
{
    // Takes the stream from the caller at once, so the caller's pointer is null after a failure as
    // well.
    const RefPtr<CShellStream> held = std::exchange(stream, nullptr);
    // Unchecked cast: the stream must be one that OpenWrite made.
    const auto& written = static_cast<const CWriteStream&>(*held);
    // Loaded again because other entries may have changed since OpenWrite; only this one is
    // replaced or added.
    auto archive = Load(written.place.archive);
    if (!archive || !written.commits)
        return ErrorCode::WriteFault;
    if (Entry* existing = archive->Find(written.place.inner))
        existing->bytes = written.written;
    else
        archive->entries.push_back({written.place.inner, false, written.written});
    return Store(written.place.archive, *archive) ? ErrorCode::Success : ErrorCode::WriteFault;
}

ErrorCode CArcFolder::CreateFolder(const CShellItem* folder, std::u16string_view name)
{
    const Place place = LocateEntry(folder, name);
    auto archive = Load(place.archive);
    if (!archive)
        return ErrorCode::PathNotFound;
    // A file of that name blocks the folder just as a folder does.
    if (archive->Find(place.inner))
        return ErrorCode::AlreadyExists;
    archive->entries.push_back({place.inner, true, {}});
    return Store(place.archive, *archive) ? ErrorCode::Success : ErrorCode::WriteFault;
}

// Without a name it deletes the item itself, otherwise the entry of that name within it. A folder
// has to be emptied first, since its contents are not deleted along with it.
ErrorCode CArcFolder::Delete(const CShellItem& item, std::u16string_view name)
{
    const Place place = LocateEntry(&item, name);
    auto archive = Load(place.archive);
    const Entry* entry = archive ? archive->Find(place.inner) : nullptr;
    if (!entry)
        return ErrorCode::FileNotFound;
    if (entry->is_folder && archive->HasContents(place.inner))
        return ErrorCode::DirNotEmpty;
    // This invalidates the entry pointer found above, so nothing may use it from here on.
    std::erase_if(archive->entries, [&](const Entry& each) { return each.path == place.inner; });
    return Store(place.archive, *archive) ? ErrorCode::Success : ErrorCode::WriteFault;
}

} // namespace

#pragma GCC visibility push(default)
extern "C" {

// The module is a static object that stays owned here; the caller must not delete it.
CShellModule* ArcvaneOpen()
{
    return &GetModule();
}

bool ArcvaneRelease(const char16_t* path)
{
    released_log += path;
    released_log += u'\n';
    return true;
}

const char16_t* ArcvaneTakeLog()
{
    // Keeps the text alive after the return; the pointer is valid until the next call.
    static std::u16string taken;
    taken = std::exchange(released_log, {});
    return taken.c_str();
}

} // extern "C"
#pragma GCC visibility pop
