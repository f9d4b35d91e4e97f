/*
 * Checks that open commands set in the registry reach the desktop's own file associations. Setting
 * or deleting a registry key is enough: the tests then read mimeapps.list and the application
 * entry in the device's desktop folder, with no call in between. The list class that edits this
 * file is tested first on plain text, as it must preserve what the user wrote there.
 */
#include "platform/system/desktop_file_types.h"
#include "platform/system/module.h"
#include "platform/system/registry.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(MimeAppsList, ChangesItsKeysAndKeepsEverythingElse)
{
    MimeAppsList list("# the user's\n[Default Applications]\nimage/png=a.desktop\n\n[Other]\nx=1\n");
    list.Set("Default Applications", "image/png", "b.desktop");
    // A new key goes after the last key of its group, before the blank line. A group that doesn't
    // exist is added at the end, and one that loses its last key keeps its heading.
    list.Set("Default Applications", "image/gif", "c.desktop");
    list.Set("Added Associations", "image/gif", "c.desktop;");
    list.Remove("Other", "x");
    EXPECT_EQ(list.Get("Default Applications", "image/gif"), "c.desktop");
    EXPECT_EQ(list.Get("Added Associations", "image/png"), "");
    EXPECT_EQ(list.GetText(),
              "# the user's\n[Default Applications]\nimage/png=b.desktop\nimage/gif=c.desktop\n\n"
              "[Other]\n\n[Added Associations]\nimage/gif=c.desktop;\n");
}

TEST(GetMimeTypes, ComeFromTheSharedDatabaseInAnyCase)
{
    EXPECT_THAT(GetMimeTypes("JPG"), testing::ElementsAre("image/jpeg"));
    EXPECT_THAT(GetMimeTypes("no-such-extension"), testing::IsEmpty());
}

class DesktopFileTypes : public testing::Test {
protected:
    // The extension names a class, ".png" giving "pngfile", and the command is stored under that
    // class. The extension must begin with its dot, since the first character is cut off.
    void SetOpenCommand(std::u16string_view extension, std::u16string_view command)
    {
        const std::u16string file_class = std::u16string(extension.substr(1)) + u"file";
        RegistrySetString(RegRoot::ClassesRoot, extension, u"", file_class);
        RegistrySetString(RegRoot::ClassesRoot, file_class + u"\\Shell\\Open\\Command", u"", command);
    }
    std::string ReadList() { return test::ReadDesktopFile(device.Folder() / "desktop/mimeapps.list"); }

    // Must stay above entry, whose initialiser asks the device for its folder.
    test::TestDevice device;
    const fs::path entry = device.Folder() / "desktop/applications" / kAssociationsEntry;
    // The program's path is quoted because it may contain spaces.
    const std::u16string own_command = u"\"" + GetModuleFileName() + u"\" %1";
};

TEST_F(DesktopFileTypes, FollowTheOpenCommandsAndGiveBackTheDefaultsOfBefore)
{
    test::WriteDesktopFile(device.Folder() / "desktop/mimeapps.list",
                           "[Default Applications]\nimage/png=painter.desktop\n");
    SetOpenCommand(u".gif", u"\\Windows\\other.exe %1");
    // A command that starts another program is no reason to register anything with the desktop.
    EXPECT_FALSE(fs::exists(entry));

    SetOpenCommand(u".png", own_command);
    SetOpenCommand(u".gif", own_command);
    EXPECT_EQ(ReadList(), "[Default Applications]\nimage/png=orvane-associations.desktop\n"
                          "image/gif=orvane-associations.desktop\n\n[Added Associations]\n"
                          "image/png=orvane-associations.desktop;\nimage/gif=orvane-associations.desktop;\n");
    // The types are sorted, although png was associated first, and each ends in a semicolon.
    EXPECT_THAT(test::ReadDesktopFile(entry), testing::HasSubstr("\nMimeType=image/gif;image/png;\n"));

    // The user has chosen another program for one of them since.
    MimeAppsList list(ReadList());
    list.Set("Default Applications", "image/gif", "viewer.desktop");
    test::WriteDesktopFile(device.Folder() / "desktop/mimeapps.list", list.GetText());
    // An association can end in two ways: png loses its extension key, gif the class that holds
    // the command.
    RegDeleteKey(RegRoot::ClassesRoot, u".png");
    RegDeleteKey(RegRoot::ClassesRoot, u"giffile");
    // The png type returns to the program it had before. The gif type keeps the viewer, because
    // its default no longer names our entry and so isn't ours to take back.
    EXPECT_EQ(ReadList(), "[Default Applications]\nimage/png=painter.desktop\nimage/gif=viewer.desktop\n\n"
                          "[Added Associations]\n");
    // The entry goes away with the last association.
    EXPECT_FALSE(fs::exists(entry));
}

} // namespace
} // namespace orvane::platform
