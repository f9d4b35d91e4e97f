#pragma once

#include "platform/base/result.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// The desktop's address book: a folder of vCard files, one contact each, as the programs that synchronise
// address books keep them. The registry names the folder in `kContactsValue` under `kDesktopKey`.
namespace orvane::platform {

constexpr std::u16string_view kDesktopKey = u"Software\\TALVO\\Orvane\\Desktop";
constexpr std::u16string_view kContactsValue = u"Contacts";

struct Contact {
    /// As the card gives it, else the file's name.
    std::u16string name;
    /// The desktop path of its file.
    std::string file;
};

/// In the order of their names. None without a folder.
std::vector<Contact> ListContacts();

/// Gives the contact this JPEG as its photo, in place of any other. Nothing else in its file changes, and
/// the file is replaced whole or not at all.
ErrorCode SetContactPhoto(const Contact& contact, std::span<const std::uint8_t> jpeg);

/// The first card of the text with its photos replaced by the JPEG, in the encoding of its version, and
/// all else as it was. Nothing for a text without a card.
std::optional<std::string> ReplaceVCardPhoto(std::string_view text, std::span<const std::uint8_t> jpeg);

/// The formatted name of the first card, else its structured name; empty without either.
std::u16string GetVCardName(std::string_view text);

} // namespace orvane::platform
