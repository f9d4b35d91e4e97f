#pragma once

#include "sharing/obex/device_enum.h"

namespace orvane::sharing {

/// Lets the user choose a peer while the search goes on. Null when the user cancelled; the device is the
/// caller's, not yet connected.
ObexDevicePtr RunObexDeviceDlg(platform::PeerTransport transport);

} // namespace orvane::sharing
