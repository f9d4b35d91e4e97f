#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

namespace orvane::platform {

/// The pieces between the separators, without the empty ones.
template <typename Char>
std::vector<std::basic_string_view<Char>> Split(std::type_identity_t<std::basic_string_view<Char>> text,
                                                Char separator)
{
    std::vector<std::basic_string_view<Char>> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            pieces.push_back(text.substr(0, end));
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

/// The lines of a text file that say something: without a byte-order mark, line ends, blank lines and lines
/// that begin with '#'.
std::vector<std::string_view> SplitContentLines(std::string_view utf8);

} // namespace orvane::platform
