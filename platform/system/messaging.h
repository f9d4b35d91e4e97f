#pragma once

#include "platform/base/error_code.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The device's message accounts. Each is a value under `kAccountsKey`, named as the account, that holds the
// desktop program which composes its messages (a program and any first arguments). That program is given
// "--body" with the text and "--attach" with each file, as `xdg-email` takes them. An account without a
// program cannot compose.
namespace orvane::platform {

constexpr std::u16string_view kAccountsKey = u"Software\\TALVO\\Orvane\\Desktop\\Messaging\\Accounts";

/// The names of the accounts, in the order in which the message stores are listed.
std::vector<std::u16string> GetMessageAccounts();

enum class MessageKind : std::uint32_t { Mail = 1, Mms = 2 };

struct ComposeMessage {
    /// The record's size on the device, which the call checks.
    static constexpr std::uint32_t kSize = 44;

    std::uint32_t size = kSize;
    MessageKind kind = MessageKind::Mail;
    std::u16string account;
    std::u16string message_class;
    std::u16string body;
    /// Device paths. The files may go as soon as the call returns: the composer is given copies, which stay
    /// for some days.
    std::vector<std::u16string> attachments;
};

/// Opens the account's composer with the message; it does not wait for the user to send it.
ErrorCode MailComposeMessage(const ComposeMessage& message);

} // namespace orvane::platform
