/*
 * Checks the folders that hold copies of files handed to other programs. MakeHandOffFolder gives a
 * new folder at each call and clears out those over a week old, and CopyForHandOff puts a file
 * there under its own name, refusing a second of that name.
 */
#include "platform/files/hand_off.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

namespace orvane::platform {
namespace {

namespace fs = std::filesystem;

TEST(HandOff, EachCallHasAFolderOfItsOwnAndOnlyThoseAWeekOldGo)
{
    test::TestDevice device;
    device.WriteFile(u"\\Temp\\Beam\\old\\same.jpg", "old");
    device.WriteFile(u"\\Temp\\Beam\\recent\\same.jpg", "recent");
    const auto now = fs::file_time_type::clock::now();
    // Set after the files are written, because adding a file renews its folder's time. One hour
    // either side of seven days tests the limit.
    fs::last_write_time(device.DesktopPath(u"\\Temp\\Beam\\old"), now - std::chrono::hours(24 * 7 + 1));
    fs::last_write_time(device.DesktopPath(u"\\Temp\\Beam\\recent"), now - std::chrono::hours(24 * 7 - 1));
    device.WriteFile(u"\\My Documents\\same.jpg", "new");

    const auto first = MakeHandOffFolder(u"Beam");
    const auto second = MakeHandOffFolder(u"Beam");
    ASSERT_TRUE(first && second);
    EXPECT_NE(*first, *second);
    const auto copy = CopyForHandOff(u"\\My Documents\\same.jpg", *first);
    ASSERT_TRUE(copy);
    EXPECT_EQ(fs::path(*copy).filename(), "same.jpg");
    EXPECT_EQ(test::ReadDesktopFile(*copy), "new");
    EXPECT_EQ(CopyForHandOff(u"\\My Documents\\same.jpg", *first).error(), ErrorCode::FileExists);

    const auto left = device.List(u"\\Temp\\Beam");
    // The recent folder and the two new ones.
    EXPECT_EQ(left.size(), 3u);
    EXPECT_THAT(left, testing::Contains("recent"));
    EXPECT_THAT(left, testing::Not(testing::Contains("old")));
}

} // namespace
} // namespace orvane::platform
