#pragma once

#include "foundation/text/string_hash.h"
#include "platform/base/color.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

// Readers for the attribute values of the skin description.

namespace orvane::skin {

template <typename Id>
struct Keyword {
    Id id;
    std::string_view name;
};

/// Without regard to case.
template <typename Id, std::size_t Count>
std::optional<Id> LookupKeyword(std::string_view name, const Keyword<Id> (&table)[Count])
{
    for (const Keyword<Id>& row : table) {
        if (foundation::EqualsNoCaseA(name, row.name))
            return row.id;
    }
    return std::nullopt;
}

/// The items between the commas, without the blanks around them.
std::vector<std::string_view> SplitList(std::string_view text);

/// No number of a description is larger than this, so that scaling and adding them cannot overflow.
constexpr int kMaxSkinNumber = 1'000'000;

/// The decimal number that the text starts with, or 0.
int ParseNumber(std::string_view text);

/// `ParseNumber` times the skin scale.
int ParseLength(std::string_view text);

struct NumberPair {
    int first = 0;
    int second = 0;
};

/// Two numbers and a comma between them; "0x" starts a hexadecimal number and "0" an octal one.
std::optional<NumberPair> ParseNumberPair(std::string_view text);

/// "#RRGGBB", "rgb(r,g,b)" or "sysColor(index)", the last optionally with ":percent" to lighten it or, when
/// negative, to darken it.
std::optional<ColorRef> ParseColor(std::string_view text);

/// `weight` 256ths of the first colour and the rest of the second.
ColorRef MixColors(ColorRef first, ColorRef second, int weight);

/// 1 or 2: what the sizes in the loaded skin are multiplied by.
int GetSkinScale();
void SetSkinScale(int scale);

} // namespace orvane::skin
