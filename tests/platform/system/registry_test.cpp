/*
 * Exercises the registry through its calls and through the text file that keeps it between
 * restarts. The fixture owns a test device; a test changes values, restarts the device and looks
 * at what came back, or writes the file by hand while the device is stopped. Several tests also
 * read the file directly, so its layout and its name are part of what they hold fixed.
 */
#include "platform/system/memory.h"
#include "platform/system/registry.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <thread>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr RegRoot kRoot = RegRoot::LocalMachine;
constexpr std::u16string_view kKey = u"Software\\Test";

class Registry : public testing::Test {
protected:
    void RestartWith(std::string_view text)
    {
        // The device stops first, so that a save on its way out cannot replace the text that the
        // restart is to read.
        StopDevice();
        test::WriteDesktopFile(file, text);
        device.Restart();
    }

    test::TestDevice device;
    // Needs the device's folder, so it must stay declared after the device.
    const fs::path file = device.Folder() / "registry.ini";
};

TEST_F(Registry, AnyNameAndValueSurvivesARestart)
{
    // Holds what a line of the file could trip over: an outer space, brackets, an equals sign,
    // quotes, something that looks like an escape, a line break and a hash. The last unit is half
    // of a surrogate pair, which plain UTF-8 cannot express.
    const std::u16string odd = u" [a]=\"b\"\\u0041\n#é😀" + std::u16string{0xDCE9};
    const std::pair<std::u16string, RegValue> values[] = {
        {u"", RegValue::String(u"\\My Documents\\")},
        {odd, RegValue::String(odd)},
        {u"Small", RegValue::Dword(7)},
        {u"Large", RegValue::Dword(0xFFFFFFFF)},
        {u"Bytes", {RegType::Binary, {0, 1, 0xFE}}},
        {u"NoBytes", {RegType::Binary, {}}},
        {u"Unterminated", {RegType::String, {'a', 0, 'b'}}},
    };
    const RegKey key = *RegCreateKey(RegRoot::ClassesRoot, odd);
    for (const auto& [name, value] : values)
        ASSERT_EQ(RegSetValue(key, name, value), ErrorCode::Success);
    // A key without values has to be saved as well. The later call finds it despite other case and
    // without the closing backslashes.
    ASSERT_TRUE(RegCreateKey(kRoot, u"Software\\Empty\\\\")->is_new);

    device.Restart();
    for (const auto& [name, value] : values)
        EXPECT_EQ(RegQueryValue(key, name).value_or({}), value);
    EXPECT_FALSE(RegCreateKey(kRoot, u"SOFTWARE\\empty")->is_new);
    EXPECT_FALSE(fs::exists(device.Folder() / "registry.ini.damaged"));
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(Registry, DeletingAKeyTakesItsSubkeysAndLeavesItsNeighbours)
{
    // A space sorts before the backslash and "b" after it, so the neighbours lie on both sides of
    // the subkeys of "a". Matching by the bare prefix "a" would delete them too.
    for (const char16_t* path : {u"T\\a\\deep", u"T\\a b", u"T\\ab"})
        RegistrySetDword(kRoot, path, u"v", 1);
    const RegKey deep = *RegOpenKey(kRoot, u"T\\a\\deep");
    EXPECT_THAT(RegEnumKeys(*RegOpenKey(kRoot, u"t")), ElementsAre(u"a", u"a b", u"ab"));

    EXPECT_EQ(RegDeleteKey(kRoot, u"t\\A"), ErrorCode::Success);
    EXPECT_THAT(RegEnumKeys(*RegOpenKey(kRoot, u"T")), ElementsAre(u"a b", u"ab"));
    // A key opened before the deletion must not bring the deleted path back when it is written to.
    EXPECT_EQ(RegSetValue(deep, u"v", RegValue::Dword(2)), ErrorCode::FileNotFound);
    EXPECT_EQ(RegDeleteKey(kRoot, u"T\\a"), ErrorCode::FileNotFound);
}

TEST_F(Registry, AChangeReachesTheDiskByItself)
{
    RegistrySetDword(kRoot, kKey, u"Soon", 5);
    // Nothing flushes here; the wait gives the registry up to 1000 times 10 ms to save by itself.
    for (int waited = 0; waited < 1000 && test::ReadDesktopFile(file).find("Soon") == std::string::npos;
         ++waited)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_THAT(test::ReadDesktopFile(file), HasSubstr("[HKLM\\Software\\Test]\nSoon = 5\n"));
}

TEST_F(Registry, AWriteCutShortLosesNothing)
{
    RegistrySetDword(kRoot, kKey, u"Old", 1);
    ASSERT_EQ(RegFlush(), ErrorCode::Success);
    const std::string before = test::ReadDesktopFile(file);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to 50 bytes. The hard limit stays, so that the usual one can be
    // put back.
    const rlimit tiny{50, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &tiny);
    RegistrySetDword(kRoot, kKey, u"New", 2);
    const ErrorCode error = RegFlush();
    const std::string after = test::ReadDesktopFile(file);
    // The limit holds for the whole process, so it is lifted before any check can write or leave
    // the test.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(error, ErrorCode::DiskFull);
    EXPECT_EQ(after, before);
    // The failed save keeps the new value in memory, and the restart, now without the limit, still
    // brings it to disk.
    device.Restart();
    EXPECT_EQ(RegistryGetDword(kRoot, kKey, u"Old"), 1u);
    EXPECT_EQ(RegistryGetDword(kRoot, kKey, u"New"), 2u);
}

TEST_F(Registry, ADamagedFileIsSetAsideAndItsSoundLinesAreKept)
{
    // The open quote spoils one line and the unclosed header another. "Stray" follows that header
    // and must not be counted to the key before it.
    const std::string damaged = "[HKLM\\Software\\Test]\nGood = 1\nBad = \"open\n[HKLM\\Soft\nStray = 2\n";
    RestartWith(damaged);
    EXPECT_THAT(RegEnumValues(*RegOpenKey(kRoot, kKey)), ElementsAre(u"Good"));
    RestartWith("\xFF\xFE");
    // One more restart shows that the repaired file is sound: it must not produce a third damaged
    // copy.
    device.Restart();

    EXPECT_EQ(test::ReadDesktopFile(device.Folder() / "registry.ini.damaged"), damaged);
    EXPECT_EQ(test::ReadDesktopFile(device.Folder() / "registry.ini.damaged-2"), "\xFF\xFE");
    EXPECT_FALSE(fs::exists(device.Folder() / "registry.ini.damaged-3"));
}

TEST_F(Registry, AHandWrittenFileSetsTheMemoryAndTheCamera)
{
    EXPECT_EQ(RegistryGetDword(kRoot, u"System\\State\\Hardware", u"Camera"), 0u);
    // Mixes what an editor may leave: a comment, both kinds of line end, lower case names,
    // indentation, no spaces round the equals sign and no final line break. The size 0x40 is 64,
    // in MiB.
    RestartWith("# mine\r\n[hklm\\software\\talvo\\orvane\\desktop]\r\n  PictureMemory=0x40\r\n"
                "[HKLM\\Software\\TALVO\\Orvane\\Desktop\\Programs]\nCamera = \"true --now\"");
    EXPECT_EQ(GlobalMemoryStatus().total_physical, 64u << 20);
    EXPECT_EQ(RegistryGetDword(kRoot, u"System\\State\\Hardware", u"Camera"), 1u);
    EXPECT_EQ(RegistryGetString(kRoot, kProgramsKey, u"Browser"), u"xdg-open");
}

TEST_F(Registry, NotifiesOfChangesUnderTheMaskUntilDropped)
{
    std::vector<std::uint32_t> seen;
    auto notification = RegistryNotifyCallback(
        kRoot, kKey, u"Event", [&](const RegValue& value) { seen.push_back(value.AsDword().value_or(99)); },
        7);
    // Under the mask 7 these are 1, 1, 1 and 2, so only the first and the last count as changes.
    // The callback still gets the whole value, 10 and not 2.
    for (const std::uint32_t number : {1, 1, 9, 10})
        RegistrySetDword(kRoot, kKey, u"event", number);
    RegistrySetDword(kRoot, kKey, u"Other", 3);
    // Deleting the key reports a value without a number, which the callback records as 99.
    RegDeleteKey(kRoot, kKey);
    notification.reset();
    RegistrySetDword(kRoot, kKey, u"Event", 4);
    EXPECT_THAT(seen, ElementsAre(1, 10, 99));
}

} // namespace
} // namespace orvane::platform
