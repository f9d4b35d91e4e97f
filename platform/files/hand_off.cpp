#include "platform/files/hand_off.h"

#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"
#include "platform/files/volumes.h"
#include "platform/text/convert.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

/// A message may wait unsent, with its attachments, for days.
constexpr auto kCopiesKept = std::chrono::hours(24 * 7);

void ClearOldCopies(std::u16string_view area)
{
    const auto folder = ToDesktopPath(area, NameMatch::Exact);
    if (!folder)
        return;
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& call : fs::directory_iterator(*folder, error)) {
        if (now - call.last_write_time(error) > kCopiesKept)
            fs::remove_all(call.path(), error);
    }
}

} // namespace

Result<std::u16string> MakeHandOffFolder(std::u16string_view area)
{
    std::u16string temp = GetTempPath();
    temp.pop_back();
    const std::u16string parent = temp + u"\\" + std::u16string(area);
    for (const std::u16string& folder : {temp, parent}) {
        if (const ErrorCode error = CreateDirectory(folder);
            error != ErrorCode::Success && error != ErrorCode::AlreadyExists)
            return error;
    }
    ClearOldCopies(parent);

    // The number tells apart the calls of one millisecond. A name that is taken, by a run of the program
    // beside this one, is passed over.
    static std::atomic<unsigned> calls = 0;
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    for (;;) {
        const std::u16string folder =
            parent + u"\\" + FromUtf8(std::to_string(stamp) + "-" + std::to_string(++calls));
        if (const ErrorCode error = CreateDirectory(folder); error != ErrorCode::AlreadyExists)
            return error == ErrorCode::Success ? Result<std::u16string>(folder + u"\\") : error;
    }
}

Result<std::string> CopyForHandOff(std::u16string_view path, std::u16string_view folder)
{
    const std::u16string copy = std::u16string(folder) + std::u16string(path.substr(path.rfind(u'\\') + 1));
    if (const ErrorCode error = CopyFile(path, copy, IfExists::Fail); error != ErrorCode::Success)
        return error;
    return ToDesktopPath(copy, NameMatch::Exact);
}

} // namespace orvane::platform
