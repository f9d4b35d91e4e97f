#include "sharing/device_senders.h"

#include "sharing/bluetooth/bluetooth_stacks.h"
#include "sharing/obex/open_target.h"

namespace orvane::sharing {

bool CDeviceSenders::IsBtSendToAvailable()
{
    return sharing::IsBtSendToAvailable();
}

bool CDeviceSenders::SendFilesWithBtSendTo(platform::WindowHandle owner, shell::ItemSpan items)
{
    return sharing::SendFilesWithBtSendTo(owner, items);
}

bool CDeviceSenders::IsWidcommAvailable()
{
    return sharing::IsWidcommAvailable();
}

std::unique_ptr<shell::IWidcommSender> CDeviceSenders::OpenWidcommSender(platform::WindowHandle owner)
{
    return sharing::OpenWidcommSender(owner);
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
