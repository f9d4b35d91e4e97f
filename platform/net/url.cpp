/*
 * Takes an address apart into scheme, login, host, port and path, and builds the address for the
 * wire. InternetCrackUrl narrows one view of the authority: TakeLogin cuts from its front,
 * TakePort from its back, and the rest must pass IsHost. InternetCreateUrl holds the host to the
 * same rule before it escapes the path.
 */
#include "platform/net/url.h"

#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"

#include <algorithm>
#include <utility>

namespace orvane::platform {
namespace {

struct SchemeInfo {
    std::u16string_view prefix;
    InternetScheme scheme;
    std::uint16_t port;
};

// InternetCreateUrl indexes this table with the enum's value, so the rows must keep the order of
// InternetScheme.
constexpr SchemeInfo kSchemes[] = {
    {u"http://", InternetScheme::Http, 80},
    {u"https://", InternetScheme::Https, 443},
    {u"ftp://", InternetScheme::Ftp, 21},
};

/// A name or a numeric address, with nothing in it that would make it more than a host.
bool IsHost(std::u16string_view host)
{
    // The first character that does not fit an address must be the closing bracket: in "[::1]" the
    // search stops at 4, the last index.
    if (host.size() > 2 && host.starts_with(u'[') && host.ends_with(u']'))
        return host.find_first_not_of(u"0123456789abcdefABCDEF:.", 1) == host.size() - 1;
    return !host.empty() && std::all_of(host.begin(), host.end(), [](char16_t c) {
        return IsAlpha(c) || IsDigit(c) || c == u'.' || c == u'-' || c == u'_';
    });
}

void TakeLogin(std::u16string_view& authority, InternetServer& server)
{
    // The last '@' separates, so a password may contain one: "me:a@b@host" gives the user "me" and
    // the password "a@b".
    const std::size_t at = authority.rfind(u'@');
    if (at == authority.npos)
        return;
    const std::u16string_view login = authority.substr(0, at);
    const std::size_t colon = login.find(u':');
    server.user = login.substr(0, colon);
    server.password = colon == login.npos ? u"" : login.substr(colon + 1);
    authority.remove_prefix(at + 1);
}

bool TakePort(std::u16string_view& authority, InternetServer& server)
{
    const std::size_t colon = authority.rfind(u':');
    // In "[::1]" the last colon belongs to the address, and there is no port to take. "[::1]:8080"
    // ends otherwise and is split at its last colon.
    if (colon == authority.npos || authority.ends_with(u']'))
        return true;
    const std::u16string_view digits = authority.substr(colon + 1);
    authority = authority.substr(0, colon);
    // A colon with nothing behind it, as in "host:", keeps the scheme's port. A number such as
    // 65536 is refused rather than cut to 16 bits.
    const auto port = digits.empty() ? server.port : ParseInteger(digits);
    if (!port || !std::in_range<std::uint16_t>(*port))
        return false;
    server.port = static_cast<std::uint16_t>(*port);
    return true;
}

std::string EscapePath(std::u16string_view path)
{
    // '%' is not listed, so escapes already in the path survive: "a%20b" stays, and "a b" becomes
    // the same.
    constexpr std::string_view kUnfit = "\"#<>\\^`{|}";
    std::string escaped = path.starts_with(u'/') ? "" : "/";
    for (const char character : ToUtf8(path)) {
        const auto byte = static_cast<std::uint8_t>(character);
        if (byte <= ' ' || byte >= 0x7F || kUnfit.find(character) != kUnfit.npos)
            escaped += Format("%%%02X", byte);
        else
            escaped += character;
    }
    return escaped;
}

} // namespace

Result<UrlComponents> InternetCrackUrl(std::u16string_view address)
{
    const auto* scheme = std::find_if(std::begin(kSchemes), std::end(kSchemes), [&](const SchemeInfo& info) {
        return StartsWithNoCase(address, info.prefix);
    });
    if (scheme == std::end(kSchemes))
        return ErrorCode::InternetUnrecognizedScheme;
    // The fragment goes first, so a '/', '?' or '@' within it cannot be taken for part of the
    // address.
    address = address.substr(0, address.find(u'#')).substr(scheme->prefix.size());

    std::u16string_view authority = address.substr(0, address.find_first_of(u"/?"));
    UrlComponents parts{{.scheme = scheme->scheme, .port = scheme->port},
                        std::u16string(address.substr(authority.size()))};
    if (!parts.path.starts_with(u'/'))
        parts.path.insert(0, u"/");
    TakeLogin(authority, parts.server);
    if (!TakePort(authority, parts.server) || !IsHost(authority))
        return ErrorCode::InternetInvalidUrl;
    parts.server.host = authority;
    return parts;
}

Result<std::string> InternetCreateUrl(const InternetServer& server, std::u16string_view path)
{
    if (!IsHost(server.host))
        return ErrorCode::InternetInvalidUrl;
    const std::u16string_view prefix = kSchemes[static_cast<std::size_t>(server.scheme)].prefix;
    return ToUtf8(Format(u"%s%s:%u", prefix, server.host, server.port)) + EscapePath(path);
}

std::string PercentEncode(std::string_view bytes)
{
    constexpr std::string_view kPlainMarks = "-._~";
    std::string encoded;
    for (const char character : bytes) {
        const auto byte = static_cast<std::uint8_t>(character);
        // The range test has every byte of a non-ASCII character escaped, whatever IsAlpha holds
        // of such values. '%' is escaped as well, so encoding twice turns "%20" into "%2520".
        if ((byte < 0x80 && IsAlpha(byte)) || IsDigit(byte) ||
            kPlainMarks.find(character) != kPlainMarks.npos)
            encoded += character;
        else
            encoded += Format("%%%02X", byte);
    }
    return encoded;
}

} // namespace orvane::platform
