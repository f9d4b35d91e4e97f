#pragma once

#include "platform/window/types.h"
#include "shell/engine/file_op_command.h"
#include "shell/items/shell_item.h"
#include "shell/items/shell_result.h"

#include <optional>
#include <span>
#include <string>

// Commands on plain paths. They answer `E_NOT_STARTED` when there is none, or one has no record.
namespace orvane::shell {

using PathSpan = std::span<const std::u16string>;

enum class CommandMode { Invoke, QueryOnly };

/// Hands the command to the command object of the first path's module; `S_OK` when that has none.
HResult InvokeShellCommand(platform::WindowHandle owner, FileOpCommand command, PathSpan paths,
                           std::optional<std::u16string_view> destination, CommandMode mode,
                           std::uint32_t option = 0);

/// The same on records already made. The command object is a plug-in's: should it throw, the command has
/// failed, and is neither done nor available.
HResult InvokeItemCommand(platform::WindowHandle owner, FileOpCommand command, ItemSpan items,
                          const CShellItem* destination, CommandMode mode, std::uint32_t option = 0);

bool IsBtSendCommandAvailable();
bool IsIrdaSendCommandAvailable();

enum class ShowProgress { No, Yes };

/// `E_FAIL` for whatever `FileOperation` does not answer with success.
HResult RunFileOperationOnPaths(platform::WindowHandle owner, FileOpCommand command, PathSpan paths,
                                std::optional<std::u16string_view> destination = {},
                                ShowProgress progress = ShowProgress::Yes);

} // namespace orvane::shell
