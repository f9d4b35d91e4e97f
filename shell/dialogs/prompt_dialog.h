#pragma once

#include "shell/engine/file_op_messages.h"

namespace orvane::skin {
class CControl;
}

namespace orvane::shell {

/// The fields of the prompt's first and second path. Its buttons have the ids of their captions.
inline constexpr int IDC_FIRST_FILE = 4211;
inline constexpr int IDC_SECOND_FILE = 4216;

enum class PromptChoice { Act = 1, Skip = 2, Resume = 4, Cancel = 8 };

struct PromptOutcome {
    PromptChoice choice = PromptChoice::Cancel;
    /// The choice holds for the rest of the operation.
    bool for_all = false;
    bool use_recycle_bin = false;
};

/// Asks whether to delete or to overwrite. A prompt that cannot be shown, or that the end of the program
/// closes, is cancelled.
PromptOutcome RunPromptDialog(skin::CControl* parent, const FileOpPrompt& prompt);

} // namespace orvane::shell
