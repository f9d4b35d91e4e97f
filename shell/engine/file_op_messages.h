#pragma once

#include "platform/window/types.h"
#include "shell/items/shell_item.h"

// What the file-operation engine sends to its owner window.
namespace orvane::shell {

/// `lparam` is a `FileOpPrompt*`; the answer is non-zero for yes. Sent only to an owner that has given no
/// `FileOpConfirm`.
inline constexpr platform::MessageId WM_FILEOP_PROMPT = 0x7F01;

/// `lparam` is a `const FileOpNotify*`.
inline constexpr platform::MessageId WM_FILEOP_NOTIFY = 0x7F02;

/// `lparam` is a `std::uint32_t*`, where the owner stores `FileOpConfirm::kVersion`; it answers the address
/// of its `FileOpConfirm`, which is copied at once.
inline constexpr platform::MessageId WM_FILEOP_GETCONFIRM = 0x7F03;

/// What the user wants to be asked.
struct FileOpConfirm {
    static constexpr std::uint32_t kVersion = 20;

    bool confirm_non_empty_folder = true;
    bool confirm_overwrite = true;
    bool confirm_delete = true;
    bool confirm_read_only = true; ///< And files in ROM.
    bool delete_permanently = true;
};

enum class PromptBit : std::uint32_t {
    Delete = 0x1,
    Overwrite = 0x2,
    ResumeOffered = 0x4,
    UseRecycleBin = 0x01000000, ///< The file goes to the bin. The prompt may change this.
    InRom = 0x10000000,
    ReadOnly = 0x20000000,
    NotEmpty = 0x40000000,
    Permanent = 0x80000000, ///< The bin is not on offer.
};
using PromptKind = Flags<PromptBit>;

struct FileOpPrompt {
    static constexpr std::uint32_t kVersion = 32;
    static constexpr PromptKind kCancelled = PromptKind::FromBits(0xFFFFFFFF);

    std::uint32_t cb = kVersion;
    PromptKind kind;

    /// Written by whoever answers: the bits that are settled for the rest of the run, or `kCancelled`.
    PromptKind answer;

    std::u16string_view first_path;  ///< What would be deleted or overwritten.
    std::u16string_view second_path; ///< What would replace it.
    const platform::FindData* first_data = nullptr;
    const platform::FindData* second_data = nullptr;
};

enum class FileOpEvent : std::uint32_t {
    FileDeleted = 4,
    FolderCreated = 8,
    FolderDeleted = 16,
    FolderChanged = 4096, ///< Also a folder that a copy made, and an archive that was written.
    FileCreated = 8192,
    FileCopied = 0x01000000,
    FileMoved = 0x02000000,
};

struct FileOpNotify {
    static constexpr std::uint32_t kVersion = 24;

    std::uint32_t cb = kVersion;
    FileOpEvent event{};
    std::u16string_view path;
    std::u16string_view second_path; ///< The new path of a copied or moved file.
    ItemKind kind = ItemKind::None;
};

} // namespace orvane::shell
