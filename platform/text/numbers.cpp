/*
 * Reads integers and real numbers from the start of a text and does rounded integer scaling. The
 * scanners strip white space and a sign, hand the digits to std::from_chars and report how much
 * they read, counted from the start of the text. UTF-16 input is first cut down to its leading
 * ASCII, one char for each unit, so that count holds for the original text too. ToInt clamps a
 * scanned value to `int`, and ParseInteger uses the count to insist that nothing is left over.
 */
#include "platform/text/numbers.h"

#include "platform/text/case.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace orvane::platform {
namespace {

/// The start of the text, as far as it can belong to a number.
std::string LeadingAscii(std::u16string_view text)
{
    const auto body =
        std::find_if_not(text.begin(), text.end(), [](char16_t c) { return c < 0x80 && IsSpace(c); });
    const auto end = std::find_if(body, text.end(), [](char16_t c) { return c <= u' ' || c >= 0x80; });
    // White space in front is kept, so that lengths still count from the start: "  12 kg" gives "
    // 12". What is copied lies below 0x80, so narrowing loses nothing.
    return {text.begin(), end};
}

/// Skips white space and a sign; true for a minus.
bool TakeSign(std::string_view& text)
{
    // Where there is nothing but white space, the search gives npos, and the minimum turns that
    // into the whole length.
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    const bool is_negative = text.starts_with('-');
    if (is_negative || text.starts_with('+'))
        text.remove_prefix(1);
    return is_negative;
}

int TakeBase(std::string_view& text, int base)
{
    constexpr std::string_view kHexDigits = "0123456789abcdefABCDEF";
    // The prefix counts only with a hexadecimal digit after it. "0xg" in base 16 therefore reads
    // as 0 with a length of 1, and the "x" is left over.
    const bool has_prefix =
        text.size() > 2 && StartsWithNoCase(text, "0x") && kHexDigits.find(text[2]) != text.npos;
    if (has_prefix && (base == 0 || base == 16)) {
        text.remove_prefix(2);
        return 16;
    }
    if (base == 0)
        return text.starts_with('0') ? 8 : 10;
    return base;
}

template <typename View>
std::optional<std::int64_t> ParseWhole(View text, int base)
{
    const auto number = ScanInteger(text, base);
    // An empty text needs its own test, since its length of 0 would equal the 0 that was read.
    // White space may lead but not follow: "12 " gives nothing.
    if (text.empty() || number.length != text.size())
        return std::nullopt;
    return number.value;
}

int ClampToInt(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

} // namespace

LeadingNumber<std::int64_t> ScanInteger(std::string_view text, int base)
{
    std::string_view digits = text;
    const bool is_negative = TakeSign(digits);
    base = TakeBase(digits, base);

    // A number that is too large leaves this value in place.
    constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
    std::uint64_t magnitude = kLargest;
    // On overflow from_chars leaves `magnitude` alone but still moves `end` past the digits, so
    // the length covers the whole number. The unsigned type makes it refuse a second minus, as in
    // "--5".
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), magnitude, base);
    if (error == std::errc::invalid_argument)
        return {};
    const auto value = static_cast<std::int64_t>(std::min(magnitude, kLargest));
    // `digits` views the same characters as `text`, so the difference includes what was skipped: "
    // -12x" gives -12 with length 4. The magnitude is at most kLargest, so negating it cannot
    // overflow.
    return {is_negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

LeadingNumber<std::int64_t> ScanInteger(std::u16string_view text, int base)
{
    return ScanInteger(LeadingAscii(text), base);
}

LeadingNumber<double> ScanDouble(std::string_view text)
{
    std::string_view digits = text;
    const bool is_negative = TakeSign(digits);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // from_chars takes a minus of its own, so "--5" has to be caught here, and it also reads "inf"
    // and "nan". A value out of range counts as no number, where ScanInteger would saturate.
    if (error != std::errc{} || digits.starts_with('-') || !std::isfinite(value))
        return {};
    return {is_negative ? -value : value, static_cast<std::size_t>(end - text.data())};
}

LeadingNumber<double> ScanDouble(std::u16string_view text)
{
    return ScanDouble(LeadingAscii(text));
}

int ToInt(std::u16string_view text)
{
    return ClampToInt(ScanInteger(text).value);
}

int ToInt(std::string_view text)
{
    return ClampToInt(ScanInteger(text).value);
}

std::optional<std::int64_t> ParseInteger(std::u16string_view text, int base)
{
    return ParseWhole(text, base);
}

std::optional<std::int64_t> ParseInteger(std::string_view text, int base)
{
    return ParseWhole(text, base);
}

int MulDiv(int value, int numerator, int denominator)
{
    if (denominator == 0)
        return -1;
    // The product of two 32-bit values fits in 64 bits, so only the quotient can be too large.
    const std::int64_t product = std::int64_t{value} * numerator;
    const std::int64_t half = std::abs(std::int64_t{denominator}) / 2;
    // Adding half the divisor in the direction of the product's sign rounds halves away from zero:
    // 7 x 1 / 2 gives 8 / 2 = 4, and -7 x 1 / 2 gives -4.
    const std::int64_t quotient = (product < 0 ? product - half : product + half) / denominator;
    return quotient == ClampToInt(quotient) ? static_cast<int>(quotient) : -1;
}

} // namespace orvane::platform
