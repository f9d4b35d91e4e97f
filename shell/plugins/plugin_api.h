#pragma once

#include "shell/dialogs/progress.h"
#include "shell/items/shell_folder.h"

#include <array>

// What the plug-ins that we share with the file manager export, each as `extern "C"`.
namespace orvane::shell {

// Arcvane.dll makes archives into folders.

/// Its module, which lives until the library is unloaded.
using ArcvaneOpenFunction = CShellModule*();

/// Lets go of an archive that is about to be deleted, moved or overwritten.
using ArcvaneReleaseFunction = bool(const char16_t* path);

/// An open archive, which the plug-in may attach to its record.
class IArchiveHandler {
public:
    virtual bool IsWritable(ItemCaps caps) = 0;
    virtual bool IsHolding(const CShellItem& archive, std::u16string_view path) = 0;
    virtual bool CloseArchive() = 0;

protected:
    ~IArchiveHandler() = default;
};

// Hivewalk.dll and Netwalk.dll add roots to the folder tree.

/// The caller owns the record, which comes from the item allocator.
using WalkGetRootFunction = HResult(CShellItem** root);

// Cipherloom.dll encrypts and decrypts files.

struct LoomContext;

struct LoomParameters {
    std::array<std::uint8_t, 2564> work_area{}; ///< The plug-in's own; it keeps the password here.
    bool remove_source = true;
};

/// Any other value is an error that `LoomGetErrString` explains.
enum class LoomResult : std::uint32_t {
    Success = 0,
    Refused = 1,
    Abandoned = 2,
    SourceNotDeleted = 7, ///< The target is whole.
    Cancelled = 12000,
};

inline constexpr std::size_t kLoomPathCapacity = 2048;

using LoomCreateFunction = LoomContext*();
using LoomDestroyFunction = void(LoomContext* context);
using LoomGetPasswordDlgFunction = bool(LoomParameters* parameters, bool encrypt,
                                        platform::WindowHandle owner, std::uint32_t reserved);
using LoomGetErrStringFunction = void(LoomResult error, char16_t* text, std::size_t capacity);

/// `LoomSetEncryptionPath` and `LoomSetDecryptionPath` turn a source's path into its target's, and answer
/// whether the file is to be processed.
using LoomSetPathFunction = bool(LoomContext* context, char16_t* path, FileOpCommand command);

/// `LoomEncryptFile` and `LoomDecryptFile`. The progress may be null.
using LoomFileFunction = LoomResult(LoomContext* context, const char16_t* source, LoomParameters* parameters,
                                    CProgress* progress);

} // namespace orvane::shell
