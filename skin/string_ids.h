#pragma once

// The texts are in resources/strings/skin.txt.

namespace orvane::skin {

inline constexpr int IDS_BACK = 1126;
inline constexpr int IDS_OK = 15000;
inline constexpr int IDS_YES = 15001;
inline constexpr int IDS_NO = 15002;
inline constexpr int IDS_CANCEL = 15003;

} // namespace orvane::skin
