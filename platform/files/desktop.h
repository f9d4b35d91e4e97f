#pragma once

#include "platform/base/result.h"

#include <cerrno>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The desktop's own files, for the platform layer only.
namespace orvane::platform {

ErrorCode ErrorFromErrno(int error);

/// Of a system call that answers 0 for success and sets `errno`.
inline ErrorCode CheckCall(int answer)
{
    return answer == 0 ? ErrorCode::Success : ErrorFromErrno(errno);
}

template <typename Call>
auto RetryInterrupted(Call call)
{
    for (;;) {
        const auto answer = call();
        if (answer >= 0 || errno != EINTR)
            return answer;
    }
}

/// Owns a file descriptor.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number_(number) {}
    Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(number_, other.number_);
        return *this;
    }
    ~Descriptor() { Close(); }

    static Result<Descriptor> Open(const std::string& path, int flags, unsigned mode = 0);

    int Get() const { return number_; }
    explicit operator bool() const { return number_ >= 0; }

    /// Fills the buffer, except at the end of the data.
    Result<std::size_t> Read(std::span<std::uint8_t> buffer) const;
    ErrorCode Write(std::span<const std::uint8_t> bytes) const;
    ErrorCode Sync() const;
    ErrorCode Close();

private:
    int number_;
};

std::string JoinDesktopPath(std::string_view folder, std::string_view name);
std::string GetDesktopParent(std::string_view absolute_path);
std::string_view GetDesktopName(std::string_view path);
std::string MakeAbsolute(std::string_view path);

/// Without links and dots; nothing for what does not exist.
std::optional<std::string> GetRealPath(const std::string& path);
std::string GetExecutableFolder();

/// A link counts as itself, wherever it points.
bool DesktopEntryExists(const std::string& path);
bool IsDesktopFolder(const std::string& path);

/// A folder that cannot be read has no names. The list is sorted.
void VisitDesktopFolder(const std::string& folder, const std::function<void(std::string_view name)>& visit);
std::vector<std::string> ListDesktopFolder(const std::string& folder);
Result<std::string> ReadDesktopFile(const std::string& path);

/// Writes a file whole or not at all: the content goes to a hidden file beside it, which then takes its
/// place. The new file has the permissions given, or else is for the user alone.
ErrorCode ReplaceDesktopFile(const std::string& path, std::string_view content,
                             std::optional<unsigned> permissions = std::nullopt);

/// Writes a file that only the user can read, whole or not at all.
inline ErrorCode ReplacePrivateFile(const std::string& path, std::string_view content)
{
    return ReplaceDesktopFile(path, content);
}

/// Creates what is missing of the path, for the user alone, and checks that the last folder can be written.
ErrorCode MakePrivateFolders(const std::string& path);

/// Returns once the file's data, or the folder's names, are on the disk.
ErrorCode SyncDesktopPath(const std::string& path);

} // namespace orvane::platform
