#include "tests/support/browser/journey.h"
#include "tests/support/paths.h"
#include "tests/support/platform/virtual_desktop.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

#include <chrono>
#include <csignal>
#include <regex>
#include <span>
#include <thread>
#include <tuple>

namespace orvane::test {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::UnorderedElementsAre;

struct RealProgram : testing::Test, VirtualDesktop {
    /// Whether the screen comes to show a patch of the colour.
    /// Whether the screen shows a patch of one of the colours.
    bool Shows(std::span<const ColorRef> colors) const
    {
        constexpr int kPatchPixels = 1000;
        const std::string rgb = RunTool({"import", "-silent", "-window", "root", "-depth", "8", "rgb:-"});
        return std::ranges::any_of(colors, [&](ColorRef color) {
            int count = 0;
            for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
                count += IsNear(Rgb(rgb[i], rgb[i + 1], rgb[i + 2]), color);
            return count >= kPatchPixels;
        });
    }

    bool ComesToShow(ColorRef color) const
    {
        return Eventually([&] { return Shows(std::span(&color, 1)); });
    }

    void AddPhoto(const fs::path& path, ColorRef color, Size size = {640, 480}) const
    {
        const FileBytes file = MakeImageFile(size, color);
        WriteDesktopFile(home.Path() / path, std::string(file.begin(), file.end()));
    }

    /// One program for each picture, all at once, as a file manager opens them.
    std::vector<std::unique_ptr<Process>> OpenAllAtOnce(const std::vector<fs::path>& pictures) const
    {
        std::vector<std::unique_ptr<Process>> programs;
        programs.reserve(pictures.size());
        for (const fs::path& picture : pictures) {
            programs.push_back(std::make_unique<Process>(
                std::vector<std::string>{BinDir() / "orvane", home.Path() / picture}, options));
        }
        return programs;
    }

    void TapInTurn(std::span<const std::pair<const char*, const char*>> taps) const
    {
        for (const auto& [x, y] : taps) {
            RunTool({"xdotool", "mousemove", x, y, "click", "1"});
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
        }
    }

    /// Menu, Sort, "by Name": a setting that is written when the program ends.
    void ChooseSortByName() const
    {
        const std::pair<const char*, const char*> taps[] = {{"420", "610"}, {"240", "383"}, {"240", "255"}};
        TapInTurn(taps);
    }

    /// Menu, "Add to Favorites", in a folder: written at once.
    void AddFolderToFavorites() const
    {
        const std::pair<const char*, const char*> taps[] = {{"420", "610"}, {"240", "191"}};
        TapInTurn(taps);
    }

    /// The X of the title bar, as the user closes the program.
    void TapClose() const
    {
        const std::pair<const char*, const char*> taps[] = {{"440", "30"}};
        TapInTurn(taps);
    }

    /// Until no window with that title is to be seen, looking often.
    bool WaitUntilGone(const std::string& title) const
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (RunProcess({"xdotool", "search", "--onlyvisible", "--name", title}, options).status == 0) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }

    static bool IsSortedByName(const std::string& registry)
    {
        constexpr std::uint32_t kSortKey = 0x700;
        constexpr std::uint32_t kByName = 0x100;
        std::smatch flags;
        return std::regex_search(registry, flags, std::regex("ShowFlags = ([0-9]+)")) &&
               (std::stoul(flags[1].str()) & kSortKey) == kByName;
    }

    fs::path RegistryFile() const { return home.Path() / ".config/orvane/registry.ini"; }
};

TEST_F(RealProgram, ShowsAFolderTakesAClickStandsAloneAndEndsInOrder)
{
    AddPhoto("Photos/Trip/red.jpg", kRed);
    AddPhoto("Photos/green.jpg", kGreen);
    Process first({BinDir() / "orvane", home.Path() / "Photos/Trip"}, options);
    TakeWindow("Talvo Orvane");
    EXPECT_TRUE(ComesToShow(kRed));

    const std::string up_tab[] = {"180", "600"};
    RunTool({"xdotool", "mousemove", up_tab[0], up_tab[1], "click", "1"});
    EXPECT_TRUE(ComesToShow(kGreen));

    EXPECT_EQ(RunProcess({BinDir() / "orvane"}, options).status, 255);

    first.Signal(SIGTERM);
    const ProcessResult result = first.Wait();
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(fs::exists(home.Path() / ".config/orvane/registry.ini"));
}

