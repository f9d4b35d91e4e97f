#pragma once

#include <optional>

#include "shell/engine/senders.h"

namespace orvane::sharing {

/// The ways of sending to another device that this program has: object push over infrared and Bluetooth
/// sockets, and the vendors' Bluetooth stacks where they are installed.
class CDeviceSenders : public shell::ISenders {
public:
    bool IsBtSendToAvailable() override;
    bool SendFilesWithBtSendTo(platform::WindowHandle owner, shell::ItemSpan items) override;
    bool IsWidcommAvailable() override;
    std::unique_ptr<shell::IWidcommSender> OpenWidcommSender(platform::WindowHandle owner) override;
    bool IsWinsock2Available() override;
    Result<shell::ShellFolderPtr> OpenObexTarget(platform::WindowHandle owner, Transport transport) override;

private:
    // The program asks the device once whether it has these.
    std::optional<bool> has_bt_send_to_;
    std::optional<bool> has_widcomm_;
};

} // namespace orvane::sharing
