#pragma once

#include "platform/system/device.h"
#include "platform/system/programs.h"

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

/// A new, empty desktop folder, removed with all it holds.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

/// Creates the folders above the file too.
void WriteDesktopFile(const std::filesystem::path& path, std::string_view content);
std::string ReadDesktopFile(const std::filesystem::path& path);

/// A self-contained device in a temporary folder, running as long as this exists. One at a time. It has no
/// cards, starts no desktop program, and its clock is the real one unless there is a `TestClock`.
///
/// The file helpers take device paths but go to the disk directly, unseen by `FileFaults`.
class TestDevice {
public:
    TestDevice();
    ~TestDevice();

    /// The value for `ORVANE_DEVICE`.
    const std::filesystem::path& Folder() const { return folder_.Path(); }

    /// Stops the device and starts it again from what is on the disk.
    void Restart();

    /// Inserts an empty card and gives its device path.
    std::u16string AddCard(std::u16string_view name = u"Storage Card");

    /// Where the path is, or would be, on the desktop.
    std::filesystem::path DesktopPath(std::u16string_view path) const;

    // These create the folders above the path too.
    void MakeFolder(std::u16string_view path);
    void WriteFile(std::u16string_view path, std::string_view content);
    void WriteFile(std::u16string_view path, std::span<const std::uint8_t> content);
    void CopyIn(const std::filesystem::path& desktop_file, std::u16string_view path);

    bool Exists(std::u16string_view path) const;
    std::string ReadFile(std::u16string_view path) const;
    std::vector<std::uint8_t> ReadBytes(std::u16string_view path) const;

    /// The desktop's names of everything in the folder, sorted.
    std::vector<std::string> List(std::u16string_view folder) const;

    /// Puts the module built from tests/support/modules/<source>.cpp into \Windows under a file name.
    void InstallModule(std::string_view source, std::u16string_view file_name);

    /// Gives the job to a program that only notes its arguments.
    void RecordProgram(platform::DesktopProgram program);

    /// The arguments of its latest run, waiting a few seconds for one; each run is reported once.
    std::optional<std::vector<std::string>> TakeProgramRun(platform::DesktopProgram program);

private:
    void Start();

    TempFolder folder_;
};

} // namespace orvane::test
