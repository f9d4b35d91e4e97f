/*
 * Formats text in the manner of printf, from a format string and a list of typed arguments.
 * Formatter walks the format from the front and takes arguments in order; for each conversion it
 * parses a Conversion, lets FormatField turn the argument into a sign or prefix and a body, and
 * has Pad fill the width. The kind of the argument decides how it is read, and the letter only
 * refines that. All work is done in UTF-16, so an 8-bit format is widened first and its result
 * narrowed at the end.
 */
#include "platform/text/format.h"

#include "platform/text/case.h"
#include "platform/text/convert.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace orvane::platform {
namespace {

using Kind = FormatArgument::Kind;

/// Bounds a width and a number's precision, which a damaged format could make gigabytes.
constexpr int kLargestField = 1024;

struct Conversion {
    bool left_aligned = false;
    bool zero_padded = false;
    bool alternate = false;
    // Empty, "+" or a space. It views a literal, so it stays valid when the Conversion is copied.
    std::u16string_view positive_sign;
    int width = 0;
    // Empty when the format gives none, which differs from 0: "%f" shows six decimals and "%.0f"
    // shows none.
    std::optional<int> precision;
    // 0 when the format ends too early; IsOneOf then finds no match in the sets used here.
    char16_t letter = 0;

    bool IsOneOf(std::u16string_view letters) const { return letters.find(letter) != letters.npos; }
};

/// Zeros that fill the width go between the two.
struct Field {
    std::u16string prefix;
    std::u16string body;
};

Field FormatInteger(const Conversion& conversion, const FormatArgument& argument)
{
    // Narrow signed arguments were sign-extended to 64 bits. Masking makes an `int` of -1 print as
    // ffffffff under %x, not as sixteen digits.
    std::uint64_t value = argument.is_64_bits ? argument.integer : argument.integer & 0xFFFFFFFF;
    Field field;
    if (!conversion.IsOneOf(u"uoxXp")) {
        const bool is_negative =
            argument.kind == Kind::Signed && static_cast<std::int64_t>(argument.integer) < 0;
        field.prefix = is_negative ? u"-" : conversion.positive_sign;
        // Negating as unsigned also works for the lowest 64-bit value, whose magnitude does not
        // fit a signed integer.
        value = is_negative ? 0 - argument.integer : value;
    }
    const int base = conversion.IsOneOf(u"xXp") ? 16 : conversion.letter == u'o' ? 8 : 10;
    // Base 10 is excluded, so this cannot overwrite a sign: the letters with another base have set
    // none above.
    if (conversion.alternate && value != 0 && base != 10)
        field.prefix = base == 16 ? u"0x" : u"0";

    // A 64-bit value needs at most 22 digits, in octal, so the conversion cannot run out of room.
    std::array<char, 24> digits{};
    field.body.assign(digits.data(),
                      std::to_chars(digits.data(), digits.data() + digits.size(), value, base).ptr);
    const auto least_digits =
        static_cast<std::size_t>(std::min(conversion.precision.value_or(0), kLargestField));
    // Precision is a least number of digits: "%.5d" with 42 gives 00042.
    if (field.body.size() < least_digits)
        field.body.insert(0, least_digits - field.body.size(), u'0');
    return field;
}

Field FormatReal(const Conversion& conversion, double value)
{
    const auto style = conversion.IsOneOf(u"f")    ? std::chars_format::fixed
                       : conversion.IsOneOf(u"eE") ? std::chars_format::scientific
                                                   : std::chars_format::general;
    const int precision = std::min(conversion.precision.value_or(6), kLargestField);
    // The longest result is in fixed style: 309 digits before the point, the point and 1024
    // decimals, 1334 characters in all. Raising kLargestField raises this buffer too.
    std::array<char, 2 * kLargestField> digits{};
    char* end =
        std::to_chars(digits.data(), digits.data() + digits.size(), std::abs(value), style, precision).ptr;
    // signbit also sees the sign of -0.0, which a comparison with zero would miss. The sign stays
    // out of the body so that padding zeros can follow it.
    return {std::u16string(std::signbit(value) ? u"-" : conversion.positive_sign),
            std::u16string(digits.data(), end)};
}

Field FormatText(const Conversion& conversion, std::u16string_view text)
{
    // Here precision is a largest length in UTF-16 units, and a surrogate pair at the cut is
    // dropped whole.
    return {{}, std::u16string(conversion.precision ? Truncate(text, *conversion.precision) : text)};
}

Field FormatCharacter(const FormatArgument& argument)
{
    Field field;
    // A `char` above 127 arrives as a negative number.
    if (static_cast<std::int64_t>(argument.integer) < 0)
        field.body = FromAnsi(std::string(1, static_cast<char>(argument.integer)));
    else
        AppendCodePoint(field.body, static_cast<char32_t>(argument.integer));
    return field;
}

Field FormatField(const Conversion& conversion, const FormatArgument& argument)
{
    // Text is settled before the letter is looked at, so "%d" with a string shows the string and
    // never reads the unset number.
    if (argument.kind == Kind::Wide)
        return FormatText(conversion, argument.wide);
    if (argument.kind == Kind::Narrow)
        return FormatText(conversion, FromAnsi(argument.narrow));
    // A real number has no character to show, so under %c it falls through to FormatReal.
    if (conversion.IsOneOf(u"cC") && argument.kind != Kind::Real)
        return FormatCharacter(argument);

    Field field;
    if (argument.kind == Kind::Real)
        field = FormatReal(conversion, argument.real);
    else if (!conversion.IsOneOf(u"feEgG"))
        field = FormatInteger(conversion, argument);
    else if (argument.kind == Kind::Signed)
        field = FormatReal(conversion, static_cast<double>(static_cast<std::int64_t>(argument.integer)));
    else
        field = FormatReal(conversion, static_cast<double>(argument.integer));
    // Prefix and body are both raised, so "%#X" with 255 gives 0XFF.
    return conversion.IsOneOf(u"XEG") ? Field{ToUpper(field.prefix), ToUpper(field.body)} : field;
}

std::u16string Pad(const Conversion& conversion, const Field& field)
{
    const std::size_t length = field.prefix.size() + field.body.size();
    const auto width = static_cast<std::size_t>(std::min(conversion.width, kLargestField));
    const std::size_t padding = width > length ? width - length : 0;
    // Tested before zero padding, so "-" wins when both flags are given; zeros on the right would
    // change the number.
    if (conversion.left_aligned)
        return field.prefix + field.body + std::u16string(padding, u' ');
    // "%06d" with -42 has the prefix "-" and the body "42", so three zeros go between them:
    // -00042.
    if (conversion.zero_padded)
        return field.prefix + std::u16string(padding, u'0') + field.body;
    return std::u16string(padding, u' ') + field.prefix + field.body;
}

class Formatter {
public:
    Formatter(std::u16string_view format, FormatArguments arguments)
        : rest_(format), arguments_(arguments.begin(), arguments.size())
    {
    }

