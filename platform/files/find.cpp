#include "platform/files/find.h"

#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/files/location.h"
#include "platform/text/case.h"

#include <algorithm>
#include <dirent.h>

namespace orvane::platform {
namespace {

using FolderStream = std::unique_ptr<DIR, int (*)(DIR*)>;

/// Reads the entries of one folder that match a pattern: first the mounts in it, then what is on the disk.
class FolderReader {
public:
    FolderReader(FolderStream stream, const Location& folder, std::u16string_view pattern)
        : stream_(std::move(stream)), describer_(dirfd(stream_.get())), pattern_(pattern),
          mounts_(Lasting<MountTable>().GetMountsIn(folder.device_path))
    {
    }

    Result<FindData> Next()
    {
        while (next_mount_ < mounts_.size()) {
            auto mount = DescribeMount(mounts_[next_mount_++]);
            if (mount && MatchesWildcard(mount->name, pattern_))
                return mount;
        }
        return NextOnDisk();
    }

private:
    Result<FindData> NextOnDisk()
    {
        for (;;) {
            errno = 0;
            const dirent* entry = readdir(stream_.get());
            if (!entry)
                return errno == 0 ? ErrorCode::NoMoreFiles : ErrorFromErrno(errno);
            std::u16string name = describer_.GetDeviceName(entry->d_name);
            if (name == u"." || name == u".." || !MatchesWildcard(name, pattern_) || IsCoveredByMount(name))
                continue;
            auto data = describer_.Describe(entry->d_name, std::move(name));
            if (data)
                return data;
            if (data.error() != ErrorCode::FileNotFound)
                return DescribeUnreadable(*entry);
        }
    }

    /// One entry that will not say what it is, such as a dead network mount, must not hide the others.
    FindData DescribeUnreadable(const dirent& entry) const
    {
        struct stat status {};
        status.st_mode = DTTOIF(entry.d_type) | S_IWUSR;
        FindData data = describer_.Describe(status, describer_.GetDeviceName(entry.d_name));
        data.attributes.Set(FileAttribute::Link, entry.d_type == DT_LNK);
        return data;
    }

    bool IsCoveredByMount(const std::u16string& name) const
    {
        return std::any_of(mounts_.begin(), mounts_.end(), [&](const Mount& mount) {
            return EndsWithNoCase(mount.device_path, u'\\' + name);
        });
    }

    FolderStream stream_;
    EntryDescriber describer_;
    std::u16string pattern_;
    std::vector<Mount> mounts_;
    std::size_t next_mount_ = 0;
};

Result<FolderReader> OpenFolder(std::u16string_view path, std::u16string_view pattern)
{
    const auto folder = LocateExisting(path.empty() ? u"\\" : path, FileCall::List);
    if (!folder)
        return folder.error() == ErrorCode::FileNotFound ? ErrorCode::PathNotFound : folder.error();
    FolderStream stream(opendir(folder->desktop_path.c_str()), closedir);
    if (!stream)
        return errno == ENOENT ? ErrorCode::PathNotFound : ErrorFromErrno(errno);
    return FolderReader(std::move(stream), *folder, pattern == u"*.*" ? u"*" : pattern);
}

} // namespace

struct FileSearch::State {
    std::optional<FindData> first;
    std::optional<FolderReader> rest;
};

FileSearch::FileSearch() = default;
FileSearch::FileSearch(FileSearch&& other) noexcept = default;
FileSearch& FileSearch::operator=(FileSearch&& other) noexcept = default;
FileSearch::~FileSearch() = default;

Result<FindData> FileSearch::FindNextFile()
{
    if (state_ && state_->first)
        return *std::exchange(state_->first, std::nullopt);
    return state_ && state_->rest ? state_->rest->Next() : ErrorCode::NoMoreFiles;
}

Result<FileSearch> FindFirstFile(std::u16string_view pattern)
{
    FileSearch search;
    search.state_ = std::make_unique<FileSearch::State>();
    const std::size_t name_start = pattern.rfind(u'\\') + 1;
    if (pattern.find_first_of(u"*?", name_start) != pattern.npos) {
        auto reader = OpenFolder(pattern.substr(0, name_start), pattern.substr(name_start));
        if (!reader)
            return reader.error();
        search.state_->rest.emplace(std::move(*reader));
    }
    auto first = search.state_->rest ? search.state_->rest->Next() : GetFileInformation(pattern);
    if (!first)
        return first.error() == ErrorCode::NoMoreFiles ? ErrorCode::FileNotFound : first.error();
    search.state_->first = std::move(*first);
    return search;
}

Result<std::vector<FindData>> FindAllFiles(std::u16string_view pattern)
{
    std::vector<FindData> found;
    auto search = FindFirstFile(pattern);
    if (!search && search.error() != ErrorCode::FileNotFound)
        return search.error();
    while (search) {
        auto next = search->FindNextFile();
        if (next.error() == ErrorCode::NoMoreFiles)
            break;
        if (!next)
            return next.error();
        found.push_back(std::move(*next));
    }
    return found;
}

bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern)
{
    // After a mismatch only the latest star needs to take more of the name.
    std::size_t star = pattern.npos;
    std::size_t name_at_star = 0;
    std::size_t p = 0;
    for (std::size_t n = 0; n < name.size();) {
        if (p < pattern.size() && pattern[p] == u'*') {
            if (p + 1 == pattern.size())
                return true;
            star = p++;
            name_at_star = n;
        } else if (p < pattern.size() && (pattern[p] == u'?' || ToLower(pattern[p]) == ToLower(name[n]))) {
            ++p;
            ++n;
        } else if (star != pattern.npos) {
            p = star + 1;
            n = ++name_at_star;
        } else {
            return false;
        }
    }
    return pattern.find_first_not_of(u'*', p) == pattern.npos;
}

} // namespace orvane::platform
