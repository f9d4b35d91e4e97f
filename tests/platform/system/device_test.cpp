/*
 * Starts the device from environment variables and checks which real folders appear under which
 * device paths. The fixture points the variables at a scratch folder and puts them back
 * afterwards. A test first writes the settings and files it needs, then calls Start, since the
 * configuration is taken from the environment at that moment. The cases cover the default places,
 * the pictures folder, paths from the command line, a device in a folder of its own, and a start
 * that fails.
 */
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/system/device.h"
#include "platform/system/module.h"
#include "platform/system/registry.h"
#include "tests/support/platform/test_device.h"

#include <cstdlib>
#include <gmock/gmock.h>
#include <map>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

/// The device of a user whose home folder is empty and who has set nothing else.
class UserDevice : public testing::Test {
protected:
    UserDevice()
    {
        for (const char* name :
             {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "ORVANE_DEVICE", "ORVANE_CARDS"})
            SetVariable(name, "");
        // The machine's own defaults stay out of it.
        SetVariable("XDG_CONFIG_DIRS", scratch.Path() / "xdg");
        SetVariable("HOME", home);
        SetVariable("USER", "nobody-with-volumes");
        fs::create_directory(home);
    }

    // Stops the device while the scratch folder still exists. This also runs after tests that have
    // stopped it already or never got it started, so StopDevice has to put up with both. A
    // variable that was missing before is removed again and not left empty.
    ~UserDevice() override
    {
        StopDevice();
        for (const auto& [name, value] : saved_)
            value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }

    void SetVariable(const std::string& name, const std::string& value)
    {
        const char* old = std::getenv(name.c_str());
        // Only the first call for a name is recorded, because emplace ignores a key it already
        // has. XDG_CONFIG_DIRS is set twice in one test, and the value from before the fixture
        // must survive. The old text is copied before setenv, which may invalidate the pointer
        // from getenv.
        saved_.emplace(name, old ? std::optional<std::string>(old) : std::nullopt);
        setenv(name.c_str(), value.c_str(), 1);
    }

    void NamePicturesFolder(const std::string& value)
    {
        test::WriteDesktopFile(home / ".config/user-dirs.dirs",
                               "# folders\nXDG_PICTURES_DIR=\"" + value + "\"\n");
    }

    // Returns nothing on success and otherwise the message for the user.
    static std::optional<std::string> Start() { return StartDevice(DeviceConfig::FromEnvironment()); }

