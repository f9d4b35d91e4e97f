#pragma once

#include "shell/dialogs/progress.h"
#include "shell/engine/file_op_command.h"

namespace orvane::shell {

/// Sets the title and both labels for the command, and pumps once.
void SetDefaultProgressTexts(CProgress& progress, FileOpCommand command);

} // namespace orvane::shell
