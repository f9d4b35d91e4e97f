#pragma once

#include "shell/engine/file_op_messages.h"
#include "shell/items/shell_ui_object.h"

namespace orvane::shell {

enum class PromptReply { No = 0, Yes = 1, Resume = 4 };

/// Asks before a file is deleted or overwritten.
class IPromptUI : public CShellUIObject {
public:
    /// Shows a dialog unless the settings answer. It writes the prompt's `answer`, and leaves
    /// `PromptBit::UseRecycleBin` in its `kind` exactly when the file is to go to the bin.
    virtual PromptReply Confirm(FileOpPrompt& prompt, const FileOpConfirm& settings) = 0;
};

/// The program's one prompt.
IPromptUI& GetPromptUI();

} // namespace orvane::shell
