#include "shell/engine/file_op_dialogs.h"

#include "platform/base/lasting.h"
#include "shell/string_ids.h"
#include "skin/dialogs/message_box.h"

namespace orvane::shell {
namespace {

using namespace skin;

class SkinnedFileOpDialogs : public FileOpDialogs {
public:
    std::unique_ptr<CProgress> OpenProgress(std::int64_t total, ProgressBars bars) override
    {
        return CreateProgress(total, bars);
    }

    PromptReply Confirm(FileOpPrompt& prompt, const FileOpConfirm& settings) override
    {
        return GetPromptUI().Confirm(prompt, settings);
    }

    bool ConfirmRomOverwrite(std::u16string_view path) override
    {
        return ShowMessageBoxFmt(MB_YESNO | MB_ICONEXCLAMATION, IDS_WARNING, IDS_OVERWRITE_ROM_FILE, path) ==
               platform::IDYES;
    }

    bool ReportError(const FileError& error) override
    {
        return ReportFileError(error.string_id, error.path, error.explanation, error.error,
                               error.may_continue);
    }

    void Inform(int title_id, std::u16string_view text) override
    {
        ShowMessageBoxEx(nullptr, title_id, text, MB_OK | MB_ICONASTERISK);
    }
};

} // namespace

FileOpDialogs& GetFileOpDialogs()
{
    return platform::Lasting<SkinnedFileOpDialogs>();
}

} // namespace orvane::shell
