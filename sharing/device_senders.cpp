#include "sharing/device_senders.h"

#include "sharing/bluetooth/bluetooth_stacks.h"
#include "sharing/obex/open_target.h"

namespace orvane::sharing {

bool CDeviceSenders::IsBtSendToAvailable()
{
    if (!has_bt_send_to_)
        has_bt_send_to_ = sharing::IsBtSendToAvailable();
    return *has_bt_send_to_;
}

bool CDeviceSenders::SendFilesWithBtSendTo(platform::WindowHandle owner, shell::ItemSpan items)
{
    return sharing::SendFilesWithBtSendTo(owner, items);
}

bool CDeviceSenders::IsWidcommAvailable()
{
    if (!has_widcomm_)
        has_widcomm_ = sharing::IsWidcommAvailable();
    return *has_widcomm_;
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
