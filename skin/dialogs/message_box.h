#pragma once

#include "platform/text/format.h"
#include "platform/window/messages.h"

#include <cstdint>
#include <string_view>

// The skinned message box. Every entry point waits for the user and answers `IDOK`, `IDCANCEL`, `IDYES` or
// `IDNO`; or 0, when the program is quitting or there is no screen or skin element to show it with. So test
// for the answer that allows something, never against the one that forbids it.

namespace orvane::skin {

class CControl;
class CControlStyle;

/// One choice of buttons, with at most one icon.
using MessageBoxFlags = std::uint32_t;

inline constexpr MessageBoxFlags MB_OK = 0x0;
inline constexpr MessageBoxFlags MB_OKCANCEL = 0x1;
inline constexpr MessageBoxFlags MB_YESNOCANCEL = 0x3;
inline constexpr MessageBoxFlags MB_YESNO = 0x4;
inline constexpr MessageBoxFlags MB_ICONHAND = 0x10;
inline constexpr MessageBoxFlags MB_ICONQUESTION = 0x20;
inline constexpr MessageBoxFlags MB_ICONEXCLAMATION = 0x30;
inline constexpr MessageBoxFlags MB_ICONASTERISK = 0x40;

/// Without an owner, over the active view; without a style, as the element "MessageBox".
int ShowMessageBoxEx(CControl* owner, int title_id, std::u16string_view text, MessageBoxFlags flags,
                     CControlStyle* style = nullptr);
int ShowMessageBox(std::u16string_view text, std::u16string_view title, MessageBoxFlags flags);
/// The text is shown as it is, percent signs and all.
int ShowMessageBoxById(int title_id, int text_id, MessageBoxFlags flags);

int ShowMessageBoxExFmtStr(CControl* owner, CControlStyle* style, MessageBoxFlags flags, int title_id,
                           std::u16string_view format, platform::FormatArguments arguments);
int ShowMessageBoxExFmt(CControl* owner, CControlStyle* style, MessageBoxFlags flags, int title_id,
                        int format_id, platform::FormatArguments arguments);

/// `ShowMessageBoxFmt(MB_OK | MB_ICONHAND, IDS_ERROR, IDS_CANNOT_OPEN, name)`
template <typename... Arguments>
int ShowMessageBoxFmt(MessageBoxFlags flags, int title_id, int format_id, const Arguments&... arguments)
{
    return ShowMessageBoxExFmt(nullptr, nullptr, flags, title_id, format_id,
                               {platform::FormatArgument(arguments)...});
}

} // namespace orvane::skin
