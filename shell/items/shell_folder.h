#pragma once

#include "platform/files/pending_file.h"
#include "shell/items/item_list.h"
#include "shell/items/shell_stream.h"

#include <variant>

namespace orvane::shell {

class CProgress;

enum class EnumFlag : std::uint32_t {
    Folders = 0x1,
    Files = 0x2,
    Hidden = 0x4,
    System = 0x8, ///< Also libraries, control panels and drivers.
    Rom = 0x10,
    ReadOnly = 0x20,
    ArchivesAsFolders = 0x40,
    Everything = 0xFFFF,
    UpItem = 0x100000,    ///< ".." comes first, when files are listed.
    Recursive = 0x400000, ///< For counting.
    ForTransfer = 0x800000,
    FullPaths = 0x10000000,
};
using EnumFlags = Flags<EnumFlag>;

struct ExtensionIcon {
    std::u16string extension; ///< In lower case, without the dot.
    IconCode icon = 0;
};

/// Files with these extensions are listed with the folders. The table must outlive the enumeration.
using ExtensionIconTable = std::span<const ExtensionIcon>;

/// A file must match one; `?` is any character and `*` any run of them.
using NamePatterns = std::vector<std::u16string>;

enum class FilterAnswer { Reject, Accept, Stop };

/// The folder's path ends in a backslash.
using EnumCallback = std::function<FilterAnswer(std::u16string_view folder, const platform::FindData& entry)>;

using EnumFilter = std::variant<std::monostate, ExtensionIconTable, NamePatterns, EnumCallback>;

struct ItemTotals {
    std::uint64_t files = 0;
    std::uint64_t bytes = 0;
};

/// Enumerates a module's records and does their file operations. It shows no message: the engine does, except
/// for `ErrorCode::Handled`. A folder overrides what it can do.
class CShellFolder : public CShellObject {
public:
    static constexpr std::size_t kDefaultBufferSize = 32768;

    /// Starts on the records, which stay alive, with their array, until `End`.
    /// The filter is taken by value, as a folder that lists on demand keeps it.
    // NOLINTNEXTLINE(performance-unnecessary-value-param)
    virtual HResult Begin(EnumFlags, ItemSpan, EnumFilter = {}) { return E_NOTIMPL; }

    /// The next entry of the first record; `E_FAIL` at the end.
    virtual ShellResult<ShellItemPtr> Next() { return E_NOTIMPL; }

    /// Appends the records of `Begin` to the list in their order, each folder followed by its files and then
    /// by each subfolder with its contents. It must fail rather than leave anything out: `NotEnoughMemory`
    /// when the list is full.
    virtual Result<ItemTotals> CountFilesAndBytes(CShellItemListBase&) { return ErrorCode::NotSupported; }

    virtual void End() {}

    /// Before the first file: with no flags on the target, and with both move flags on the source of a move.
    virtual ErrorCode BeginOperation(FileOpFlags) { return ErrorCode::Success; }

    /// After the last; answers the result to keep. An archive or an `ItemKind::WholeMoves` target may put off
    /// storing until here, and the sources of a move go only if it answers success.
    virtual ErrorCode EndOperation(ErrorCode result) { return result; }

    /// Fills in the file's name, size, times and attributes.
    virtual Result<ShellStreamPtr> OpenRead(const CShellItem&, platform::FindData& /*data*/)
    {
        return ErrorCode::NotSupported;
    }

    /// Starts the file `name`, which may have folders in it, below `folder`; a peer gets no folder. `data` is
    /// the source's, and becomes the existing file's when the answer is `FileExists`.
    ///
    /// With `IfExists::Replace` the old file must stay until `CommitWrite` succeeds. A folder that cannot
    /// promise that answers `FileExists` again, and is then told to `Delete` it.
    virtual Result<ShellStreamPtr> OpenWrite(const CShellItem* /*folder*/, std::u16string_view /*name*/,
                                             platform::FindData& /*data*/, platform::IfExists)
    {
        return ErrorCode::NotSupported;
    }

    /// Releases the stream, if there is one. What was written and not committed is dropped.
    virtual ErrorCode CloseStream(ShellStreamPtr& stream)
    {
        stream = nullptr;
        return ErrorCode::Success;
    }

    /// Ends a stream of `OpenWrite` and gives the file the source's times and attributes; it may release the
    /// stream. `Durability::Flushed` means that the source is about to be deleted.
    virtual ErrorCode CommitWrite(ShellStreamPtr&, const platform::FindData& /*source*/, platform::Durability)
    {
        return ErrorCode::NotSupported;
    }

    /// `AlreadyExists` or `FileExists` when there is a folder of that name.
    virtual ErrorCode CreateFolder(const CShellItem* /*folder*/, std::u16string_view /*name*/)
    {
        return ErrorCode::NotSupported;
    }

    /// The record, or with a name that entry of it. A folder must be empty.
    virtual ErrorCode Delete(const CShellItem&, std::u16string_view /*name*/ = {})
    {
        return ErrorCode::NotSupported;
    }

    /// The most that its streams are to be asked to read or write at once.
    virtual std::size_t GetBufferSize() { return kDefaultBufferSize; }

    /// Whether it has set the dialog's title and labels itself.
    virtual bool SetProgressTexts(CProgress&, FileOpCommand) { return false; }

    /// Empty unless the error is one of its own.
    virtual std::u16string GetErrorText(ErrorCode) { return {}; }
};
using ShellFolderPtr = RefPtr<CShellFolder>;

} // namespace orvane::shell
