#pragma once

#include "foundation/containers/dyn_array.h"
#include "platform/files/find.h"

#include <optional>

namespace orvane::foundation {

using CFindDataArray = CDynArray<platform::FindData>;

/// A search, and the record of its latest match.
class CFindFile : public platform::FindData {
public:
    bool FindFirst(std::u16string_view pattern);
    bool FindNext();
    void Close() { search_ = {}; }

private:
    platform::FileSearch search_;
};

bool PathExists(std::u16string_view path, platform::NameMatch match = platform::NameMatch::AnyCase);
bool IsDirectory(std::u16string_view path, platform::NameMatch match = platform::NameMatch::AnyCase);
bool FileMatchExists(std::u16string_view pattern);
bool HasFolderMatch(std::u16string_view pattern);

/// The size of the first match; 0 without one.
std::uint64_t GetFileSizeByName(std::u16string_view path);

/// True also for a path that does not exist, but not for a folder that cannot be read.
bool IsFolderEmpty(std::u16string_view folder);

/// Appends the matches; with a mask, only those that have one of its attributes. No match is no error.
ErrorCode ListFolder(CFindDataArray& entries, std::u16string_view folder, std::u16string_view pattern = u"*",
                     std::optional<platform::FileAttributes> mask = std::nullopt);

/// Deletes a file, or a folder with all that can be deleted in it, read-only files included. A link is
/// deleted, never followed. Gives the first error. The path is taken as written, like every name found in it.
ErrorCode DeleteTree(std::u16string_view path);

/// Moves, also between volumes. A file at `to` is replaced, but only by a whole one. A folder that cannot be
/// renamed moves only if it is empty. Both paths are taken as written.
ErrorCode MoveOrCopyFile(std::u16string_view from, std::u16string_view to);

/// The bytes of a file, for parsing as text.
Result<std::string> ReadWholeFile(std::u16string_view path);

} // namespace orvane::foundation
