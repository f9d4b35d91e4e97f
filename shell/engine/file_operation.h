#pragma once

#include "platform/base/error_code.h"
#include "platform/window/types.h"
#include "shell/engine/file_op_command.h"
#include "shell/items/shell_item.h"

namespace orvane::shell {

class CShellStream;
class FileOpDialogs;

/// The encryption plug-in is missing, or its password dialog was cancelled.
inline constexpr ErrorCode kEncryptionFailed{6000};

/// Something threw during the run.
inline constexpr ErrorCode kEngineFault{0xFFFFFFFF};

struct FileOpRequest {
    static constexpr std::uint32_t kVersion = 28;

    std::uint32_t cb = kVersion;
    FileOpCommand command = FILEOP_COPY;
    FileOpFlags flags;

    /// Gets the messages of file_op_messages.h. Without one, every question counts as declined.
    platform::WindowHandle owner;

    /// All of the first one's module, except that archives and files may mix.
    ItemSpan items;

    const CShellItem* destination = nullptr;

    /// In place of a destination: takes the data of every file.
    CShellStream* destination_stream = nullptr;
};

/// Runs a request on the UI thread, showing its progress, questions and errors.
///
/// Whatever fails or is cancelled, every file stays whole at its source or its destination, and an
/// overwritten one is the old or the new. The result is the first failure, also when the user went on after
/// it; else `Handled` after a cancel; else `InvalidParameter` when the last file of a copy was skipped.
ErrorCode FileOperation(const FileOpRequest& request);
ErrorCode FileOperation(const FileOpRequest& request, FileOpDialogs& dialogs);

} // namespace orvane::shell
