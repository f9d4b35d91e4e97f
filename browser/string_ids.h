#pragma once

// The texts are in resources/strings/browser.txt. Those of commands go by the ids of command_ids.h.

namespace orvane::browser {

/// Also the id of the program's icon.
inline constexpr int IDS_APP_TITLE = 101;
inline constexpr int IDS_ACTION = 1213;
inline constexpr int IDS_CONFIRM_DELETE_CACHE = 1251;
inline constexpr int IDS_CONFIRM_RESET_ITEM = 1281;
inline constexpr int IDS_NOT_IMPLEMENTED = 1292;

} // namespace orvane::browser
