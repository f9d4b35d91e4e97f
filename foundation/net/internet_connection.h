#pragma once

#include "platform/net/connection_manager.h"

#include <optional>

namespace orvane::foundation {

using InternetConnection = std::optional<platform::NetworkConnection>;

/// Asks the Connection Manager for the way to the Internet; nothing when there is none.
InternetConnection EstablishInternetConnection();

/// Gives up the claim, if there is one.
inline void ReleaseInternetConnection(InternetConnection& connection)
{
    connection.reset();
}

} // namespace orvane::foundation
