#pragma once

#include "viewer/string_ids.h"

// The texts are in resources/strings/browser.txt. Those of commands go by the ids of command_ids.h.

namespace orvane::browser {

using viewer::IDS_APP_TITLE;
inline constexpr int IDS_ACTION = 1213;
inline constexpr int IDS_CONFIRM_DELETE_CACHE = 1251;
inline constexpr int IDS_NOTES_NOT_KEPT = 1252;
inline constexpr int IDS_SETTINGS_NOT_KEPT = 1253;
inline constexpr int IDS_CONFIRM_RESET_ITEM = 1281;

} // namespace orvane::browser
