#pragma once

#include "platform/base/result.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::platform {

enum class InternetScheme { Http, Https, Ftp };

/// One service on one host.
struct InternetServer {
    InternetScheme scheme = InternetScheme::Http;
    std::u16string host;
    std::uint16_t port = 80;
    std::u16string user;
    std::u16string password;
};

struct UrlComponents {
    InternetServer server; ///< With the scheme's own port where the address names none.
    std::u16string path;   ///< With the query, without the fragment; at least "/".
};

/// Fails with `InternetUnrecognizedScheme` or `InternetInvalidUrl`.
Result<UrlComponents> InternetCrackUrl(std::u16string_view address);

/// The address as it goes on the wire: without the login, and with the characters that it cannot hold
/// escaped.
Result<std::string> InternetCreateUrl(const InternetServer& server, std::u16string_view path);

/// Escapes all but letters, digits and "-._~", so that the bytes stay one path segment or one form value.
std::string PercentEncode(std::string_view bytes);

} // namespace orvane::platform
