#pragma once

#include "shell/engine/file_op_command.h"
#include "shell/items/shell_item.h"

#include <optional>

namespace orvane::shell {

/// Follows the collected records through the selection that they came from, and says what each is called
/// below the destination.
class TargetNames {
public:
    TargetNames(ItemSpan selection, FileOpCommand command) : remaining_(selection), command_(command) {}

    /// For each record's full path in turn. Nothing for one that belongs to no selected record.
    std::optional<std::u16string> GetName(const CShellItem& item, std::u16string_view path);

    /// The folder that the latest name was taken from, with its trailing backslash.
    const std::u16string& GetRoot() const { return root_; }

private:
    void Advance();

    ItemSpan remaining_;
    FileOpCommand command_;
    std::u16string root_;
    std::u16string duplicate_name_; ///< Of the current selected record.
};

/// "Copy of name", else "Copy (2) of name" and so on: the first that is free in the folder. A prefix that the
/// name has already is replaced.
std::u16string MakeDuplicateName(std::u16string_view folder, std::u16string_view name);

} // namespace orvane::shell
