#pragma once

#include <compare>
#include <cstdint>
#include <optional>

namespace orvane::platform {

/// A moment in steps of 100 ns since 1 January 1601, as our files store it. Zero means "none".
struct FileTime {
    static constexpr std::uint64_t kTicksPerSecond = 10'000'000;

    std::uint64_t ticks = 0;

    constexpr bool IsZero() const { return ticks == 0; }
    // The checker takes the 0 that a defaulted three-way comparison is compared with for a null pointer.
    // NOLINTNEXTLINE(modernize-use-nullptr)
    friend constexpr auto operator<=>(const FileTime&, const FileTime&) = default;
};

/// A moment as the calendar names it.
struct SystemTime {
    int year = 0;
    int month = 0; ///< 1 to 12
    int day = 0;   ///< 1 to 31
    int hour = 0;
    int minute = 0;
    int second = 0;
    int milliseconds = 0;
    int day_of_week = 0; ///< 0 is Sunday. Given by the conversions, never read by them.

    friend constexpr bool operator==(const SystemTime&, const SystemTime&) = default;
};

/// Now, in UTC.
FileTime GetCurrentFileTime();
SystemTime GetSystemTime();
SystemTime GetLocalTime();

/// Nothing for a time whose top bit is set.
std::optional<SystemTime> FileTimeToSystemTime(FileTime time);

/// Nothing for a date or a time of day that does not exist.
std::optional<FileTime> SystemTimeToFileTime(const SystemTime& time);

/// By the time zone's rules at that moment. Nothing when the result is out of range.
std::optional<FileTime> FileTimeToLocalFileTime(FileTime utc);

/// Seconds since 1970. Moments out of range are held to the nearest that is not.
FileTime FileTimeFromUnix(std::int64_t seconds, std::int64_t nanoseconds = 0);
std::int64_t FileTimeToUnix(FileTime time);

} // namespace orvane::platform
