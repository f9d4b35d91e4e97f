/*
 * Writes dates and times in the user's locale and names its language. Both format calls choose a
 * strftime pattern, and FormatCalendar checks the fields, works out the rest of the calendar and
 * decodes the result to UTF-16. The locale object is made on first use and kept, so the
 * process-wide locale stays untouched and later changes of the environment have no effect.
 */
#include "platform/system/locale.h"

#include "platform/text/case.h"
#include "platform/text/convert.h"

#include <array>
#include <clocale>
#include <ctime>
#include <langinfo.h>

namespace orvane::platform {
namespace {

locale_t UserLocale()
{
    static const locale_t locale = [] {
        const locale_t user = newlocale(LC_TIME_MASK | LC_NUMERIC_MASK | LC_IDENTIFICATION_MASK, "", nullptr);
        return user ? user : newlocale(LC_ALL_MASK, "C", nullptr);
    }();
    return locale;
}

std::u16string Decode(std::string_view text)
{
    return FromUtf8Strict(text).value_or(FromAnsi(text));
}

std::u16string GetLocaleText(nl_item item, std::u16string_view fallback)
{
    const std::u16string text = Decode(nl_langinfo_l(item, UserLocale()));
    return text.empty() ? std::u16string(fallback) : text;
}

void Replace(std::string& pattern, std::string_view from, std::string_view to)
{
    if (const std::size_t at = pattern.find(from); at != pattern.npos)
        pattern.replace(at, from.size(), to);
}

/// Locales have no pattern without seconds, so they are cut from the one that they have.
std::string GetTimePattern(TimeFormat format)
{
    std::string pattern = nl_langinfo_l(T_FMT, UserLocale());
    // The shorthands are spelled out first, because the cuts below look for a literal ":%S": "%r"
    // may become "%I:%M:%S %p" and then "%I:%M %p".
    Replace(pattern, "%r", nl_langinfo_l(T_FMT_AMPM, UserLocale()));
    Replace(pattern, "%T", "%H:%M:%S");
    Replace(pattern, "%Z", "");
    if (format == TimeFormat::WithSeconds)
        return pattern;
    Replace(pattern, ":%S", "");
    Replace(pattern, ".%S", "");
    // If seconds remain after both cuts, as in a pattern that sets them off by another sign, plain
    // hours and minutes are used.
    return pattern.empty() || pattern.find("%S") != pattern.npos ? "%H:%M" : pattern;
}

std::optional<std::u16string> FormatCalendar(const SystemTime& time, const std::string& pattern)
{
    // The trip through FileTime refuses dates that do not exist and lets gmtime_r work out the
    // weekday, which "%A" needs and the callers leave at zero.
    const auto moment = SystemTimeToFileTime(time);
    if (!moment)
        return std::nullopt;
    const std::time_t seconds = FileTimeToUnix(*moment);
    std::tm parts{};
    gmtime_r(&seconds, &parts);
    std::array<char, 256> text{};
    const std::size_t length = strftime_l(text.data(), text.size(), pattern.c_str(), &parts, UserLocale());
    return Decode(Trim(std::string_view(text.data(), length)));
}

} // namespace

std::optional<std::u16string> GetDateFormat(const SystemTime& time, DateFormat format)
{
    const SystemTime date{.year = time.year, .month = time.month, .day = time.day};
    return FormatCalendar(date, format == DateFormat::Short ? "%x" : "%A, %-d %B %Y");
}

std::optional<std::u16string> GetTimeFormat(const SystemTime& time, TimeFormat format)
{
    // A fixed, valid date stands in, so the date in the argument is neither checked nor used.
    const SystemTime time_of_day{2000, 1, 1, time.hour, time.minute, time.second};
    return FormatCalendar(time_of_day, GetTimePattern(format));
}

std::u16string GetSystemLanguageName()
{
    return GetLocaleText(_NL_IDENTIFICATION_LANGUAGE, u"English");
}

} // namespace orvane::platform
