/*
 * Opens files and web addresses alike as streams, with an address served from a copy on disk. One
 * map for the whole process pairs an address with its temporary path; the first request reserves
 * the path, whether or not the file exists yet. Fetch downloads a missing file, Find merely looks
 * up or reserves, and DeleteAll empties the map and deletes the files.
 */
#include "catalog/sources/path_stream.h"

#include "catalog/names.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "foundation/io/open_stream.h"
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/text/case.h"
#include "platform/text/format.h"

#include <algorithm>
#include <map>
#include <mutex>

namespace orvane::catalog {

namespace {

/// The file of every address that has been asked for in this run.
class CTempCopies {
public:
    static CTempCopies& Get()
    {
        static CTempCopies copies;
        return copies;
    }

    TempCopy Find(std::u16string_view address)
    {
        const std::lock_guard lock(mutex_);
        // The disk is asked each time, so a copy deleted in the meantime counts as not downloaded
        // and is fetched again to the same path.
        if (const auto known = paths_.find(address); known != paths_.end())
            return {known->second, foundation::PathExists(known->second)};
        return {paths_.emplace(address, MakeFreePath(address)).first->second, false};
    }

    /// The path of the copy, which is made when it is missing; empty when that fails.
    std::u16string Fetch(std::u16string_view address)
    {
        // Held throughout, so that a second thread never opens half a copy.
        const std::lock_guard lock(mutex_);
        const TempCopy copy = Find(address);
        if (copy.downloaded)
            return copy.path;
        const foundation::StreamPtr download = foundation::OpenBufferedStream(address);
        return download && foundation::CopyStreamToFile(*download, copy.path) ? copy.path : std::u16string();
    }

    void DeleteAll()
    {
        const std::lock_guard lock(mutex_);
        // The map is emptied first, so a later request reserves a path afresh. A file that cannot
        // be deleted is passed over.
        for (const auto& copy : std::exchange(paths_, {}))
            static_cast<void>(platform::DeleteFile(copy.second));
    }

private:
    std::u16string MakeFreePath(std::u16string_view address) const
    {
        // Query and fragment are cut off before the name is made, so pic.jpg?size=2 is named like
        // pic.jpg. Without either, find_first_of gives npos and the whole address is used.
        const std::u16string name = MakeSafeFileName(address.substr(0, address.find_first_of(u"?#")));
        std::u16string path = platform::GetTempPath() + name;
        // When pic.jpg is taken, 2-pic.jpg is tried, then 3-pic.jpg and so on.
        for (int number = 2; IsTaken(path); ++number)
            path = platform::GetTempPath() + platform::Format(u"%d-%s", number, name);
        return path;
    }

    bool IsTaken(std::u16string_view path) const
    {
        // A reserved path may have no file yet, so a look at the disk alone could give two
        // addresses the same file.
        const auto has_path = [path](const auto& copy) { return platform::EqualsNoCase(copy.second, path); };
        return std::any_of(paths_.begin(), paths_.end(), has_path) || foundation::PathExists(path);
    }

    // Recursive because Fetch calls Find with the lock already held.
    std::recursive_mutex mutex_;
    std::map<std::u16string, std::u16string, std::less<>> paths_;
};

} // namespace

foundation::StreamPtr OpenPathStream(std::u16string_view path_or_address, ReadAhead read_ahead,
                                     platform::NameMatch match)
{
    const std::u16string path = foundation::IsWebAddress(path_or_address)
                                    ? CTempCopies::Get().Fetch(path_or_address)
                                    : std::u16string(path_or_address);
    // A failed download arrives here as an empty path.
    if (path.empty())
        return nullptr;
    return read_ahead == ReadAhead::Yes
               ? foundation::OpenBufferedStream(path, foundation::kDefaultStreamBlockSize, 0, match)
               : foundation::OpenStream(path, foundation::StreamAccess::ReadOnly, match);
}

TempCopy MakeTempCopyPath(std::u16string_view address)
{
    return foundation::IsWebAddress(address) ? CTempCopies::Get().Find(address) : TempCopy{};
}

void DeleteTempCopies()
{
    CTempCopies::Get().DeleteAll();
}

} // namespace orvane::catalog
