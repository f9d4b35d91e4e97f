/*
 * Converts between 100 ns ticks since 1601, Unix seconds and calendar fields. Unix time is the
 * hub: the calendar conversions go through FileTimeToUnix or FileTimeFromUnix, and local time is
 * UTC shifted by the zone's offset at that moment. Conversions that return an optional refuse what
 * lies out of range, while FileTimeFromUnix clamps the seconds instead.
 */
#include "platform/system/file_time.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <limits>

namespace orvane::platform {
namespace {

constexpr std::int64_t kSecondsBefore1970 = 11'644'473'600;
constexpr std::int64_t kSecondsPerDay = 86'400;
constexpr std::int64_t kNanosecondsPerTick = 100;
constexpr std::uint64_t kTicksPerMillisecond = FileTime::kTicksPerSecond / 1000;
constexpr std::uint64_t kLastTick = std::numeric_limits<std::int64_t>::max();
constexpr int kFirstYear = 1601;
constexpr int kLastYear = 30827;

bool InRange(int value, int first, int last)
{
    return value >= first && value <= last;
}

// Seconds east of UTC, daylight saving included: 7200 for a zone two hours ahead. Where the moment
// cannot be converted, the offset is 0 and the time stays in UTC.
std::int64_t GetZoneOffset(std::time_t utc)
{
    std::tm local{};
    return localtime_r(&utc, &local) ? local.tm_gmtoff : 0;
}

std::optional<FileTime> AddSeconds(FileTime time, std::int64_t seconds)
{
    // A sum below zero wraps to beyond the last tick.
    const std::uint64_t ticks = time.ticks + static_cast<std::uint64_t>(seconds) * FileTime::kTicksPerSecond;
    // The input is tested too, because a value close to 2^64 plus a positive offset would wrap
    // round to a small sum that looks valid.
    if (time.ticks > kLastTick || ticks > kLastTick)
        return std::nullopt;
    return FileTime{ticks};
}

} // namespace

FileTime FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds)
{
    // One second is held back so that a fraction below a second, added after the clamp, still
    // stays within the last tick.
    constexpr std::int64_t kLastSecond = kLastTick / FileTime::kTicksPerSecond - kSecondsBefore1970 - 1;
    const std::int64_t since_1601 =
        std::clamp(seconds, -kSecondsBefore1970, kLastSecond) + kSecondsBefore1970;
    return {since_1601 * FileTime::kTicksPerSecond + nanoseconds / kNanosecondsPerTick};
}

std::int64_t FileTimeToUnix(FileTime time)
{
    // Dividing before the shift rounds down on both sides of 1970: half a second before it gives
    // -1, and the remaining ticks still count forward as 500 ms.
    return static_cast<std::int64_t>(time.ticks / FileTime::kTicksPerSecond) - kSecondsBefore1970;
}

FileTime GetCurrentFileTime()
{
    std::timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return FileTimeFromUnix(now.tv_sec, now.tv_nsec);
}

SystemTime GetSystemTime()
{
    return FileTimeToSystemTime(GetCurrentFileTime()).value_or(SystemTime{});
}

SystemTime GetLocalTime()
{
    const FileTime now = GetCurrentFileTime();
    return FileTimeToSystemTime(FileTimeToLocalFileTime(now).value_or(now)).value_or(SystemTime{});
}

std::optional<SystemTime> FileTimeToSystemTime(FileTime time)
{
    const std::time_t seconds = FileTimeToUnix(time);
    std::tm parts{};
    if (time.ticks > kLastTick || !gmtime_r(&seconds, &parts))
        return std::nullopt;
    return SystemTime{
        .year = parts.tm_year + 1900,
        .month = parts.tm_mon + 1,
        .day = parts.tm_mday,
        .hour = parts.tm_hour,
        .minute = parts.tm_min,
        .second = parts.tm_sec,
        .milliseconds = static_cast<int>(time.ticks % FileTime::kTicksPerSecond / kTicksPerMillisecond),
        .day_of_week = parts.tm_wday,
    };
}

std::optional<FileTime> SystemTimeToFileTime(const SystemTime& time)
{
    if (!InRange(time.year, kFirstYear, kLastYear) || !InRange(time.month, 1, 12) ||
        !InRange(time.day, 1, 31) || !InRange(time.hour, 0, 23) || !InRange(time.minute, 0, 59) ||
        !InRange(time.second, 0, 59) || !InRange(time.milliseconds, 0, 999))
        return std::nullopt;
    const std::chrono::year_month_day date = std::chrono::year(time.year) / time.month / time.day;
    // The range test above lets 30 February through; this one knows the lengths of months and leap
    // years.
    if (!date.ok())
        return std::nullopt;
    const std::int64_t days = std::chrono::sys_days(date).time_since_epoch().count();
    // For 13:45:10 this is (13 * 60 + 45) * 60 + 10 = 49,510.
    const int second_of_day = (time.hour * 60 + time.minute) * 60 + time.second;
    return FileTimeFromUnix(days * kSecondsPerDay + second_of_day,
                            time.milliseconds * std::int64_t{1'000'000});
}

std::optional<FileTime> FileTimeToLocalFileTime(FileTime utc)
{
    return AddSeconds(utc, GetZoneOffset(FileTimeToUnix(utc)));
}

} // namespace orvane::platform
