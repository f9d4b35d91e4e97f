#include "sharing/device_senders.h"

#include "sharing/obex/open_target.h"

namespace orvane::sharing {

// The vendors' stacks are not part of this build yet: none is reported, and nothing is sent through one.

bool CDeviceSenders::IsBtSendToAvailable()
{
    return false;
}

bool CDeviceSenders::SendFilesWithBtSendTo(platform::WindowHandle, shell::ItemSpan)
{
    return false;
}

bool CDeviceSenders::IsWidcommAvailable()
{
    return false;
}

std::unique_ptr<shell::IWidcommSender> CDeviceSenders::OpenWidcommSender(platform::WindowHandle)
{
    return nullptr;
}

bool CDeviceSenders::IsWinsock2Available()
{
    return IsObexBluetoothEnabled();
}

Result<shell::ShellFolderPtr> CDeviceSenders::OpenObexTarget(platform::WindowHandle owner,
                                                             Transport transport)
{
    return sharing::OpenObexTarget(owner, transport == Transport::Bluetooth
                                              ? platform::PeerTransport::Bluetooth
                                              : platform::PeerTransport::Infrared);
}

} // namespace orvane::sharing
