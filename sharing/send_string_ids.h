#pragma once

namespace orvane::sharing {

// The device chooser
inline constexpr int IDS_RECENTLY_USED = 4291;
inline constexpr int IDS_SEARCHING = 4397;
inline constexpr int IDS_NO_DEVICE_FOUND = 4398;
inline constexpr int IDS_SEND = 4484;
inline constexpr int IDS_SEND_FILE_OBEX = 5507;
inline constexpr int IDS_CLICK_TO_SELECT_DEVICE = 5508;

// Messages
/// A title id that the string table does not have, so that such a box has no title.
inline constexpr int kNoTitle = 711;
inline constexpr int IDS_CANNOT_CONNECT_OBEX = 4466;
inline constexpr int IDS_BT_ACTIVATION_FAILED = 4478;
inline constexpr int IDS_CANNOT_COMPOSE = 20101;
inline constexpr int IDS_PICTURES_LEFT_OUT = 20102;
inline constexpr int IDS_CONNECTION_LOST = 20103;

} // namespace orvane::sharing
