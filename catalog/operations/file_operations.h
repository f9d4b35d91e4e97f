#pragma once

#include "platform/window/types.h"
#include "shell/engine/file_op_command.h"
#include "shell/items/shell_result.h"

#include <optional>
#include <span>
#include <string_view>

namespace orvane::catalog {

class CItem;

/// Runs the file-operation engine on items, which nothing else may use meanwhile. Pictures of an album lose
/// their check marks when all went well.
///
/// `E_FAIL` after a failure or a cancel, which the user has seen; `E_NOT_STARTED` without items, or when one
/// has no path.
shell::HResult RunFileOperation(platform::WindowHandle owner, shell::FileOpCommand command,
                                std::span<CItem* const> items,
                                std::optional<std::u16string_view> destination = {});

} // namespace orvane::catalog
