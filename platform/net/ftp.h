#pragma once

#include "platform/net/session.h"
#include "platform/net/url.h"

namespace orvane::platform {

class Transfer;

/// A login on an FTP server, anonymous where the server record names no user. It connects with its first
/// call, and again should the server hang up in between. A refusal is `AccessDenied`.
class FtpConnection {
public:
    FtpConnection(InternetSession session, InternetServer server);

    /// A folder is relative to the current one, unless it begins with a slash.
    ErrorCode SetCurrentDirectory(std::u16string_view folder);

    /// A folder that is there already is a success.
    ErrorCode CreateDirectory(std::u16string_view folder);

    /// Stores a file in the current folder, byte for byte.
    ErrorCode PutFile(std::u16string_view name, RequestBody& content);

    /// The words with which the server refused the latest call; empty when it did not.
    const std::string& GetLastResponse() const { return last_response_; }

private:
    using Preparation = std::function<bool(Transfer&)>;

    std::string GetFolderPath(std::u16string_view folder) const;
    ErrorCode Enter(const std::string& folder_path);
    ErrorCode Run(const std::string& path, const Preparation& prepare);

    InternetSession session_;
    InternetServer server_;

    /// As it stands in an address: escaped, and with a slash at both ends.
    std::string folder_path_ = "/";
    std::string last_response_;
};

} // namespace orvane::platform
