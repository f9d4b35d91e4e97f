/*
 * Checks the loading of language modules, then holds the program's own string table against the
 * source tree. The table tests read the string files and the sources of each layer as text, gather
 * ids with regular expressions and ask a default ResourceModule for each text. They depend on how
 * the sources are laid out, one definition or binding to a line, and end with a check that
 * something was found at all, since a scan that matches nothing would otherwise pass.
 */
#include "platform/system/resources.h"
#include "platform/system/string_file.h"
#include "platform/text/convert.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"
#include "tests/support/paths.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>
#include <map>
#include <regex>
#include <set>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(Resources, ALanguageModuleIsAFolderOrOneFileOfStrings)
{
    test::TestDevice device;
    // The file starts with a byte order mark and a comment and has Windows line ends. Only the
    // first equals sign divides id from text, the space at the end belongs to the text, and the
    // escapes give a line break, then a backslash and an "n".
    device.WriteFile(u"\\Temp\\folder.mui\\strings\\a.txt",
                     "\xEF\xBB\xBF# Deutsch\r\n7=Größe = %d\\n\\\\n \r\n");
    // The number 13 begins 130 as well, so the id has to match all digits before the dash. Asking
    // for 1 below must find neither picture.
    device.WriteFile(u"\\Temp\\folder.mui\\png\\13-other.png", "no");
    device.WriteFile(u"\\Temp\\folder.mui\\png\\130-icons.png", "yes");
    device.WriteFile(u"\\Temp\\file.mui", "7=Taille");
    device.WriteFile(u"\\Temp\\junk.mui", "\x01\x02");

    const auto folder = ResourceModule::Load(u"\\Temp\\folder.mui");
    EXPECT_EQ(folder->LoadString(7), u"Größe = %d\n\\n ");
    EXPECT_EQ(folder->LoadString(8), u"");
    EXPECT_EQ(AsText(folder->LoadResource("PNG", 130).value()), "yes");
    EXPECT_EQ(folder->LoadResource("PNG", 1), std::nullopt);
    EXPECT_EQ(ResourceModule::Load(u"\\Temp\\file.mui")->LoadString(7), u"Taille");
    EXPECT_FALSE(ResourceModule::Load(u"\\Temp\\junk.mui"));
    EXPECT_FALSE(ResourceModule::Load(u"\\Temp\\none.mui"));
}

TEST(StringTable, HasOneTextForEachIdAndReachesTheProgram)
{
    // Remembers the file that first defined an id, so that a duplicate can be reported with both
    // names.
    std::map<ResourceId, std::string> defined_in;
    for (const auto& entry : fs::directory_iterator(test::SourceDir() / "resources/strings")) {
        const std::string name = entry.path().filename();
        const StringFile file = ParseStringFile(test::ReadDesktopFile(entry.path()));
        EXPECT_THAT(file.bad_lines, testing::IsEmpty()) << name;
        for (const StringEntry& string : file.entries) {
            EXPECT_TRUE(defined_in.emplace(string.id, name).second)
                << string.id << " is in " << defined_in[string.id] << " and in " << name;
            // The default module holds the strings built into the program, so this fails when they
            // differ from the files.
            EXPECT_EQ(ResourceModule().LoadString(string.id), string.text) << string.id;
        }
    }
    EXPECT_FALSE(defined_in.empty());
}

