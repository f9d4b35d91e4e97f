#pragma once

#include <cstdint>
#include <string_view>
#include <type_traits>

// These hashes are stored in skin packages and folder thumbnails, so they cannot change. Different names do
// share a hash: compare the names too.
namespace orvane::foundation {

enum class CaseSensitive : bool { No, Yes };

namespace detail {

template <typename Char>
constexpr std::uint32_t UpperAscii(Char character)
{
    const std::uint32_t code = static_cast<std::make_unsigned_t<Char>>(character);
    return code >= 'a' && code <= 'z' ? code - 'a' + 'A' : code;
}

template <typename Char>
constexpr std::uint32_t HashString(std::basic_string_view<Char> text, CaseSensitive case_sensitive)
{
    std::uint32_t hash = 0;
    for (const Char character : text)
        hash = hash * 33 + (case_sensitive == CaseSensitive::Yes ? character : UpperAscii(character));
    return hash;
}

} // namespace detail

constexpr std::uint32_t HashStringW(std::u16string_view text)
{
    return detail::HashString(text, CaseSensitive::Yes);
}

/// Folds only the letters a to z.
constexpr std::uint32_t HashStringNoCaseW(std::u16string_view text)
{
    return detail::HashString(text, CaseSensitive::No);
}
constexpr std::uint32_t HashStringNoCaseA(std::string_view text)
{
    return detail::HashString(text, CaseSensitive::No);
}

/// The equality that goes with `HashStringNoCaseA`.
constexpr bool EqualsNoCaseA(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (detail::UpperAscii(a[i]) != detail::UpperAscii(b[i]))
            return false;
    }
    return true;
}

} // namespace orvane::foundation
