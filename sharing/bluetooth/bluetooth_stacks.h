#pragma once

#include "shell/engine/senders.h"

// The Bluetooth stacks that a device may have beside the platform's sockets: a vendor's send-to library,
// which does everything itself, and the Widcomm stack, through which we push the files.

namespace orvane::sharing {

/// Whether the vendor's library can be bound: it is loaded and freed again. The caller remembers the answer.
bool IsBtSendToAvailable();

/// Hands the files to the vendor's library, which lets the user choose a device and sends them. True when it
/// says that it sent them; false also when none of the items is a file that exists, or the library is
/// missing. With no items, only whether the library can be bound.
bool SendFilesWithBtSendTo(platform::WindowHandle owner, shell::ItemSpan items);

/// Whether the Widcomm stack's library can be bound: it is bound and unbound again. The caller remembers the
/// answer.
bool IsWidcommAvailable();

/// Lets the user choose a device and connects to it. Null when that was cancelled or failed, after its
/// message.
std::unique_ptr<shell::IWidcommSender> OpenWidcommSender(platform::WindowHandle owner);

} // namespace orvane::sharing
