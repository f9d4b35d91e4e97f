#pragma once

#include "shell/items/shell_folder.h"

namespace orvane::shell {

/// A connection through the Widcomm stack; destroying it closes it.
class IWidcommSender {
public:
    virtual ~IWidcommSender() = default;

    virtual std::u16string GetDeviceName() const = 0;

    /// `Handled` ends the run. The progress may be null.
    virtual ErrorCode SendFile(std::u16string_view path, CProgress* progress) = 0;
};

/// The ways of sending to another device. For Bluetooth the engine takes the first that is available, in
/// this order; an implementation remembers what it has probed.
class ISenders {
public:
    virtual ~ISenders() = default;

    virtual bool IsBtSendToAvailable() = 0;
    virtual bool SendFilesWithBtSendTo(platform::WindowHandle owner, ItemSpan items) = 0;

    virtual bool IsWidcommAvailable() = 0;

    /// Null when the user cancelled or has been told why not.
    virtual std::unique_ptr<IWidcommSender> OpenWidcommSender(platform::WindowHandle owner) = 0;

    virtual bool IsWinsock2Available() = 0;

    enum class Transport { Irda, Bluetooth };

    /// Lets the user choose a peer, and connects. The engine copies into the folder: `OpenWrite` with no
    /// record and the file's name, `Write`, then `CommitWrite` (only if all went well) and `CloseStream`.
    virtual Result<ShellFolderPtr> OpenObexTarget(platform::WindowHandle owner, Transport transport) = 0;
};

/// Given at start-up, and not owned. Without any, sending ends with `NotSupported`.
void SetSenders(ISenders* senders);
ISenders* GetSenders();

} // namespace orvane::shell
