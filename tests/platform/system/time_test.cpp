/*
 * Checks calendar conversion, local time, date formats and random numbers. The cases are fixed
 * dates and a fixed seed, so the results do not depend on the day of the run.
 */
#include "platform/system/file_time.h"
#include "platform/system/locale.h"
#include "platform/system/random.h"

#include <cstdlib>
#include <ctime>
#include <gmock/gmock.h>
#include <set>

namespace orvane::platform {
namespace {

TEST(FileTime, ConvertsToAndFromTheCalendar)
{
    // Ticks are 100 ns long and count from the start of 1601. The calendar's last field is the day
    // of the week, with Monday as 1.
    const std::pair<SystemTime, std::uint64_t> cases[] = {
        {{1601, 1, 1, 0, 0, 0, 0, 1}, 0},
        {{1970, 1, 1, 0, 0, 0, 0, 4}, 116'444'736'000'000'000},
        {{2000, 2, 29, 23, 59, 58, 999, 2}, 125'963'423'989'990'000},
    };
    for (const auto& [calendar, ticks] : cases) {
        EXPECT_EQ(SystemTimeToFileTime(calendar), FileTime{ticks});
        EXPECT_EQ(FileTimeToSystemTime({ticks}), calendar);
    }
    EXPECT_EQ(SystemTimeToFileTime({1900, 2, 29}), std::nullopt);
    // Month 257 would turn into 1 if it were cut to a byte on the way.
    EXPECT_EQ(SystemTimeToFileTime({2000, 257, 1}), std::nullopt);
    EXPECT_EQ(FileTimeToSystemTime({~std::uint64_t{0}}), std::nullopt);
}

TEST(FileTimeDeathTest, LocalTimeFollowsSummerTimeOfTheMomentItself)
{
    const auto hours_ahead = [](int month) {
        // At noon, a shift of an hour or two stays within the day, so the hours can be subtracted.
        const FileTime utc = *SystemTimeToFileTime({2009, month, 1, 12});
        return FileTimeToSystemTime(*FileTimeToLocalFileTime(utc))->hour - 12;
    };
    // In a process of its own, because the zone is the whole program's.
    const auto run = [&] {
        setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
        tzset();
        // Packs both answers into one exit code: 1 hour in January and 2 in July give 1 * 10 + 2 =
        // 12.
        std::_Exit(hours_ahead(1) * 10 + hours_ahead(7));
    };
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(run(), testing::ExitedWithCode(12), "");
}

TEST(Locale, WritesDatesAndLeavesOutSecondsWhenAsked)
{
    // Day, minute and second are all different numbers, so each can be looked for whatever order
    // the locale puts them in.
    const SystemTime time{2009, 11, 23, 10, 47, 58};
    EXPECT_NE(GetDateFormat(time)->find(u"23"), std::u16string::npos);
    EXPECT_NE(GetTimeFormat(time, TimeFormat::WithSeconds)->find(u"58"), std::u16string::npos);
    EXPECT_NE(GetTimeFormat(time, TimeFormat::NoSeconds)->find(u"47"), std::u16string::npos);
    EXPECT_EQ(GetTimeFormat(time, TimeFormat::NoSeconds)->find(u"58"), std::u16string::npos);
    EXPECT_EQ(GetDateFormat({2009, 13, 1}), std::nullopt);
}

TEST(Rand, FillsFifteenBits)
{
    SeedRand(1);
    std::set<int> drawn;
    for (int i = 0; i < 2000; ++i)
        drawn.insert(Rand());
    // 2000 draws from 32768 values lie about 16 apart on average, so the lowest and the highest
    // should come well within 200 of the ends.
    EXPECT_THAT(*drawn.begin(), testing::AllOf(testing::Ge(0), testing::Lt(200)));
    EXPECT_THAT(*drawn.rbegin(), testing::AllOf(testing::Gt(kRandMax - 200), testing::Le(kRandMax)));
}

} // namespace
} // namespace orvane::platform
