#pragma once

#include "sharing/obex/obex_device.h"
#include "shell/items/shell_folder.h"

#include <functional>

namespace orvane::sharing {

/// The connected peer as a folder that the file-operation engine copies into: each file written is one
/// object pushed. It keeps the connection, and ends it when the engine lets go of it.
class CObexTarget : public shell::CShellFolder {
public:
    /// `on_release` runs when the target goes, after the connection has closed.
    CObexTarget(platform::WindowHandle owner, ObexDevicePtr device, std::function<void()> on_release = {});
    ~CObexTarget() override;

    CObexDevice& GetDevice() { return *device_; }

    /// Starts the object; a refusal has been shown, and ends the operation.
    Result<shell::ShellStreamPtr> OpenWrite(const shell::CShellItem* folder, std::u16string_view name,
                                            platform::FindData& data, platform::IfExists) override;
    ErrorCode CloseStream(shell::ShellStreamPtr& stream) override;
    /// Ends an object whose data did not reach its final packet.
    ErrorCode CommitWrite(shell::ShellStreamPtr&, const platform::FindData&, platform::Durability) override;
    ErrorCode CreateFolder(const shell::CShellItem*, std::u16string_view) override
    {
        return ErrorCode::Success;
    }
    Result<shell::ShellStreamPtr> OpenRead(const shell::CShellItem&, platform::FindData&) override
    {
        return ErrorCode::NotSupported;
    }
    ErrorCode Delete(const shell::CShellItem&, std::u16string_view) override
    {
        return ErrorCode::NotSupported;
    }
    std::size_t GetBufferSize() override { return kOurMaxPacketLength; }
    bool SetProgressTexts(shell::CProgress& progress, shell::FileOpCommand) override;
    std::u16string GetErrorText(ErrorCode error) override;

private:
    platform::WindowHandle owner_;
    ObexDevicePtr device_;
    std::function<void()> on_release_;
};

/// Tells the user that the peer did not take the connection or the object.
void ReportObexRefusal();

} // namespace orvane::sharing
