#include "foundation/net/internet_connection.h"

#include "platform/system/clock.h"

namespace orvane::foundation {

InternetConnection EstablishInternetConnection()
{
    // A link that has only just come up does not resolve names yet.
    constexpr platform::Milliseconds kSettlingTime = 1000;

    const auto connection = platform::ConnMgrEstablishConnectionSync();
    if (!connection)
        return std::nullopt;
    platform::Sleep(kSettlingTime);
    return *connection;
}

} // namespace orvane::foundation
