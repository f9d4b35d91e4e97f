/*
 * Builds a throwaway device folder from links to the built program and a small registry file, then
 * starts the device on it. The file helpers turn device paths into desktop paths and end in the
 * same few desktop functions, so the rules for links and failures are kept there. Recorded
 * programs report through files: a shell script writes its arguments beside itself, and
 * TakeProgramRun polls for the result.
 */
#include "tests/support/platform/test_device.h"

#include "platform/files/file_system.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "tests/support/paths.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using namespace platform;

// Each argument ends in a zero byte, so spaces and line breaks within it survive. The rename at
// the end means that a reader who sees the .run file sees all of it.
constexpr std::string_view kRecorder = R"(#!/bin/sh
for argument in "$@"; do printf '%s\0' "$argument"; done > "$0.part"
mv "$0.part" "$0.run"
)";

/// Links to the build's files, so that what a test puts beside the program or its skins stays its own.
void MirrorProgramFolder(const fs::path& from, const fs::path& to)
{
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from)) {
        const fs::path name = entry.path().filename();
        // Skins becomes a real folder with links inside, so a file added there stays in the copy.
        // Any other entry, file or folder, is a single link.
        if (name == "Skins")
            MirrorProgramFolder(entry.path(), to / name);
        else
            fs::create_symlink(entry.path(), to / name);
    }
}

fs::path GetRecorder(const fs::path& folder, DesktopProgram program)
{
    return folder / "recorders" / ToUtf8(GetValueName(program));
}

void SetProgram(DesktopProgram program, std::string_view command)
{
    RegistrySetString(RegRoot::LocalMachine, kProgramsKey, GetValueName(program), FromUtf8(command));
}

} // namespace

TempFolder::TempFolder()
{
    // The path is resolved first, so it holds no links of its own. mkdtemp overwrites the six X in
    // place, which is why the string must be writable.
    std::string name = (fs::canonical(fs::temp_directory_path()) / "orvane-test-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    path_ = name;
}

TempFolder::~TempFolder()
{
    // The overload with an error code does not throw on a failed removal, as a destructor must
    // not. Links are removed without following them, so the build's files remain.
    std::error_code ignored;
    fs::remove_all(path_, ignored);
}

void WriteDesktopFile(const fs::path& path, std::string_view content)
{
    fs::create_directories(path.parent_path());
    // Opening a link would write through it into the build's own file. Removing it first puts a
    // separate file in its place.
    if (fs::is_symlink(path))
        fs::remove(path);
    std::ofstream file(path, std::ios::binary);
    // The flush brings out errors that would otherwise wait in the buffer until the stream closes
    // unseen.
    EXPECT_TRUE(file << content << std::flush) << "cannot write " << path;
}

std::string ReadDesktopFile(const fs::path& path)
{
    const std::ifstream file(path, std::ios::binary);
    // An unreadable file fails the test but does not stop it: the caller goes on with an empty
    // string.
    EXPECT_TRUE(file) << "cannot read " << path;
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

TestDevice::TestDevice()
{
    // The program folder and the registry must be on the disk before Start.
    MirrorProgramFolder(BinDir(), Folder() / "program");
    WriteDesktopFile(Folder() / "registry.ini",
                     "[HKLM\\" + ToUtf8(kProgramsKey) + "]\nBrowser = \"\"\nMail = \"\"\nWallpaper = \"\"\n");
    Start();
}

TestDevice::~TestDevice()
{
    StopDevice();
}

void TestDevice::Start()
{
    DeviceConfig config = DeviceConfig::SelfContained(Folder());
    config.program_folder = Folder() / "program";
    EXPECT_EQ(StartDevice(config), std::nullopt);
}

void TestDevice::Restart()
{
    StopDevice();
    Start();
}

std::u16string TestDevice::AddCard(std::u16string_view name)
{
    fs::create_directories(Folder() / "cards" / ToUtf8(name));
    return u'\\' + std::u16string(name);
}

fs::path TestDevice::DesktopPath(std::u16string_view path) const
{
    const auto desktop_path = ToDesktopPath(path);
    if (!desktop_path)
        throw std::invalid_argument("not a device path: " + ToUtf8(path));
    return *desktop_path;
}

void TestDevice::MakeFolder(std::u16string_view path)
{
    fs::create_directories(DesktopPath(path));
}

void TestDevice::WriteFile(std::u16string_view path, std::string_view content)
{
    WriteDesktopFile(DesktopPath(path), content);
}

void TestDevice::WriteFile(std::u16string_view path, std::span<const std::uint8_t> content)
{
    WriteFile(path, AsText(content));
}

void TestDevice::CopyIn(const fs::path& desktop_file, std::u16string_view path)
{
    WriteFile(path, ReadDesktopFile(desktop_file));
}

bool TestDevice::Exists(std::u16string_view path) const
{
    // The link itself is looked at, not its target, so a link that leads nowhere still exists.
    return fs::exists(fs::symlink_status(DesktopPath(path)));
}

std::string TestDevice::ReadFile(std::u16string_view path) const
{
    return ReadDesktopFile(DesktopPath(path));
}

std::vector<std::uint8_t> TestDevice::ReadBytes(std::u16string_view path) const
{
    const std::string content = ReadFile(path);
    return {content.begin(), content.end()};
}

std::vector<std::string> TestDevice::List(std::u16string_view folder) const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(DesktopPath(folder)))
        names.push_back(entry.path().filename());
    // A directory iterator gives no fixed order. This one goes by bytes, so "Z" comes before "a".
    std::sort(names.begin(), names.end());
    return names;
}

void TestDevice::InstallModule(std::string_view source, std::u16string_view file_name)
{
    // A module that has been loaded may stay mapped from its file: a new one takes its place, not its bytes.
    const fs::path target = DesktopPath(u"\\Windows\\" + std::u16string(file_name));
    // The new file is written in the same folder, so the rename stays within one file system and
    // replaces the target in a single step.
    fs::path incoming = target;
    incoming += ".new";
    WriteDesktopFile(incoming, ReadDesktopFile(BinDir() / "test-modules" / (std::string(source) + ".dll")));
    fs::rename(incoming, target);
}

void TestDevice::RecordProgram(DesktopProgram program)
{
    const fs::path recorder = GetRecorder(Folder(), program);
    WriteDesktopFile(recorder, kRecorder);
    // The shell is given the script to read, so the file needs no permission to execute. The
    // quotes keep a folder with spaces in one piece.
    SetProgram(program, "/bin/sh \"" + recorder.string() + "\"");
}

std::optional<std::vector<std::string>> TestDevice::TakeProgramRun(DesktopProgram program)
{
    const fs::path record = GetRecorder(Folder(), program).concat(".run");
    // Up to 1000 waits of 5 ms, about 5 seconds. The sleep is the standard library's, so a test
    // clock does not shorten it.
    for (int attempt = 0; attempt < 1000 && !fs::exists(record); ++attempt)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    if (!fs::exists(record))
        return std::nullopt;
    std::istringstream text(ReadDesktopFile(record));
    // Removed once read, so that the next call waits for a new run.
    fs::remove(record);
    std::vector<std::string> arguments;
    // "a", zero, "b c", zero gives two arguments, with no empty one after the last zero. A run
    // without arguments gives an empty list, not nullopt.
    for (std::string argument; std::getline(text, argument, '\0');)
        arguments.push_back(argument);
    return arguments;
}

} // namespace orvane::test