    std::u16string Run()
    {
        std::u16string text;
        while (!rest_.empty()) {
            const char16_t character = TakeCharacter();
            // Skip consumes the second sign of "%%", and the first is then added as plain text.
            if (character != u'%' || Skip(u"%"))
                text += character;
            else
                text += Convert();
        }
        return text;
    }

private:
    /// A percent sign that starts no conversion stands for itself.
    std::u16string Convert()
    {
        // A copy of both views, so that a failed parse also gives back arguments that a `*` took.
        // For "100%!" the letter is "!", so the position returns to just after the percent sign
        // and "!" follows as plain text.
        const Formatter before = *this;
        const Conversion conversion = TakeConversion();
        if (!conversion.IsOneOf(u"diuoxXpcCsSfeEgG")) {
            *this = before;
            return u"%";
        }
        const FormatArgument* argument = TakeArgument();
        // Without an argument nothing is written, not even the padding.
        return argument ? Pad(conversion, FormatField(conversion, *argument)) : std::u16string();
    }

    Conversion TakeConversion()
    {
        Conversion conversion;
        TakeFlags(conversion);
        const int width = TakeCount();
        // A negative width can come only from `*`; it means left alignment with the width's
        // absolute value.
        conversion.left_aligned |= width < 0;
        conversion.width = std::abs(width);
        if (Skip(u".")) {
            // A negative precision from `*` counts as none given, while a point without digits
            // gives 0.
            if (const int precision = TakeCount(); precision >= 0)
                conversion.precision = precision;
        }
        // The argument knows its own size.
        while (Skip(u"l") || Skip(u"h") || Skip(u"z") || Skip(u"I64")) {
        }
        conversion.letter = rest_.empty() ? 0 : TakeCharacter();
        return conversion;
    }

    void TakeFlags(Conversion& conversion)
    {
        // Flags may come in any order and repeat. Of "+" and a space, the later one holds. A "0"
        // counts as a flag only before the width begins, so "%10d" is not zero-padded.
        for (;;) {
            if (Skip(u"-"))
                conversion.left_aligned = true;
            else if (Skip(u"0"))
                conversion.zero_padded = true;
            else if (Skip(u"#"))
                conversion.alternate = true;
            else if (Skip(u"+"))
                conversion.positive_sign = u"+";
            else if (Skip(u" "))
                conversion.positive_sign = u" ";
            else
                return;
        }
    }

    int TakeCount()
    {
        // Keeps count * 10 + 9 within `int`, and keeps the lowest `int` away from std::abs in
        // TakeConversion.
        constexpr int kLargestCount = 1 << 24;
        if (Skip(u"*")) {
            const FormatArgument* argument = TakeArgument();
            // The integer of a text or real argument is 0, so such an argument gives a count of 0.
            return argument ? std::clamp(static_cast<int>(argument->integer), -kLargestCount, kLargestCount)
                            : 0;
        }
        int count = 0;
        while (!rest_.empty() && IsDigit(rest_.front()))
            count = std::min(count * 10 + (TakeCharacter() - u'0'), kLargestCount);
        return count;
    }

    const FormatArgument* TakeArgument()
    {
        if (arguments_.empty())
            return nullptr;
        const FormatArgument* argument = &arguments_.front();
        arguments_ = arguments_.subspan(1);
        return argument;
    }

    // The rest must not be empty; the callers test that first.
    char16_t TakeCharacter()
    {
        const char16_t character = rest_.front();
        rest_.remove_prefix(1);
        return character;
    }

    bool Skip(std::u16string_view expected)
    {
        if (!rest_.starts_with(expected))
            return false;
        rest_.remove_prefix(expected.size());
        return true;
    }

    std::u16string_view rest_;
    // Views the caller's initializer list, which has to outlive the Formatter.
    std::span<const FormatArgument> arguments_;
};

} // namespace

std::u16string FormatList(std::u16string_view format, FormatArguments arguments)
{
    return Formatter(format, arguments).Run();
}

std::string FormatList(std::string_view format, FormatArguments arguments)
{
    // Code page 1252 is used both ways, so a character from a wide argument that it lacks comes
    // out as '?'.
    return ToAnsi(FormatList(FromAnsi(format), arguments));
}

} // namespace orvane::platform
