#include "foundation/text/file_texts.h"

#include "platform/system/locale.h"
#include "platform/text/format.h"

namespace orvane::foundation {

using namespace platform;

namespace {

constexpr std::uint64_t kKilo = 1024;
constexpr std::uint64_t kMega = kKilo * kKilo;

// A locale's longer forms would not fit the columns that show them.
constexpr std::size_t kMaxDateLength = 19;
constexpr std::size_t kMaxTimeLength = 8;

/// `amount` counts 1024ths of the unit.
std::u16string FormatInUnit(std::uint64_t amount, std::u16string_view unit)
{
    const std::uint64_t whole = amount / kKilo;
    const std::uint64_t remainder = amount % kKilo;
    if (whole >= 100 || remainder == 0)
        return Format(u"%u%s", whole, unit);
    if (whole >= 10)
        return Format(u"%u.%u%s", whole, remainder * 10 / kKilo, unit);
    return Format(u"%u.%02u%s", whole, remainder * 100 / kKilo, unit);
}

std::optional<SystemTime> ToCalendar(FileTime time, ToLocalTime to_local)
{
    if (time.IsZero())
        return std::nullopt;
    if (to_local == ToLocalTime::Yes)
        time = FileTimeToLocalFileTime(time).value_or(time);
    return FileTimeToSystemTime(time);
}

std::u16string FormatDate(const SystemTime& time)
{
    if (auto text = GetDateFormat(time); text && text->size() <= kMaxDateLength)
        return *std::move(text);
    return Format(u"%02d/%02d/%02d", time.month, time.day, time.year - 1900);
}

std::u16string FormatTimeOfDay(const SystemTime& time)
{
    if (auto text = GetTimeFormat(time, TimeFormat::NoSeconds); text && text->size() <= kMaxTimeLength)
        return *std::move(text);
    return Format(u"%02d:%02d", time.hour, time.minute);
}

} // namespace

std::u16string FormatFileSize(std::uint64_t bytes)
{
    if (bytes > kMega)
        return FormatInUnit(bytes / kKilo, u"M");
    if (bytes > kKilo)
        return FormatInUnit(bytes, u"k");
    return Format(u"%ub", bytes);
}

std::u16string FormatFileDate(FileTime time, ToLocalTime to_local)
{
    const auto calendar = ToCalendar(time, to_local);
    return calendar ? FormatDate(*calendar) : u"";
}

std::u16string FormatFileTime(FileTime time, ToLocalTime to_local)
{
    const auto calendar = ToCalendar(time, to_local);
    return calendar ? FormatDate(*calendar) + u' ' + FormatTimeOfDay(*calendar) : u"";
}

} // namespace orvane::foundation
