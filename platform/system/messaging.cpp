#include "platform/system/messaging.h"

#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"

#include <atomic>
#include <chrono>
#include <filesystem>
#include <system_error>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

/// The composer may read an attachment when the user sends the message, which can be much later.
constexpr auto kCopiesKept = std::chrono::hours(24 * 7);

std::optional<fs::path> GetOutbox()
{
    const auto folder = ToDesktopPath(GetTempPath() + u"Outbox");
    return folder ? std::optional(fs::path(*folder)) : std::nullopt;
}

void ClearOldCopies(const fs::path& outbox)
{
    std::error_code error;
    const auto now = fs::file_time_type::clock::now();
    for (const fs::directory_entry& call : fs::directory_iterator(outbox, error)) {
        if (now - call.last_write_time(error) > kCopiesKept)
            fs::remove_all(call.path(), error);
    }
}

/// A folder for this call, with one folder in it per attachment, so that two files of one name both go.
std::optional<fs::path> MakeCallFolder(const fs::path& outbox)
{
    static std::atomic<unsigned> calls = 0;
    const auto stamp = std::chrono::system_clock::now().time_since_epoch() / std::chrono::milliseconds(1);
    const fs::path folder = outbox / (std::to_string(stamp) + "-" + std::to_string(++calls));
    std::error_code error;
    fs::create_directories(folder, error);
    return error ? std::nullopt : std::optional(folder);
}

Result<std::string> CopyAttachment(std::u16string_view path, const fs::path& folder)
{
    const auto source = ToDesktopPath(path);
    if (!source)
        return source.error();
    std::error_code error;
    fs::create_directory(folder, error);
    const fs::path copy = folder / fs::path(*source).filename();
    if (error || !fs::copy_file(*source, copy, fs::copy_options::overwrite_existing, error))
        return ErrorFromErrno(error ? error.value() : EIO);
    return copy.string();
}

} // namespace

std::vector<std::u16string> GetMessageAccounts()
{
    const auto key = RegOpenKey(RegRoot::LocalMachine, kAccountsKey);
    return key ? RegEnumValues(*key) : std::vector<std::u16string>{};
}

ErrorCode MailComposeMessage(const ComposeMessage& message)
{
    if (message.size != ComposeMessage::kSize)
        return ErrorCode::InvalidParameter;
    const auto composer = RegistryGetString(RegRoot::LocalMachine, kAccountsKey, message.account);
    if (!composer || composer->empty())
        return ErrorCode::FileNotFound;

    std::vector<std::string> arguments = {"--body", ToUtf8(message.body)};
    if (!message.attachments.empty()) {
        const auto outbox = GetOutbox();
        if (!outbox)
            return ErrorCode::PathNotFound;
        ClearOldCopies(*outbox);
        const auto folder = MakeCallFolder(*outbox);
        if (!folder)
            return ErrorCode::CannotMake;
        int number = 0;
        for (const std::u16string& path : message.attachments) {
            const auto copy = CopyAttachment(path, *folder / std::to_string(++number));
            if (!copy)
                return copy.error();
            arguments.insert(arguments.end(), {"--attach", *copy});
        }
    }
    return StartCommandLine(*composer, arguments);
}

} // namespace orvane::platform
