#pragma once

#include <string_view>

namespace orvane::sharing {

class CSocialClient;

/// Where the login and the password are remembered, under the machine's root.
inline constexpr std::u16string_view kRememberedLoginKey = u"Software\\TALVO\\Orvane\\FCB\\";

/// Asks for the login and logs the client in, remembering what the user typed. True when the client is
/// logged in afterwards. Without the skin's "LoginDialog" nothing happens.
bool RunLoginDialog(CSocialClient& client, std::u16string_view key_path = kRememberedLoginKey);

/// Gives up the network connection that a login brought up.
void ReleaseLoginConnection();

} // namespace orvane::sharing