    test::TempFolder scratch;
    const fs::path home = scratch.Path() / "home";

private:
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(UserDevice, StartsInAnEmptyHomeFolderAndKeepsToItself)
{
    // A pictures folder equal to the home folder means that there is none, so My Documents stays
    // inside the device's root.
    NamePicturesFolder("$HOME/");
    ASSERT_EQ(Start(), std::nullopt);
    const fs::path root = home / ".local/share/orvane/device";
    EXPECT_EQ(fs::status(root).permissions(), fs::perms::owner_all);
    EXPECT_EQ(*ToDesktopPath(u"\\My Documents"), root / "My Documents");
    // The image cache is kept under the user's cache folder and not with the device's lasting
    // data.
    EXPECT_EQ(*ToDesktopPath(u"\\Program Files\\Orvane\\ImgCache"), home / ".cache/orvane/ImgCache");
    ASSERT_EQ(FindFlashCards().size(), 1u);
    EXPECT_EQ(FindFlashCards().front().name, u"Home");
    // Starting the device doesn't create this folder, so there is no path until a caller asks for
    // it to be made.
    EXPECT_EQ(SHGetSpecialFolderPath(SpecialFolder::Programs), std::nullopt);
    EXPECT_TRUE(SHGetSpecialFolderPath(SpecialFolder::Programs, CreateIfMissing::Yes));
    EXPECT_EQ(GetDeviceConfig().desktop_config, home / ".config");
    EXPECT_EQ(GetDeviceConfig().desktop_applications, home / ".local/share/applications");
}

TEST_F(UserDevice, FindsThePicturesFolderAsTheDesktopWouldWithoutItsSetting)
{
    struct Case {
        const char* dirs;     // ~/.config/user-dirs.dirs, or none
        const char* defaults; // the system's user-dirs.defaults, or none
        const char* expected; // under the home folder, or "" for none
    };
    // The user's own setting comes first, then the system's defaults, then the name "Pictures". A
    // file that doesn't mention pictures counts as absent. A default that is empty or names a
    // missing folder gives none, and "Pictures" isn't tried after it.
    const Case cases[] = {
        {nullptr, nullptr, "Pictures"},
        {"XDG_MUSIC_DIR=\"$HOME/Music\"\n", nullptr, "Pictures"},
        {nullptr, "# names\nDESKTOP=Desktop\nPICTURES=Bilder\n", "Bilder"},
        {nullptr, "MUSIC=Music\n", "Pictures"},
        {nullptr, "PICTURES=Absent\n", ""},
        {nullptr, "PICTURES=\n", ""},
        {"XDG_PICTURES_DIR=\"$HOME/\"\n", nullptr, ""},
        {"XDG_PICTURES_DIR=\"$HOME/Bilder\"\n", "PICTURES=Pictures\n", "Bilder"},
    };
    const fs::path xdg = scratch.Path() / "xdg";
    // The first configuration folder that has the defaults is the one that counts.
    SetVariable("XDG_CONFIG_DIRS", "relative:" + (scratch.Path() / "empty").string() + ":" + xdg.string());
    for (const auto& [dirs, defaults, expected] : cases) {
        // Both candidate folders are made anew in each round, so the outcome depends on the
        // settings alone and not on a device left from the round before.
        fs::remove_all(home);
        fs::remove_all(xdg);
        fs::create_directories(home / "Pictures");
        fs::create_directories(home / "Bilder");
        if (dirs)
            test::WriteDesktopFile(home / ".config/user-dirs.dirs", dirs);
        if (defaults)
            test::WriteDesktopFile(xdg / "user-dirs.defaults", defaults);
        ASSERT_EQ(Start(), std::nullopt);
        const fs::path own = home / ".local/share/orvane/device/My Documents";
        // An empty expectation stands for the device's own folder.
        EXPECT_EQ(*ToDesktopPath(u"\\My Documents"), *expected ? home / expected : own)
            << (dirs ? dirs : "") << (defaults ? defaults : "");
        StopDevice();
    }
}

TEST_F(UserDevice, MapsCommandLinePathsThroughTheNearestMount)
{
    NamePicturesFolder("$HOME/My Photos");
    // "My Photos 2" begins with the name of a mounted folder without being inside it, so whole
    // path components have to be compared. The other Home folder clashes with the name of the
    // mounted home.
    for (const char* file :
         {"home/My Photos/a.jpg", "home/My Photos 2/b.jpg", "card/c.jpg", "elsewhere/Home/d.jpg"})
        test::WriteDesktopFile(scratch.Path() / file, "");
    const std::string base = scratch.Path();
    // The list contains a trailing slash, an empty item and a folder that doesn't exist. Only the
    // first item becomes a card.
    SetVariable("ORVANE_CARDS", base + "/card/::" + base + "/absent");
    ASSERT_EQ(Start(), std::nullopt);

    // Quotes and a trailing slash are dropped, and a file address has its escapes decoded, %67
    // being "g". A file inside both the pictures and the home folder gets the path of the inner
    // mount. A folder outside the mounts is mounted on demand as "Home 2", and the next case finds
    // it there again. A device path passes unchanged, and a missing file gives an empty path.
    const std::pair<std::string, std::u16string> cases[] = {
        {base + "/home/My Photos/a.jpg", u"\\My Documents\\a.jpg"},
        {'"' + base + "/home/My Photos/\"", u"\\My Documents"},
        {"file://" + base + "/home/My%20Photos%202/b.jp%67", u"\\Home\\My Photos 2\\b.jpg"},
        {fs::relative(base + "/card/c.jpg"), u"\\card\\c.jpg"},
        {base + "/elsewhere/Home/d.jpg", u"\\Home 2\\d.jpg"},
        {base + "/elsewhere/Home", u"\\Home 2"},
        {"\\my documents\\A.JPG", u"\\my documents\\A.JPG"},
        {base + "/none.jpg", u""},
        {"", u""},
    };
    for (const auto& [argument, path] : cases)
        EXPECT_EQ(MapCommandLinePath(argument), path) << argument;
    // The pictures folder can also be reached through the home folder, so two device paths can
    // mean one file.
    EXPECT_TRUE(IsSameFile(u"\\My Documents\\a.jpg", u"\\Home\\My Photos\\a.jpg"));
    // The home folder, the card from the variable, and the folder mounted for the command line.
    EXPECT_EQ(FindFlashCards().size(), 3u);
}

TEST_F(UserDevice, ASelfContainedDeviceMountsNothingOfTheUsers)
{
    SetVariable("ORVANE_DEVICE", scratch.Path() / "device");
    ASSERT_EQ(Start(), std::nullopt);
    EXPECT_TRUE(FindFlashCards().empty());
    // Not even the desktop's defaults: the device has a desktop of its own for them.
    RegistrySetString(RegRoot::ClassesRoot, u".png", u"", u"pngfile");
    // The program's own command would normally change the user's associations. Here the change
    // lands in the device's folder and the home folder stays empty.
    RegistrySetString(RegRoot::ClassesRoot, u"pngfile\\Shell\\Open\\Command", u"",
                      u"\"" + GetModuleFileName() + u"\" %1");
    EXPECT_TRUE(fs::exists(scratch.Path() / "device/desktop/mimeapps.list"));
    EXPECT_TRUE(fs::is_empty(home));
}

TEST_F(UserDevice, AFolderThatCannotBeWrittenIsNamedInOneLine)
{
    // A plain file stands where a folder is needed. Unlike missing permissions, this also stops a
    // test that runs as root.
    test::WriteDesktopFile(home / "file", "");
    SetVariable("ORVANE_DEVICE", home / "file/device");
    EXPECT_THAT(Start().value_or(""),
                testing::MatchesRegex("cannot write the device folder /[^\n]*/file/device[^\n]*"));
}

} // namespace
} // namespace orvane::platform
