#pragma once

namespace orvane::sharing {

/// Not in the string table: the messages of the Bluetooth stacks have no title.
constexpr int IDS_BLUETOOTH_TITLE = 711;
constexpr int IDS_SEARCHING_DEVICES = 4397;
constexpr int IDS_NO_DEVICE_FOUND = 4398;
constexpr int IDS_DEVICES = 4399;
constexpr int IDS_CANNOT_CONNECT_DEVICE = 4468;
constexpr int IDS_CANNOT_SEND_FILE = 4470;
constexpr int IDS_BLUETOOTH_NOT_STARTED = 4473;

} // namespace orvane::sharing
