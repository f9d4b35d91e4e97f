/*
 * Forwards text to and from the display's clipboard; nothing is cached, so even the check for text
 * fetches all of it.
 */
#include "platform/window/clipboard.h"

#include "platform/window/detail/window_system.h"

namespace orvane::platform {

bool HasClipboardText()
{
    return !GetClipboardText().empty();
}

std::u16string GetClipboardText()
{
    return detail::GetWindowSystem().display->GetClipboardText();
}

void SetClipboardText(std::u16string_view text)
{
    detail::GetWindowSystem().display->SetClipboardText(text);
}

} // namespace orvane::platform
