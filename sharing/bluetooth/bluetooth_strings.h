#pragma once

#include "sharing/send_string_ids.h"

namespace orvane::sharing {

// The Bluetooth stacks; "Searching...", "No device found" and the empty title are those of the device
// chooser.
inline constexpr int IDS_DEVICES = 4399;
inline constexpr int IDS_CANNOT_CONNECT_DEVICE = 4468;
inline constexpr int IDS_CANNOT_SEND_FILE = 4470;
inline constexpr int IDS_BLUETOOTH_NOT_STARTED = 4473;

} // namespace orvane::sharing
