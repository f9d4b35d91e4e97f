/*
 * Decides at once whether a connection is worth trying, from the registry and the list of network
 * interfaces, without contacting a host.
 */
#include "platform/net/connection_manager.h"

#include "platform/net/http.h"
#include "platform/system/registry.h"

#include <ifaddrs.h>
#include <net/if.h>

namespace orvane::platform {
namespace {

// An entry may have no address at all, so the pointer is tested first. The comparison asks for the
// running flag set and the loopback flag clear.
bool LeadsOutside(const ifaddrs& interface)
{
    const bool has_address = interface.ifa_addr && (interface.ifa_addr->sa_family == AF_INET ||
                                                    interface.ifa_addr->sa_family == AF_INET6);
    return has_address && (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool HasInterfaceUp()
{
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // Frees the list on both ways out of the loop.
    const std::unique_ptr<ifaddrs, void (*)(ifaddrs*)> interfaces(first, freeifaddrs);
    for (const ifaddrs* interface = first; interface; interface = interface->ifa_next) {
        if (LeadsOutside(*interface))
            return true;
    }
    return false;
}

} // namespace

Result<NetworkConnection> ConnMgrEstablishConnectionSync()
{
    // A redirect is enough by itself, even with no interface but loopback.
    const bool is_redirected = !RegEnumValues({RegRoot::LocalMachine, std::u16string(kRedirectsKey)}).empty();
    if (is_redirected || HasInterfaceUp())
        return NetworkConnection{};
    return ErrorCode::NoNetwork;
}

} // namespace orvane::platform