TEST(StringTable, HasATextForEveryConstantAndForEveryCommandShownByItsId)
{
    // The title of a message box that has none: the table must lack it.
    const std::set<std::string> without_text = {"IDS_NO_TITLE"};
    // Matches a name followed by "=" or "{" and a number. The number may be hexadecimal, which
    // base 0 recognises by its prefix when it is scanned.
    const std::regex constant(R"(\b((?:IDS|CMD)_\w+)\s*(?:=|\{)\s*(\d\w*))");
    // A command's id is also the id of its text where a menu or a title shows it.
    const std::regex shown(R"(\b(?:LoadResString|LoadResStringShared|AppendItemById)\(\s*(CMD_\w+))");
    std::map<std::string, ResourceId> commands;
    std::set<std::string> shown_commands;
    int count = 0;
    for (const char* layer :
         {"platform", "foundation", "imaging", "skin", "shell", "catalog", "viewer", "sharing", "browser"}) {
        std::error_code no_folder;
        // The error code makes a missing layer an empty range instead of an exception.
        for (const auto& entry : fs::recursive_directory_iterator(test::SourceDir() / layer, no_folder)) {
            const std::string source = entry.is_regular_file() ? test::ReadDesktopFile(entry.path()) : "";
            for (const std::string_view line : Split(source, '\n')) {
                std::cmatch match;
                // Keeps a call that is commented out from demanding a text. The search for
                // constants below does not skip such lines.
                const bool is_comment = line.find_first_not_of(' ') != line.npos &&
                                        line.substr(line.find_first_not_of(' ')).starts_with("//");
                if (!is_comment && std::regex_search(line.begin(), line.end(), match, shown))
                    shown_commands.insert(match.str(1));
                // The plain searches come first and spare most lines the much slower regular
                // expression.
                if ((line.find("IDS_") == line.npos && line.find("CMD_") == line.npos) ||
                    !std::regex_search(line.begin(), line.end(), match, constant))
                    continue;
                const auto id = static_cast<ResourceId>(ScanInteger(match.str(2), 0).value);
                // A command may be shown in a file that is read before the one defining it, so
                // commands are only collected here and checked after the scan.
                if (match.str(1).starts_with("CMD_")) {
                    commands.emplace(match.str(1), id);
                    continue;
                }
                ++count;
                // Compares two flags, so it fails both for a constant that lacks its text and for
                // an exempt one that has gained one.
                EXPECT_NE(ResourceModule().LoadString(id).empty(), !without_text.contains(match.str(1)))
                    << match[1] << " in " << entry.path();
            }
        }
    }
    EXPECT_GT(count, 0);
    EXPECT_FALSE(shown_commands.empty());
    for (const std::string& name : shown_commands) {
        ASSERT_TRUE(commands.contains(name)) << name;
        EXPECT_NE(ResourceModule().LoadString(commands[name]), u"") << name;
    }
}

TEST(StringTable, HasATextForEveryCaptionThatAScreenBindsToItsSkin)
{
    // A caption is a name, of a number or of another name, defined in some layer.
    const std::regex definition(
        R"(\b([A-Z][A-Z0-9_]+|k[A-Z]\w*)\s*=\s*(0x[0-9A-Fa-f]+|\d+|[A-Za-z_:]+)\s*[,;}])");
    const std::regex binding(R"(\{\s*SkinElementType::\w+,\s*"[^"]*",\s*[^,{}]+,\s*([A-Za-z_:]+)\s*\})");
    // Without a colon rfind gives npos, and adding 1 wraps to 0, so a plain name comes back whole.
    const auto unqualified = [](std::string name) { return name.substr(name.rfind(':') + 1); };
    // Leads from a name to its number or to a further name. When a name is defined twice, the
    // first definition read is kept.
    std::map<std::string, std::string> values;
    std::vector<std::pair<std::string, std::string>> captions;
    for (const char* layer :
         {"platform", "foundation", "imaging", "skin", "shell", "catalog", "viewer", "sharing", "browser"}) {
        for (const auto& entry : fs::recursive_directory_iterator(test::SourceDir() / layer)) {
            const std::string source = entry.is_regular_file() ? test::ReadDesktopFile(entry.path()) : "";
            for (const std::string_view line : Split(source, '\n')) {
                std::cmatch match;
                if (line.find("SkinElementType::") != line.npos &&
                    std::regex_search(line.begin(), line.end(), match, binding))
                    captions.emplace_back(unqualified(match.str(1)), entry.path().filename());
                else if (line.find('=') != line.npos &&
                         std::regex_search(line.begin(), line.end(), match, definition))
                    values.emplace(match.str(1), unqualified(match.str(2)));
            }
        }
    }
    int checked = 0;
    for (const auto& [name, file] : captions) {
        std::string value = name;
        // Follows the names to a number: with kTitle = IDS_A and IDS_A = 120, two steps reach
        // "120". The limit of four also ends a circle of names.
        for (int step = 0; step < 4 && values.contains(value); ++step)
            value = values[value];
        // A name that led to no number is not read to its end, so the lengths differ.
        const auto number = ScanInteger(value, 0);
        if (number.length != value.size())
            continue; // a variable, such as the title that the caller gives
        ++checked;
        EXPECT_FALSE(ResourceModule().LoadString(static_cast<ResourceId>(number.value)).empty())
            << name << " in " << file;
    }
    // The floor guards the expressions themselves: if the way bindings are written changed, few
    // would match and the test would check next to nothing.
    EXPECT_GT(checked, 30);
}

} // namespace
} // namespace orvane::platform
