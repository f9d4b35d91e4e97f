#pragma once

#include "platform/base/result.h"

namespace orvane::platform {

/// A claim on the way to the Internet. The desktop dials and hangs up by itself, so there is nothing to
/// release.
struct NetworkConnection {};

/// Succeeds when the desktop has a network interface up, or when connections are redirected to a host of the
/// user's choice; else `NoNetwork`. It answers at once.
Result<NetworkConnection> ConnMgrEstablishConnectionSync();

} // namespace orvane::platform
