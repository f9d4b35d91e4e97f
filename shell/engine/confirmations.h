#pragma once

#include "shell/engine/file_op_dialogs.h"
#include "shell/recycle/recycle_bin.h"

namespace orvane::shell {

enum class Decision { Yes, No, Cancel };

enum class FolderContents { None, Some };

/// Asks the questions of one run, and remembers the answers that hold for the rest of it.
class Confirmations {
public:
    Confirmations(platform::WindowHandle owner, FileOpDialogs& dialogs) : owner_(owner), dialogs_(dialogs) {}

    Decision Confirm(FileOpPrompt prompt);
    Decision ConfirmDelete(const CShellItem& item, std::u16string_view path, FolderContents contents);

    bool IsSettled(PromptKind kind) const { return yes_to_all_.Has(kind); }

    /// Whether a file whose deletion has just been confirmed goes to the recycle bin.
    bool IsRecycling(const CShellItem& item);
    const RecycleBinSettings& GetBinSettings();

private:
    const std::optional<FileOpConfirm>& GetOwnerSettings();
    bool AskUser(FileOpPrompt& prompt, const FileOpConfirm& settings);
    void Remember(PromptKind question, PromptKind answer, bool is_yes);
    bool HasBin(const CShellItem& item);

    platform::WindowHandle owner_;
    FileOpDialogs& dialogs_;
    bool has_asked_owner_ = false;
    std::optional<FileOpConfirm> owner_settings_;
    std::optional<RecycleBinSettings> bin_settings_;
    PromptKind yes_to_all_;
    PromptKind no_to_all_;
    bool is_permanent_ = false;
};

} // namespace orvane::shell
