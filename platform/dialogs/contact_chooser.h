#pragma once

#include "platform/system/contacts.h"
#include "platform/window/types.h"

namespace orvane::platform {

/// The words of the chooser, in the program's language.
struct ContactChooserTexts {
    std::u16string title;
    std::u16string ok;
    std::u16string cancel;
};

/// Lets the user pick one of the address book's contacts, in a list over the whole screen. Nothing when
/// the user cancels, or when there is no contact to pick.
std::optional<Contact> ChooseContact(WindowHandle owner, const ContactChooserTexts& texts);

} // namespace orvane::platform
