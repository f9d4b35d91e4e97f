#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace orvane::platform {

/// One argument of `Format`. It refers to a text and does not copy it.
struct FormatArgument {
    enum class Kind { Signed, Unsigned, Real, Wide, Narrow };

    template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0>
    FormatArgument(T value)
        : kind(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned), is_64_bits(sizeof(T) == 8),
          integer(static_cast<std::uint64_t>(value))
    {
    }
    template <typename T, std::enable_if_t<std::is_enum_v<T>, int> = 0>
    FormatArgument(T value) : FormatArgument(static_cast<std::underlying_type_t<T>>(value))
    {
    }
    FormatArgument(double value) : kind(Kind::Real), real(value) {}
    FormatArgument(std::u16string_view text) : kind(Kind::Wide), wide(text) {}
    FormatArgument(const std::u16string& text) : kind(Kind::Wide), wide(text) {}
    FormatArgument(const char16_t* text) : kind(Kind::Wide), wide(text ? text : u"") {}
    FormatArgument(std::string_view text) : kind(Kind::Narrow), narrow(text) {}
    FormatArgument(const std::string& text) : kind(Kind::Narrow), narrow(text) {}
    FormatArgument(const char* text) : kind(Kind::Narrow), narrow(text ? text : "") {}

    Kind kind;
    bool is_64_bits = false;
    std::uint64_t integer = 0;
    double real = 0;
    std::u16string_view wide;
    std::string_view narrow;
};

using FormatArguments = std::initializer_list<FormatArgument>;

std::u16string FormatList(std::u16string_view format, FormatArguments arguments);
std::string FormatList(std::string_view format, FormatArguments arguments);

/// printf's formats: %d %i %u %o %x %X %c %f %e %g %s %S %%, with flags, width, precision and `*`.
///
/// Formats come from language modules, so none can do harm: an argument is shown as what it is, whatever the
/// conversion says (%s and %S both take either kind of text), and a conversion without an argument gives
/// nothing. 8-bit text is in the device's code page.
template <typename... Arguments>
std::u16string Format(std::u16string_view format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}

template <typename... Arguments>
std::string Format(std::string_view format, const Arguments&... arguments)
{
    return FormatList(format, {FormatArgument(arguments)...});
}

} // namespace orvane::platform
