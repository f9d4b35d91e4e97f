#include "platform/net/ftp.h"

#include "platform/net/transfer.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

namespace orvane::platform {
namespace {

constexpr int kFirstRefusalCode = 400;
constexpr long kMillisecondsPerSecond = 1000;

/// A line break would end the command and begin another.
bool IsFitForCommand(std::u16string_view name)
{
    return !name.empty() && std::none_of(name.begin(), name.end(), [](char16_t c) { return c < u' '; });
}

} // namespace

FtpConnection::FtpConnection(InternetSession session, InternetServer server)
    : session_(std::move(session)), server_(std::move(server))
{
    server_.scheme = InternetScheme::Ftp;
    session_.connections = MakeConnectionPool();
}

ErrorCode FtpConnection::SetCurrentDirectory(std::u16string_view folder)
{
    last_response_.clear();
    if (!IsFitForCommand(folder))
        return ErrorCode::InvalidName;
    const std::string path = GetFolderPath(folder);
    const ErrorCode error = Enter(path);
    if (error == ErrorCode::Success)
        folder_path_ = path;
    return error;
}

ErrorCode FtpConnection::CreateDirectory(std::u16string_view folder)
{
    last_response_.clear();
    if (!IsFitForCommand(folder))
        return ErrorCode::InvalidName;
    const ErrorCode error = Run(folder_path_, [&](Transfer& transfer) {
        return transfer.SetOption(CURLOPT_NOBODY, 1L) &&
               transfer.AddToOption(CURLOPT_PREQUOTE, "MKD " + ToUtf8(folder));
    });
    if (error != ErrorCode::AccessDenied)
        return error;

    const std::string refusal = std::exchange(last_response_, {});
    if (Enter(GetFolderPath(folder)) == ErrorCode::Success)
        return ErrorCode::Success;
    last_response_ = refusal;
    return error;
}

ErrorCode FtpConnection::PutFile(std::u16string_view name, RequestBody& content)
{
    last_response_.clear();
    if (!IsFitForCommand(name) || name.find(u'/') != name.npos)
        return ErrorCode::InvalidName;
    return Run(folder_path_ + PercentEncode(ToUtf8(name)), [&](Transfer& transfer) {
        return transfer.SetOption(CURLOPT_UPLOAD, 1L) && transfer.SetBody(content) &&
               transfer.SetOption(CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(content.GetSize()));
    });
}

std::string FtpConnection::GetFolderPath(std::u16string_view folder) const
{
    // An address starts in the login's own folder; an escaped slash leads to the root.
    std::string path = folder.starts_with(u'/') ? "/%2F/" : folder_path_;
    for (const std::u16string_view step : Split(folder, u'/'))
        path += PercentEncode(ToUtf8(step)) + '/';
    return path;
}

ErrorCode FtpConnection::Enter(const std::string& folder_path)
{
    return Run(folder_path, [](Transfer& transfer) { return transfer.SetOption(CURLOPT_NOBODY, 1L); });
}

ErrorCode FtpConnection::Run(const std::string& path, const Preparation& prepare)
{
    auto created = Transfer::Create(session_, server_, FromAnsi(path));
    if (!created)
        return created.error();
    Transfer& transfer = **created;
    const long patience =
        std::max(GetClock().ToRealTime(session_.receive_timeout) / kMillisecondsPerSecond, 1L);
    if (!transfer.SetOption(CURLOPT_PROTOCOLS_STR, "ftp") || !transfer.SetOption(CURLOPT_PATH_AS_IS, 1L) ||
        !transfer.SetOption(CURLOPT_SERVER_RESPONSE_TIMEOUT, patience) || !prepare(transfer))
        return ErrorCode::InternetInternalError;

    std::string reply;
    transfer.WatchHeaders([&](std::string_view line) { reply = Trim(line); });
    const ErrorCode error = transfer.RunUntil([] { return false; });
    transfer.WatchHeaders(nullptr);
    if (error == ErrorCode::Success || error == ErrorCode::InternetCancelled ||
        ToInt(reply) < kFirstRefusalCode)
        return error;
    last_response_ = reply;
    return error == ErrorCode::InternetLoginFailure ? error : ErrorCode::AccessDenied;
}

} // namespace orvane::platform
