#pragma once

#include "shell/dialogs/file_error.h"
#include "shell/dialogs/progress.h"
#include "shell/dialogs/prompt_ui.h"

namespace orvane::shell {

struct FileError {
    int string_id = 0;
    std::u16string_view path;
    ErrorCode error = ErrorCode::Success;
    MayContinue may_continue = MayContinue::No;
    std::u16string explanation; ///< In place of the error's usual text.
};

/// All that the file-operation engine shows to the user.
class FileOpDialogs {
public:
    virtual ~FileOpDialogs() = default;

    /// Null when there can be none.
    virtual std::unique_ptr<CProgress> OpenProgress(std::int64_t total, ProgressBars bars) = 0;
    virtual PromptReply Confirm(FileOpPrompt& prompt, const FileOpConfirm& settings) = 0;
    virtual bool ConfirmRomOverwrite(std::u16string_view path) = 0;

    /// Whether the user goes on.
    virtual bool ReportError(const FileError& error) = 0;
    virtual void Inform(int title_id, std::u16string_view text) = 0;
};

/// The program's own, skinned dialogs.
FileOpDialogs& GetFileOpDialogs();

} // namespace orvane::shell
