#pragma once

#include "platform/base/result.h"
#include "platform/files/file_info.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// An open search, used by one thread at a time. Entries come in no particular order, and "." and ".." are
/// never among them.
class FileSearch {
public:
    /// Not open: it finds nothing.
    FileSearch();
    FileSearch(FileSearch&& other) noexcept;
    FileSearch& operator=(FileSearch&& other) noexcept;
    ~FileSearch();

    /// The next match, beginning with the first. `NoMoreFiles` at the end; any other error means that the
    /// listing is incomplete.
    Result<FindData> FindNextFile();

private:
    struct State;
    friend Result<FileSearch> FindFirstFile(std::u16string_view);

    std::unique_ptr<State> state_;
};

/// Starts a search. The last name of the pattern may hold `*` and `?`; "*.*" matches every name. It fails
/// with `FileNotFound` when nothing matches, and with `PathNotFound` when there is no such folder.
Result<FileSearch> FindFirstFile(std::u16string_view pattern);

/// Every match at once; that nothing matches is no error.
Result<std::vector<FindData>> FindAllFiles(std::u16string_view pattern);

/// Without regard to case: `?` is any one character, `*` any run of them.
bool MatchesWildcard(std::u16string_view name, std::u16string_view pattern);

} // namespace orvane::platform
