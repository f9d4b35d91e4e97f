#pragma once

#include "platform/net/peers.h"
#include "shell/items/shell_folder.h"

namespace orvane::sharing {

/// Switches the Bluetooth radio on when needed, lets the user choose a peer and connects to it. The target
/// holds the connection and switches the radio back off, if this switched it on, when it goes.
///
/// `NotSupported` when the user chose to give up on Bluetooth, `Handled` after a cancel or a refusal that
/// has been shown.
Result<shell::ShellFolderPtr> OpenObexTarget(platform::WindowHandle owner, platform::PeerTransport transport);

/// Sockets are always there, but the user may have turned this way of sending off for this run.
bool IsObexBluetoothEnabled();

} // namespace orvane::sharing
