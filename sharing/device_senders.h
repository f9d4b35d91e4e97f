#pragma once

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
};

} // namespace orvane::sharing
