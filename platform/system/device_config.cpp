#include "platform/files/desktop.h"
#include "platform/system/device.h"
#include "platform/text/case.h"
#include "platform/text/split.h"

#include <cstdlib>
#include <optional>
#include <pwd.h>
#include <unistd.h>

namespace orvane::platform {
namespace {

std::string GetVariable(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string GetHomeFolder()
{
    if (const std::string home = GetVariable("HOME"); !home.empty())
        return MakeAbsolute(home);
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "/";
}

std::string GetUserName()
{
    if (std::string name = GetVariable("USER"); !name.empty())
        return name;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_name : "";
}

/// The desktop's convention is that a relative path in such a variable does not count.
std::string GetBaseFolder(const char* variable, const std::string& home, std::string_view fallback)
{
    const std::string folder = GetVariable(variable);
    return folder.starts_with('/') ? folder : JoinDesktopPath(home, fallback);
}

/// The value of a line of user-dirs.dirs: "$HOME/Pictures" or "/absolute/path", quoted as for a shell.
std::string ExpandUserFolder(std::string_view value, const std::string& home)
{
    constexpr std::string_view kHome = "\"$HOME";
    const bool is_in_home = value.starts_with(kHome);
    std::string folder = is_in_home ? home : "";
    for (std::size_t i = is_in_home ? kHome.size() : 1; i < value.size() && value[i] != '"'; ++i)
        folder += value[i] == '\\' && i + 1 < value.size() ? value[++i] : value[i];
    return folder;
}

/// The value of the last line that sets `setting` (as a shell reading the file would take it), trimmed.
std::optional<std::string_view> FindSetting(std::string_view settings, std::string_view setting)
{
    std::optional<std::string_view> value;
    for (const std::string_view line : SplitContentLines(settings)) {
        if (const std::string_view trimmed = Trim(line); trimmed.starts_with(setting))
            value = Trim(trimmed.substr(setting.size()));
    }
    return value;
}

/// The name that the desktop gives a new account's pictures folder, relative to the home folder: the
/// system's defaults in the first configuration folder that has them, else "Pictures".
std::string GetDefaultPicturesName()
{
    std::string folders = GetVariable("XDG_CONFIG_DIRS");
    if (folders.empty())
        folders = "/etc/xdg";
    for (const std::string_view folder : Split(folders, ':')) {
        if (!folder.starts_with('/'))
            continue;
        if (const Result<std::string> defaults =
                ReadDesktopFile(JoinDesktopPath(folder, "user-dirs.defaults")))
            return std::string(FindSetting(*defaults, "PICTURES=").value_or("Pictures"));
    }
    return "Pictures";
}

std::string FindPicturesFolder(const std::string& config_folder, const std::string& home)
{
    const std::string settings =
        ReadDesktopFile(JoinDesktopPath(config_folder, "user-dirs.dirs")).value_or({});
    // Without the desktop's own setting, the folder that it would have made is taken if it is there.
    const std::optional<std::string_view> setting = FindSetting(settings, "XDG_PICTURES_DIR=");
    const std::string folder =
        setting ? ExpandUserFolder(*setting, home) : JoinDesktopPath(home, GetDefaultPicturesName());
    // Naming the home folder is how a user turns the pictures folder off.
    const bool is_usable =
        folder.starts_with('/') && IsDesktopFolder(folder) && GetRealPath(folder) != GetRealPath(home);
    return is_usable ? folder : "";
}

DeviceConfig GetUserDevice()
{
    const std::string home = GetHomeFolder();
    const std::string config_folder = GetBaseFolder("XDG_CONFIG_HOME", home, ".config");
    DeviceConfig config;
    config.root = JoinDesktopPath(GetBaseFolder("XDG_DATA_HOME", home, ".local/share"), "orvane/device");
    config.documents = FindPicturesFolder(config_folder, home);
    config.program_folder = GetExecutableFolder();
    config.image_cache = JoinDesktopPath(GetBaseFolder("XDG_CACHE_HOME", home, ".cache"), "orvane/ImgCache");
    config.registry_file = JoinDesktopPath(config_folder, "orvane/registry.ini");
    config.desktop_config = config_folder;
    config.desktop_applications =
        JoinDesktopPath(GetBaseFolder("XDG_DATA_HOME", home, ".local/share"), "applications");
    config.cards = {{home, u"Home"}};
    if (const std::string user = GetUserName(); !user.empty())
        config.volume_folders = {"/media/" + user, "/run/media/" + user};
    return config;
}

} // namespace

DeviceConfig DeviceConfig::SelfContained(const std::string& folder)
{
    const std::string base = MakeAbsolute(folder);
    DeviceConfig config;
    config.root = JoinDesktopPath(base, "root");
    config.program_folder = GetExecutableFolder();
    config.image_cache = JoinDesktopPath(base, "cache");
    config.registry_file = JoinDesktopPath(base, "registry.ini");
    config.desktop_config = JoinDesktopPath(base, "desktop");
    config.desktop_applications = JoinDesktopPath(base, "desktop/applications");
    config.volume_folders = {JoinDesktopPath(base, "cards")};
    return config;
}

DeviceConfig DeviceConfig::FromEnvironment()
{
    const std::string folder = GetVariable("ORVANE_DEVICE");
    DeviceConfig config = folder.empty() ? GetUserDevice() : SelfContained(folder);
    const std::string cards = GetVariable("ORVANE_CARDS");
    for (const std::string_view card : Split(cards, ':'))
        config.cards.push_back({MakeAbsolute(card), {}});
    return config;
}

} // namespace orvane::platform
