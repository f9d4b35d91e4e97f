/*
 * Reads and writes the two-step link from an extension to a program: the extension's key names a
 * class, and the class's Shell\Open\Command holds the command line. An own claim keeps the former
 * class name and content type as backup values in the extension's key. Giving the type back relies
 * on them, so RegisterFileAssociation and UnregisterFileAssociation have to agree on their names
 * and on an empty backup meaning that there was no class. A foreign registration keeps no backup.
 */
#include "browser/options/file_associations.h"

#include "foundation/files/file_utils.h"
#include "foundation/files/special_folders.h"
#include "foundation/settings/reg_key.h"
#include "platform/system/module.h"
#include "platform/text/case.h"
#include "platform/text/format.h"

#include <array>

namespace orvane::browser {

using namespace platform;
using foundation::CRegKey;
using foundation::RegAccess;

namespace {

constexpr std::u16string_view kOwnClassFormat = u"Talvo_%sfile";
constexpr std::u16string_view kOwnClassPrefix = u"Talvo_";
constexpr std::u16string_view kDefaultBackup = u"TalvoQZBackup";
constexpr std::u16string_view kTypeBackup = u"TalvoTypeBackup";
constexpr std::u16string_view kContentType = u"Content Type";
constexpr std::size_t kMaxCommand = 284;

struct FileTypeIcon {
    int index;
    std::array<std::u16string_view, 4> extensions;
};

constexpr FileTypeIcon kFileTypes[] = {
    {1, {u"bmp", u"2bp"}},
    {2, {u"gif"}},
    {3, {u"jpg", u"jpeg", u"jpe"}},
    {4, {u"tif", u"tiff", u"cfx"}},
    {5, {u"png"}},
    {6, {u"pcx"}},
    {7, {u"pcd"}},
    {8, {u"psd", u"raw", u"pgm", u"ppm"}},
    {9, {u"mpg", u"mpeg"}},
    {10, {u"tab", u"rla"}},
};

/// From the last dot on, in lower case: ".jpg".
std::u16string GetDottedExtension(std::u16string_view name)
{
    // "photo.JPG" gives ".jpg", and a bare "TAB" gives ".tab". The result has at least the dot,
    // which GetClassName cuts off.
    const std::size_t dot = name.rfind(u'.');
    return ToLower(dot == name.npos ? std::u16string(u".") + std::u16string(name) : name.substr(dot));
}

std::u16string GetClassName(std::u16string_view dotted, Ownership ownership)
{
    return Format(ownership == Ownership::Own ? kOwnClassFormat : u"%sfile", dotted.substr(1));
}

std::optional<std::u16string> ReadDefault(std::u16string_view key_path,
                                          std::size_t capacity = std::u16string::npos)
{
    CRegKey key(key_path, RegRoot::ClassesRoot);
    return key.Open() ? key.GetString({}, capacity) : std::nullopt;
}

bool WriteDefault(std::u16string_view key_path, std::u16string_view text)
{
    CRegKey key(key_path, RegRoot::ClassesRoot);
    return key.Open(RegAccess::Write) && key.SetString({}, text);
}

bool IsUsableProgram(const AssociationRequest& request)
{
    const bool exists = foundation::PathExists(request.program);
    // A missing file is refused here only when its path starts with a backslash. A bare name such
    // as "pword.exe" passes, and GetAssociatedProgram looks for such a name in the Windows folder.
    if ((exists && foundation::IsDirectory(request.program)) ||
        (!exists && request.program.starts_with(u'\\')))
        return false;
    return EndsWithNoCase(request.program, u".exe") &&
           (request.icon_module.empty() || foundation::PathExists(request.icon_module));
}

/// The extension's key names the class, and what it named before is kept beside.
void ClaimExtension(std::u16string_view dotted, std::u16string_view file_class)
{
    CRegKey key(dotted, RegRoot::ClassesRoot);
    if (!key.Open(RegAccess::Write))
        return;
    // Read whole: a backup cut short would be given back wrong.
    const std::u16string before = key.GetString({}).value_or(u"");
    // Claiming twice must not touch the backup: a second pass would save the program's own class
    // over the one to be restored.
    if (EqualsNoCase(before, file_class))
        return;
    // Written even when empty, since UnregisterFileAssociation takes a missing backup as nothing
    // to undo.
    key.SetString(kDefaultBackup, before);
    key.SetString({}, file_class);
    if (const auto content_type = key.GetString(kContentType)) {
        key.SetString(kTypeBackup, *content_type);
        key.DeleteValue(kContentType);
    }
}

std::u16string MakeCommand(std::u16string_view program, std::u16string_view arguments)
{
    // Without quotes, a path like "\My Apps\a.exe" would be read back by GetAssociatedProgram only
    // up to its first space, as "\My".
    const bool has_space = program.find(u' ') != program.npos;
    return Format(has_space ? u"\"%s\" %s" : u"%s %s", program, arguments);
}

bool IsOfficeProgram(std::u16string_view program)
{
    // The prefix is 9 characters long; without it, "\Windows\pword.exe" and "pword.exe" compare
    // alike.
    if (StartsWithNoCase(program, u"\\Windows\\"))
        program.remove_prefix(9);
    return EqualsNoCase(program, u"pword.exe") || EqualsNoCase(program, u"pxl.exe");
}

/// The class's own "open as document" command follows the new one.
void RewriteOpenDocCommand(std::u16string_view file_class, const AssociationRequest& request,
                           std::u16string_view arguments)
{
    // Opened for reading first, so that a class without this command does not gain one.
    CRegKey key(std::u16string(file_class) + u"\\Shell\\OpenDoc\\Command", RegRoot::ClassesRoot);
    if (!key.Open(RegAccess::Read) || !key.GetString({}))
        return;
    key.Open(RegAccess::Write);
    key.SetString(
        {}, MakeCommand(request.program, IsOfficeProgram(request.program) ? u"-opendoc %1" : arguments));
}

} // namespace

int GetFileTypeIndex(std::u16string_view name)
{
    const std::size_t dot = name.rfind(u'.');
    const std::u16string_view extension = dot == name.npos ? std::u16string_view{} : name.substr(dot + 1);
    for (const FileTypeIcon& type : kFileTypes) {
        for (const std::u16string_view known : type.extensions) {
            // The extension arrays are padded with empty strings. Without the first test, a name
            // with no dot, whose extension is empty, would match the padding of type 1 and get 1
            // instead of 0.
            if (!known.empty() && EqualsNoCase(known, extension))
                return type.index;
        }
    }
    return 0;
}

std::u16string GetOwnProgramPath()
{
    return GetModuleFileName();
}

std::optional<AssociatedProgram> GetAssociatedProgram(std::u16string_view name)
{
    const auto file_class = ReadDefault(GetDottedExtension(name));
    if (!file_class || file_class->empty())
        return std::nullopt;
    const auto command = ReadDefault(*file_class + u"\\Shell\\Open\\Command", kMaxCommand + 1);
    if (!command || command->empty())
        return std::nullopt;

    AssociatedProgram found;
    found.quoted = command->ends_with(u'"');
    // A command that starts with a quote is cut at the second quote, so its path may hold spaces;
    // any other is cut at the first space.
    if (command->starts_with(u'"'))
        found.path = command->substr(1, command->find(u'"', 1) - 1);
    else
        found.path = command->substr(0, command->find(u' '));
    // A path without a leading backslash is tried in the Windows folder, and left as written when
    // no such file is there.
    if (!found.path.starts_with(u'\\')) {
        const auto windows = foundation::GetSpecialFolder(SpecialFolder::Windows);
        if (const std::u16string there = windows.value_or(u"") + u"\\" + found.path;
            windows && foundation::PathExists(there))
            found.path = there;
    }
    return found;
}

bool RegisterFileAssociation(const AssociationRequest& request)
{
    if (!IsUsableProgram(request))
        return false;
    const std::u16string dotted = GetDottedExtension(request.name);
    const std::u16string file_class = GetClassName(dotted, request.ownership);
    if (request.ownership == Ownership::Own)
        ClaimExtension(dotted, file_class);
    else
        WriteDefault(dotted, file_class);

    const std::u16string description = request.description.empty() ? ToUpper(dotted.substr(1)) + u" File"
                                                                   : std::u16string(request.description);
    WriteDefault(file_class, description);
    const std::u16string_view icon_file = request.icon_module.empty() ? request.program : request.icon_module;
    WriteDefault(file_class + u"\\DefaultIcon", Format(u"%s,-%d", icon_file, request.icon_id));

    const std::u16string_view arguments = request.quote_argument == QuoteArgument::Yes ? u"\"%1\"" : u"%1";
    for (const std::u16string_view subkey : {u"\\Shell", u"\\Shell\\Open"}) {
        CRegKey key(file_class + std::u16string(subkey), RegRoot::ClassesRoot);
        key.Open(RegAccess::Write);
    }
    const bool written =
        WriteDefault(file_class + u"\\Shell\\Open\\Command", MakeCommand(request.program, arguments));
    if (request.ownership == Ownership::Foreign)
        RewriteOpenDocCommand(file_class, request, arguments);
    return written;
}

void UnregisterFileAssociation(std::u16string_view extension)
{
    const std::u16string dotted = GetDottedExtension(extension);
    CRegKey key(dotted, RegRoot::ClassesRoot);
    if (!key.Open(RegAccess::Read))
        return;
    const std::u16string current = key.GetString({}).value_or(u"");
    const auto before = key.GetString(kDefaultBackup);
    // If another program has claimed the type since, the current class is not an own one, and that
    // claim stands.
    if (!StartsWithNoCase(current, kOwnClassPrefix) || !before)
        return;
    key.Open(RegAccess::Write);

    // An empty backup means that the extension named no class before, so the value is deleted
    // rather than set empty.
    if (before->empty())
        key.DeleteValue({});
    else
        key.SetString({}, *before);
    if (const auto content_type = key.GetString(kTypeBackup)) {
        key.SetString(kContentType, *content_type);
        key.DeleteValue(kTypeBackup);
    }
    // Has to go before the check below, which would otherwise find this value and keep a key that
    // holds nothing else.
    key.DeleteValue(kDefaultBackup);
    // A key that the program made goes again; one that holds anything else of another's stays.
    if (before->empty() && RegEnumValues(RegKey{RegRoot::ClassesRoot, dotted}).empty() &&
        RegEnumKeys(RegKey{RegRoot::ClassesRoot, dotted}).empty())
        RegDeleteKey(RegRoot::ClassesRoot, dotted);

    // The own class goes too, unless the restored name is itself an own class.
    if (!StartsWithNoCase(*before, kOwnClassPrefix))
        RegDeleteKey(RegRoot::ClassesRoot, GetClassName(dotted, Ownership::Own));
}

bool AssociateExtension(std::u16string_view extension)
{
    const std::u16string program = GetOwnProgramPath();
    if (!foundation::PathExists(program))
        return false;
    // ".jpg" has index 3, so its icon is 102 + 3 = 105, written as "-105" after the program's
    // path. An unlisted type gets 102.
    return RegisterFileAssociation(
        {.name = extension, .program = program, .icon_id = kFileTypeIconBase + GetFileTypeIndex(extension)});
}

} // namespace orvane::browser
