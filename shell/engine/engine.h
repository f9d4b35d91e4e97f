#pragma once

#include "shell/engine/confirmations.h"
#include "shell/engine/file_operation.h"
#include "shell/engine/progress_report.h"
#include "shell/engine/senders.h"
#include "shell/engine/target_names.h"
#include "shell/plugins/crypt_module.h"

#include <unordered_map>

namespace orvane::shell {

/// One run of `FileOperation`. A step that fails tells the user and notes the failure itself.
class CFileOperation {
public:
    CFileOperation(const FileOpRequest& request, FileOpDialogs& dialogs);
    CFileOperation(const CFileOperation&) = delete;
    CFileOperation& operator=(const CFileOperation&) = delete;
    ~CFileOperation();

    ErrorCode Run();

private:
    enum class Outcome { Done, Skipped, Failed };

    /// One record on its way. Without a destination record, only the source is set.
    struct Transfer {
        std::u16string source;
        std::u16string name; ///< Below the destination.
        std::u16string target;

        bool operator==(const Transfer&) const = default;
    };

    /// An error, with the folder that can explain it.
    struct Fault {
        ErrorCode error = ErrorCode::Success;
        CShellFolder* folder = nullptr;

        explicit operator bool() const { return error != ErrorCode::Success; }
    };

    // engine.cpp
    void RunTransfer();
    bool BeginOperation(CShellFolder& folder, FileOpFlags flags, CShellFolder*& begun);
    bool EndOperation(CShellFolder*& begun);
    ErrorCode GetResult() const;
    bool IsMoving() const;
    bool WritesToFileSystem() const;
    int GetFailureText() const;
    MayContinue MayContinueSelection() const;
    void NoteFailure(ErrorCode error);
    Outcome Fail(int string_id, std::u16string_view path, Fault fault, MayContinue may_continue);
    bool Accept(Decision decision);
    void Notify(FileOpEvent event, ItemKind kind, std::u16string_view path,
                std::u16string_view second_path = {});
    void NotifyRemoved(const CShellItem& item, std::u16string_view path);

    // collecting.cpp
    ErrorCode CollectItems();
    ErrorCode BindFolders();
    ErrorCode BindDestination();
    ErrorCode BindBluetooth();
    ErrorCode BindObexTarget(ISenders::Transport transport);
    ErrorCode CountItems(EnumFlags flags, ItemSpan items);
    ErrorCode CollectForDelete(const CShellItem& item);
    FolderContents GetFolderContents(const CShellItem& folder);
    void AllocateBuffer();
    bool NeedsProgress() const;
    void StartProgress();

    // destination.cpp
    bool CheckDestination();
    bool CheckDestinationOf(const CShellItem& item);
    void MoveByRenaming();
    Outcome RenameItem(const CShellItem& item);
    Outcome RenameOver(const Transfer& transfer);
    Outcome PrepareOverwrite(const Transfer& transfer, const platform::FindData& source,
                             const platform::FindData& existing);
    Outcome PrepareFileOverwrite(const Transfer& transfer);
    bool ConfirmOverwrite(const Transfer& transfer, const platform::FindData& source,
                          const platform::FindData& existing);
    void NoteArrival(const Transfer& transfer);

    // processing.cpp
    void ProcessItems();
    std::optional<Transfer> PlanTransfer(const CShellItem& item, std::u16string source, TargetNames& names);
    Outcome TransferItem(CShellItem& item, const Transfer& transfer, MayContinue may_continue);
    Outcome CreateTargetFolder(const Transfer& transfer, MayContinue may_continue);
    bool StaysALink(const CShellItem& item, const Transfer& transfer) const;
    Outcome TransferLink(const CShellItem& item, const Transfer& transfer);
    void DeleteFinishedFolders(std::u16string_view next_path);
    void DeleteArrivedSources();
    void DeleteSource(const CShellItem& item, const std::u16string& path, MayContinue may_continue);
    ErrorCode DeleteConfirmedFile(const CShellItem& item, const std::u16string& path);

    // copying.cpp
    Outcome CopyOneFile(CShellItem& item, const Transfer& transfer);
    Outcome CopyFileData(CShellStream& source, const Transfer& transfer, const platform::FindData& data);
    Result<ShellStreamPtr, Outcome> OpenTarget(const Transfer& transfer, const platform::FindData& data);
    Fault CopyBytes(CShellStream& source, CShellStream& target, std::uint64_t size);
    Fault CloseTarget(ShellStreamPtr& target, const platform::FindData& data, Fault fault);
    void NotifyArrived(const CShellItem& item, const Transfer& transfer);

    // special_runs.cpp
    void RunCrypt();
    Outcome CryptFile(const CShellItem& item, const Transfer& transfer);
    void ReportCryptFailure(LoomResult result, std::u16string_view path);
    void RunWidcommSend();
    void RestoreFromBin();
    void RestoreFile(const CShellItem& item);

    FileOpCommand command_;
    FileOpFlags flags_;
    platform::WindowHandle owner_;
    ItemSpan items_; ///< Without those that renaming has dealt with.
    const CShellItem* destination_;
    std::u16string destination_path_; ///< With its trailing backslash.
    CShellStream* destination_stream_;
    FileOpDialogs& dialogs_;
    Confirmations confirmations_;

    ShellItemPtr duplicate_folder_;
    ShellFolderPtr source_folder_;
    ShellFolderPtr target_folder_;
    CShellFolder* begun_source_ = nullptr;
    CShellFolder* begun_target_ = nullptr;
    std::unique_ptr<CCryptModule> crypt_;
    std::unique_ptr<IWidcommSender> widcomm_;

    RefPtr<CShellItemListBase> list_;
    ItemTotals totals_;
    std::vector<std::uint8_t> buffer_;
    ProgressReport progress_;

    std::vector<const CShellItem*> open_folders_; ///< Sources that go once their contents have.
    std::vector<bool> has_arrived_;               ///< By index in the list.
    std::u16string kept_path_; ///< The latest source that stays, with the folders above it.
    std::unordered_multimap<std::u16string, std::u16string> moved_targets_; ///< By their paths in lower case.
    std::optional<Transfer> agreed_overwrite_; ///< If renaming fails, copying does not ask again.

    ErrorCode first_failure_ = ErrorCode::Success;
    bool is_cancelled_ = false;
    bool was_last_skipped_ = false;
};

} // namespace orvane::shell
