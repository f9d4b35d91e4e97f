#pragma once

#include "platform/text/convert.h"

#include <string>

namespace orvane::sharing {

/// A text for a library that declares its characters as `wchar_t`, which are code points on the desktop.
inline std::wstring ToLibraryWide(std::u16string_view text)
{
    std::wstring wide;
    if constexpr (sizeof(wchar_t) == sizeof(char16_t)) {
        wide.assign(text.begin(), text.end());
    } else {
        while (!text.empty())
            wide += static_cast<wchar_t>(platform::TakeCodePoint(text));
    }
    return wide;
}

} // namespace orvane::sharing