// As a file manager opens three pictures: one program for each, all at once. The pictures are large, as a
// camera's are, so that each program takes its time before its window is up.
TEST_F(RealProgram, ProgramsStartedAllAtOnceLeaveOneRunning)
{
    constexpr int kRounds = 10;
    const ColorRef colors[] = {kRed, kGreen, kBlue};
    for (int color = 0; color < 3; ++color)
        AddPhoto("Photos/" + std::to_string(color) + ".jpg", colors[color], {4000, 3000});
    for (int round = 0; round < kRounds; ++round) {
        const auto programs = OpenAllAtOnce({"Photos/0.jpg", "Photos/1.jpg", "Photos/2.jpg"});
        const auto count_ended = [&] {
            return std::ranges::count_if(programs, [](const auto& program) { return program->HasEnded(); });
        };
        ASSERT_TRUE(Eventually([&] { return count_ended() == 2; })) << "round " << round;
        // The one left is signalled in turn as soon as its window is up, in the middle of its start, and once
        // it shows its picture.
        const std::string window = TakeWindow("Talvo Orvane");
        if (round % 2 == 1) {
            ASSERT_TRUE(Eventually([&] { return Shows(colors); })) << "round " << round;
        }
        for (const auto& program : programs) {
            if (!program->HasEnded())
                program->Signal(SIGTERM);
        }
        std::vector<int> statuses;
        std::string errors;
        statuses.reserve(programs.size());
        for (const auto& program : programs) {
            const ProcessResult result = program->Wait();
            statuses.push_back(result.status);
            errors += result.err;
        }
        EXPECT_THAT(statuses, UnorderedElementsAre(0, 255, 255))
            << "round " << round << ", window " << window << ": " << errors;
    }
}

// While a program runs, a file manager opens three pictures at once, three times over. The starts that give
// way leave the settings file alone, and the running program's end stores what it changed beside what was
// there.
TEST_F(RealProgram, StartsThatGiveWayLeaveEverySettingToTheRunningProgram)
{
    const std::string favorite = "[HKLM\\Software\\TALVO\\Orvane\\Favorites\\RecentFiles]\n"
                                 "FCount = 1\n"
                                 "File0 = \"\\\\Home\\\\Photos\"\n";
    WriteDesktopFile(RegistryFile(), favorite);
    AddPhoto("Photos/red.jpg", kRed);
    Process first({BinDir() / "orvane", home.Path() / "Photos"}, options);
    const std::string window = TakeWindow("Talvo Orvane");
    EXPECT_TRUE(ComesToShow(kRed));
    ChooseSortByName();

    // A file replaced atomically is a new file, however quickly it was written.
    const auto stored = [&] {
        struct stat status {};
        EXPECT_EQ(stat(RegistryFile().c_str(), &status), 0);
        return std::tuple(status.st_ino, status.st_mtim.tv_sec, status.st_mtim.tv_nsec,
                          ReadDesktopFile(RegistryFile()));
    };
    const auto before = stored();
    constexpr int kRounds = 3;
    for (int round = 0; round < kRounds; ++round) {
        for (const auto& start : OpenAllAtOnce({"Photos/red.jpg", "Photos/red.jpg", "Photos/red.jpg"})) {
            const ProcessResult result = start->Wait(5000);
            EXPECT_EQ(result.status, 255) << "round " << round;
            EXPECT_EQ(result.err, "") << "round " << round;
        }
    }
    EXPECT_EQ(stored(), before);

    RunTool({"xdotool", "windowclose", window});
    EXPECT_EQ(first.Wait(5000).status, 0);
    const std::string registry = ReadDesktopFile(RegistryFile());
    EXPECT_TRUE(IsSortedByName(registry));
    EXPECT_THAT(registry, HasSubstr(favorite));
}

