#pragma once

// Which program opens a file type, as HKEY_CLASSES_ROOT says, and the program's own claims on types, which it
// can take back. The platform makes the desktop follow what is written here.

#include <optional>
#include <string>
#include <string_view>

namespace orvane::browser {

/// The icon resource of a type is this plus its index.
inline constexpr int kFileTypeIconBase = 102;

/// 1 to 10 for the types that have an icon of their own, 0 for any other.
int GetFileTypeIndex(std::u16string_view name);

/// The program's device path, as open commands name it.
std::u16string GetOwnProgramPath();

struct AssociatedProgram {
    std::u16string path;
    /// The command ends with a double quote, the argument's.
    bool quoted = false;
};

/// The program of the extension's open command. `name` is a file name or an extension with its dot.
std::optional<AssociatedProgram> GetAssociatedProgram(std::u16string_view name);

enum class Ownership : bool {
    Foreign, ///< A class "extfile", written over.
    Own,     ///< The class "Talvo_extfile", with what it replaced kept for `UnregisterFileAssociation`.
};
enum class QuoteArgument : bool { No, Yes };

struct AssociationRequest {
    /// A file name or an extension, with its dot.
    std::u16string_view name;
    std::u16string_view program;
    Ownership ownership = Ownership::Own;
    /// Without one: the extension in capitals and " File".
    std::u16string_view description;
    int icon_id = kFileTypeIconBase;
    QuoteArgument quote_argument = QuoteArgument::No;
    /// The file whose icon is meant; without one, the program's.
    std::u16string_view icon_module;
};

/// True when the open command was written. The program must be an existing ".exe", which is no folder.
bool RegisterFileAssociation(const AssociationRequest& request);

/// Undoes what `RegisterFileAssociation` did as `Ownership::Own`, and nothing else.
void UnregisterFileAssociation(std::u16string_view extension);

/// Claims the extension for the program, when its file is there.
bool AssociateExtension(std::u16string_view extension);

} // namespace orvane::browser
