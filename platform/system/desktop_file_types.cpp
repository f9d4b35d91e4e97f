/*
 * Keeps the desktop's default programs in step with the open commands in the registry. A run
 * compares the types that the program opens now with those that have a backup value in the
 * registry; the difference is what it takes over or gives back. The backup values thus serve both
 * as the earlier defaults and as the record of what was taken. The changes are made to
 * mimeapps.list in memory, as a list of lines, and written at the end together with the program's
 * desktop entry.
 */
#include "platform/system/desktop_file_types.h"

#include "platform/files/desktop.h"
#include "platform/system/device.h"
#include "platform/system/module.h"
#include "platform/system/registry.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/split.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <mutex>
#include <set>
#include <unistd.h>

namespace orvane::platform {
namespace {

constexpr std::string_view kDefaults = "Default Applications";
constexpr std::string_view kAdded = "Added Associations";
/// Each type that the program was made the default for, with the default that it had before (maybe none).
constexpr std::u16string_view kBackupKey = u"Software\\TALVO\\Orvane\\Desktop\\FileTypes";

using MimeTable = std::multimap<std::string, std::string>;

std::vector<std::string> GetDataFolders()
{
    const char* dirs = std::getenv("XDG_DATA_DIRS");
    // An empty variable counts as an unset one.
    const std::string list = dirs && *dirs ? dirs : "/usr/local/share:/usr/share";
    std::vector<std::string> folders;
    for (const std::string_view folder : Split(list, ':')) {
        // Relative and empty items of the list are dropped.
        if (folder.starts_with('/'))
            folders.emplace_back(folder);
    }
    return folders;
}

/// Extension, in lower case, to type; only the plain "*.ext" patterns count.
MimeTable ReadGlobs()
{
    MimeTable table;
    for (const std::string& folder : GetDataFolders()) {
        const std::string globs = ReadDesktopFile(JoinDesktopPath(folder, "mime/globs2")).value_or({});
        for (const std::string_view line : SplitContentLines(globs)) {
            // A line reads weight:type:pattern, so "50:image/jpeg:*.jpg" files image/jpeg under
            // "jpg". The weight is not used.
            const auto fields = Split(line, ':');
            if (line.starts_with('#') || fields.size() < 3 || !fields[2].starts_with("*."))
                continue;
            const std::string_view extension = fields[2].substr(2);
            if (extension.find_first_of("*?[") == extension.npos)
                table.emplace(ToLower(extension), fields[1]);
        }
    }
    return table;
}

// Each type ends with a semicolon, as in "image/gif;image/jpeg;". The quotes let the program's
// folder contain blanks, and NoDisplay keeps the entry out of the menus.
std::string MakeAssociationsEntry(const std::set<std::string>& types)
{
    std::string mime_types;
    for (const std::string& type : types)
        mime_types += type + ';';
    const std::string program = JoinDesktopPath(GetDeviceConfig().program_folder, "orvane");
    return "[Desktop Entry]\nType=Application\nName=Orvane\nComment=Browse and view pictures\n"
           "Exec=\"" +
           program + "\" %f\nIcon=orvane\nTerminal=false\nNoDisplay=true\nMimeType=" + mime_types + "\n";
}

/// The types whose extensions the program opens now.
std::set<std::string> CollectOwnTypes()
{
    std::set<std::string> types;
    for (const std::u16string& key : RegEnumKeys({RegRoot::ClassesRoot, u""})) {
        if (!key.starts_with(u'.'))
            continue;
        // Two steps lead to the command: the default value of ".jpg" names a class, and the class
        // has the command under Shell\Open\Command. An extension that lacks either is passed over.
        const auto file_class = RegistryGetString(RegRoot::ClassesRoot, key, u"");
        if (!file_class || file_class->empty())
            continue;
        const auto command =
            RegistryGetString(RegRoot::ClassesRoot, *file_class + u"\\Shell\\Open\\Command", u"");
        if (command && EqualsNoCase(GetCommandProgram(*command), GetModuleFileName())) {
            // Several extensions can share a type, and one extension can have several; the set
            // holds each type once.
            for (std::string& type : GetMimeTypes(ToUtf8(key.substr(1))))
                types.insert(std::move(type));
        }
    }
    return types;
}

// Every item that stays ends with a semicolon, and empty items go: "a;;x;b" without "x" gives
// "a;b;". The result is empty only when no other item is left, which `GiveBackDefault` relies on.
std::string WithoutEntry(std::string_view list, std::string_view entry)
{
    std::string rest;
    for (const std::string_view item : Split(list, ';')) {
        if (!item.empty() && item != entry)
            rest += std::string(item) + ';';
    }
    return rest;
}

void MakeDefault(MimeAppsList& apps, const std::string& type, const RegKey& backups)
{
    const std::string before = apps.Get(kDefaults, type);
    // Written even when there was no default before, since the value's presence alone marks the
    // type as taken. The old default has to be read before the next step overwrites it.
    RegSetValue(backups, FromUtf8(type), RegValue::String(FromUtf8(before)));
    apps.Set(kDefaults, type, kAssociationsEntry);
    // The program goes to the front, and an earlier mention of it is taken out so that it is not
    // listed twice.
    apps.Set(kAdded, type,
             std::string(kAssociationsEntry) + ';' +
                 WithoutEntry(apps.Get(kAdded, type), kAssociationsEntry));
}

/// A default that the user has changed since is theirs to keep.
void GiveBackDefault(MimeAppsList& apps, const std::string& type, const RegKey& backups)
{
    const std::u16string name = FromUtf8(type);
    const std::string before = ToUtf8(RegQueryValue(backups, name).value_or({}).AsString());
    if (apps.Get(kDefaults, type) == kAssociationsEntry) {
        if (before.empty())
            apps.Remove(kDefaults, type);
        else
            apps.Set(kDefaults, type, before);
    }
    // The program's own entry is taken out here even where the user has chosen another default;
    // other programs in the list stay.
    if (const std::string rest = WithoutEntry(apps.Get(kAdded, type), kAssociationsEntry); rest.empty())
        apps.Remove(kAdded, type);
    else
        apps.Set(kAdded, type, rest);
    // Without its backup value the type counts as not taken, so a later run can take it over again
    // and record the default of that time.
    RegDeleteValue(backups, name);
}

void WriteAssociationsEntry(const DeviceConfig& config, const std::set<std::string>& types)
{
    const std::string path = JoinDesktopPath(config.desktop_applications, kAssociationsEntry);
    // With no type left, the entry's file is removed instead of being written with an empty list.
    if (types.empty()) {
        ::unlink(path.c_str());
        return;
    }
    if (MakePrivateFolders(config.desktop_applications) == ErrorCode::Success)
        ReplacePrivateFile(path, MakeAssociationsEntry(types));
}

} // namespace

std::vector<std::string> GetMimeTypes(std::string_view extension)
{
    // Read at the first call and kept, so types that are installed later are not seen until the
    // program starts again.
    static const MimeTable globs = ReadGlobs();
    std::vector<std::string> types;
    const auto [first, last] = globs.equal_range(ToLower(extension));
    for (auto at = first; at != last; ++at) {
        // Several data folders can list the same pair, and the table keeps each of them. The types
        // come out in the order they were read.
        if (std::ranges::find(types, at->second) == types.end())
            types.push_back(at->second);
    }
    return types;
}

std::u16string_view GetCommandProgram(std::u16string_view command)
{
    // "\"\\My Programs\\a.exe\" %1" gives \My Programs\a.exe; without the quotes it would end at
    // \My. If the closing quote or the blank is missing, the rest of the command is taken. The
    // result points into the caller's text and must not outlive it.
    if (command.starts_with(u'"')) {
        command.remove_prefix(1);
        return command.substr(0, command.find(u'"'));
    }
    return command.substr(0, command.find(u' '));
}

void FollowFileTypes()
{
    static std::mutex mutex;
    const DeviceConfig config = GetDeviceConfig();
    if (config.desktop_config.empty() || config.desktop_applications.empty())
        return;
    // Held from reading the backups to writing the files, so that two threads cannot both take the
    // same type and record the program itself as the earlier default. The backups lie outside
    // HKEY_CLASSES_ROOT, so writing them does not call this function again under the lock.
    const std::lock_guard lock(mutex);
    const auto backups = RegCreateKey(RegRoot::LocalMachine, kBackupKey);
    if (!backups)
        return;

    const std::set<std::string> own_types = CollectOwnTypes();
    std::set<std::string> backed_up;
    for (const std::u16string& name : RegEnumValues(*backups))
        backed_up.insert(ToUtf8(name));
    // Most changes to the registry end here without touching a file. A default that the user has
    // changed meanwhile is therefore not taken back.
    if (own_types == backed_up)
        return;

    const std::string list_path = JoinDesktopPath(config.desktop_config, "mimeapps.list");
    // Read afresh on each run, so that what other programs have written since is kept. A file that
    // cannot be read counts as empty.
    MimeAppsList apps(ReadDesktopFile(list_path).value_or({}));
    for (const std::string& type : own_types) {
        if (!backed_up.contains(type))
            MakeDefault(apps, type, *backups);
    }
    for (const std::string& type : backed_up) {
        if (!own_types.contains(type))
            GiveBackDefault(apps, type, *backups);
    }
    WriteAssociationsEntry(config, own_types);
    if (MakePrivateFolders(config.desktop_config) == ErrorCode::Success)
        ReplacePrivateFile(list_path, apps.GetText());
}

MimeAppsList::MimeAppsList(std::string_view content)
{
    // Comments and blank lines too stay where they are.
    while (!content.empty()) {
        // The last line may lack its line break: the search then finds nothing, and both limits
        // stop at the end of the text. A carriage return is dropped, so `GetText` ends all lines
        // with a plain line break.
        const std::size_t end = std::min(content.find('\n'), content.size());
        std::string_view line = content.substr(0, end);
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        lines_.emplace_back(line);
        content.remove_prefix(std::min(end + 1, content.size()));
    }
}

std::string MimeAppsList::GetText() const
{
    std::string text;
    for (const std::string& line : lines_)
        text += line + '\n';
    return text;
}

// There are three outcomes: the key's line with `found` set, the place for a new key with `found`
// clear, or `npos` when the heading is missing. Only the first group of that name is searched.
std::size_t MimeAppsList::Find(std::string_view group, std::string_view key, bool& found) const
{
    found = false;
    const std::string heading = "[" + std::string(group) + "]";
    std::size_t at = 0;
    while (at < lines_.size() && Trim(std::string_view(lines_[at])) != heading)
        ++at;
    if (at == lines_.size())
        return std::string::npos;
    std::size_t end = ++at;
    for (; at < lines_.size() && !Trim(std::string_view(lines_[at])).starts_with('['); ++at) {
        const std::string_view line = Trim(std::string_view(lines_[at]));
        // Blank lines do not move the end, so a new key goes before the gap that separates the
        // next group. For the lines "[A]", "x=1", "", "[B]", a new key of A gets index 2.
        if (!line.empty())
            end = at + 1;
        const std::size_t equals = line.find('=');
        if (equals != line.npos && Trim(line.substr(0, equals)) == key) {
            found = true;
            return at;
        }
    }
    return end;
}

std::string MimeAppsList::Get(std::string_view group, std::string_view key) const
{
    bool found = false;
    const std::size_t at = Find(group, key, found);
    if (!found)
        return {};
    const std::string_view line = lines_[at];
    // `Find` has matched a key before an equals sign, so there is one in this line; later ones
    // belong to the value.
    return std::string(Trim(line.substr(line.find('=') + 1)));
}

void MimeAppsList::Set(std::string_view group, std::string_view key, std::string_view value)
{
    bool found = false;
    const std::size_t at = Find(group, key, found);
    const std::string line = std::string(key) + '=' + std::string(value);
    if (found) {
        lines_[at] = line;
    } else if (at != std::string::npos) {
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), line);
    } else {
        // Sets the new group off with a blank line, unless the list is empty or already ends with
        // one.
        if (!lines_.empty() && !Trim(std::string_view(lines_.back())).empty())
            lines_.emplace_back();
        lines_.push_back("[" + std::string(group) + "]");
        lines_.push_back(line);
    }
}

// The heading stays, even over a group that is now empty; a key that is missing changes nothing.
void MimeAppsList::Remove(std::string_view group, std::string_view key)
{
    bool found = false;
    const std::size_t at = Find(group, key, found);
    if (found)
        lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace orvane::platform