// As a viewer that closes after its picture, and the next one opened from a file manager as soon as the
// window has gone. The program takes its time to end, in a big folder on a slow disk: the start that meets it
// waits for its end, and reads what it wrote. Only the settings' folder is slowed: what it is slowed for.
TEST_F(RealProgram, AStartThatMeetsTheProgramOnItsWayOutWaitsForItAndBothKeepWhatTheyChanged)
{
    constexpr int kPhotos = 300;
    const FileBytes photo = MakeImageFile({640, 480}, kRed);
    for (int number = 0; number < kPhotos; ++number)
        WriteDesktopFile(home.Path() / ("Photos/" + std::to_string(number) + ".jpg"),
                         std::string(photo.begin(), photo.end()));
    AddPhoto("Other/green.jpg", kGreen);
    ProcessOptions slow_disk = options;
    slow_disk.environment.insert(slow_disk.environment.end(),
                                 {"LD_PRELOAD=" + (BinDir() / "libslow_disk.so").string(),
                                  "SLOW_DISK_MS=1500", "SLOW_DISK_PATH=/.config/orvane",
                                  "ASAN_OPTIONS=detect_leaks=0:verify_asan_link_order=0"});

    constexpr int kTries = 10;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        fs::remove(RegistryFile());
        Process first({BinDir() / "orvane", home.Path() / "Photos"}, slow_disk);
        TakeWindow("Talvo Orvane");
        ASSERT_TRUE(ComesToShow(kRed)) << "try " << attempt;
        ChooseSortByName();
        TapClose();
        ASSERT_TRUE(WaitUntilGone("Talvo Orvane")) << "try " << attempt;

        Process second({BinDir() / "orvane", home.Path() / "Other"}, slow_disk);
        const ProcessResult first_end = first.Wait(15000);
        EXPECT_EQ(first_end.status, 0) << "try " << attempt << ": " << first_end.err;
        TakeWindow("Talvo Orvane");
        EXPECT_TRUE(ComesToShow(kGreen)) << "try " << attempt;
        AddFolderToFavorites();
        TapClose();
        const ProcessResult second_end = second.Wait(15000);
        EXPECT_EQ(second_end.status, 0) << "try " << attempt << ": " << second_end.err;

        const std::string registry = ReadDesktopFile(RegistryFile());
        EXPECT_TRUE(IsSortedByName(registry)) << "try " << attempt;
        EXPECT_THAT(registry, HasSubstr(R"(File0 = "\\Home\\Other")")) << "try " << attempt;
    }
}

// Without its display the program still ends in order, and writes the folder's cache.
TEST_F(RealProgram, EndsInOrderWithinSecondsWhenItsDisplayGoesAway)
{
    // Every thumbnail is to be kept, however quickly it was made.
    WriteDesktopFile(home.Path() / ".config/orvane/registry.ini",
                     "[HKLM\\Software\\TALVO\\Orvane\\Browser]\nThumbCachingTimeout = 0\n");
    AddPhoto("Photos/red.jpg", kRed);
    Process program({BinDir() / "orvane", home.Path() / "Photos"}, options);
    TakeWindow("Talvo Orvane");
    EXPECT_TRUE(ComesToShow(kRed));

    server.Signal(SIGKILL);
    const ProcessResult result = program.Wait(5000);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "orvane: the connection to the display was lost\n");
    EXPECT_TRUE(fs::exists(home.Path() / "Photos/.TAlbum.ta_"));
}

TEST_F(RealProgram, EndsInOrderWhenAnotherProgramDestroysItsWindow)
{
    AddPhoto("Photos/red.jpg", kRed);
    Process program({BinDir() / "orvane", home.Path() / "Photos"}, options);
    const std::string window = TakeWindow("Talvo Orvane");
    EXPECT_TRUE(ComesToShow(kRed));

    ChooseSortByName();
    RunTool({"xdotool", "windowclose", window});
    const ProcessResult result = program.Wait(5000);
    EXPECT_EQ(result.status, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_TRUE(IsSortedByName(ReadDesktopFile(RegistryFile())));
}

// Started from a file manager, the program has the screen alone to say why it cannot start.
TEST_F(RealProgram, SaysWhyItCannotStartInAHomeThatCannotBeWrittenAlsoOnTheScreen)
{
    Process program({"unshare", "--map-root-user", "--mount", "sh", "-c",
                     R"(mount --bind -o ro "$HOME" "$HOME" && exec "$0")", BinDir() / "orvane"},
                    options);
    ASSERT_TRUE(Eventually([&] {
        return RunProcess({"xdotool", "search", "--onlyvisible", "--name", "Talvo Orvane"}, options).status ==
               0;
    }));
    TakeWindow("Talvo Orvane");
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_FALSE(program.HasEnded());

    RunTool({"xdotool", "key", "Return"});
    const ProcessResult result = program.Wait(5000);
    EXPECT_EQ(result.status, 1);
    EXPECT_EQ(result.err, "orvane: cannot write the device folder " +
                              (home.Path() / ".local/share/orvane/device").string() +
                              ": The volume is write-protected.\n");
}

TEST_F(RealProgram, NamesTheSkinThatItCannotLoad)
{
    const fs::path program = home.Path() / "orvane";
    fs::copy_file(BinDir() / "orvane", program);
    const auto expect_failure = [&] {
        const ProcessResult result = RunProcess({program}, options);
        EXPECT_EQ(result.status, 1);
        EXPECT_THAT(result.err, MatchesRegex("orvane: [^\n]*/Skins/Default.vga.tpk\n"));
    };
    expect_failure();
    WriteDesktopFile(home.Path() / "Skins/Default.vga.tpk", "TP# and no more");
    expect_failure();
}

} // namespace
} // namespace orvane::test
