#pragma once

#include <string>
#include <string_view>

// The desktop's clipboard, as far as it holds text.

namespace orvane::platform {

bool HasClipboardText();
std::u16string GetClipboardText();
void SetClipboardText(std::u16string_view text);

} // namespace orvane::platform
