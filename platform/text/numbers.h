#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace orvane::platform {

/// A number at the start of a text. Where there is none, both members are 0.
template <typename Value>
struct LeadingNumber {
    Value value{};
    std::size_t length = 0; ///< Of what was read, white space and sign included.
};

/// White space, a sign, then digits; too large a number saturates. Base 16 allows "0x", and base 0 chooses
/// by the prefix as C does.
LeadingNumber<std::int64_t> ScanInteger(std::u16string_view text, int base = 10);
LeadingNumber<std::int64_t> ScanInteger(std::string_view text, int base = 10);

/// The decimal mark is a point in every locale. The value is always finite.
LeadingNumber<double> ScanDouble(std::u16string_view text);
LeadingNumber<double> ScanDouble(std::string_view text);

/// The leading decimal number, held to the range of `int`; 0 when there is none.
int ToInt(std::u16string_view text);
int ToInt(std::string_view text);

/// Nothing unless the whole text is one number.
std::optional<std::int64_t> ParseInteger(std::u16string_view text, int base = 10);
std::optional<std::int64_t> ParseInteger(std::string_view text, int base = 10);

/// value x numerator / denominator, rounded to the nearest; -1 on overflow or a zero denominator.
int MulDiv(int value, int numerator, int denominator);

} // namespace orvane::platform
