#pragma once

#include <string>
#include <string_view>
#include <vector>

// The desktop's side of the file types under HKEY_CLASSES_ROOT, for the platform layer only. An extension
// whose open command starts the program makes the program the user's default for the extension's types, in
// the desktop's mimeapps.list and with a desktop entry of its own; the default that the user had before is
// kept in the registry, and given back once no extension of that type is the program's any more.
namespace orvane::platform {

/// The desktop entry that the defaults name.
inline constexpr std::string_view kAssociationsEntry = "orvane-associations.desktop";

/// Brings the desktop's defaults in line with the registry. The registry calls it after each change under
/// HKEY_CLASSES_ROOT; it does nothing for a device that has no desktop folders.
void FollowFileTypes();

/// The desktop's types of an extension without its dot ("jpg" gives image/jpeg), from the shared MIME
/// database of the data folders; in any case.
std::vector<std::string> GetMimeTypes(std::string_view extension);

/// The program that an open command starts: up to the closing quote of a quoted command, else up to the first
/// blank.
std::u16string_view GetCommandProgram(std::u16string_view command);

/// mimeapps.list, kept as its lines, so that whatever else it holds stays as it was.
class MimeAppsList {
public:
    explicit MimeAppsList(std::string_view content);

    std::string GetText() const;

    /// Empty when the group has no such key.
    std::string Get(std::string_view group, std::string_view key) const;
    /// Adds the group at the end where it is missing.
    void Set(std::string_view group, std::string_view key, std::string_view value);
    void Remove(std::string_view group, std::string_view key);

private:
    /// The line of the key, or the end of the group's lines; `npos` without the group.
    std::size_t Find(std::string_view group, std::string_view key, bool& found) const;

    std::vector<std::string> lines_;
};

} // namespace orvane::platform
