/*
 * Splits text into numbered strings, resolves their escapes, and collects lines without a valid
 * number instead of failing.
 */
#include "platform/system/string_file.h"

#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

#include <utility>

namespace orvane::platform {
namespace {

/// A backslash that starts no escape stands for itself.
std::string Unescape(std::string_view text)
{
    // The two strings go together by position, so a new escape needs a character in both.
    constexpr std::string_view kLetters = "nrt\\";
    constexpr std::string_view kMeanings = "\n\r\t\\";
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t escape =
            text[i] == '\\' && i + 1 < text.size() ? kLetters.find(text[i + 1]) : text.npos;
        if (escape == text.npos) {
            plain += text[i];
        } else {
            plain += kMeanings[escape];
            // Skips the letter too, so an escaped backslash followed by "n" doesn't turn into a
            // line break.
            ++i;
        }
    }
    return plain;
}

} // namespace

StringFile ParseStringFile(std::string_view content)
{
    StringFile file;
    for (const std::string_view line : SplitContentLines(content)) {
        // Only the first "=" divides the line; later ones belong to the text.
        const std::size_t equals = line.find('=');
        const auto id = equals == line.npos ? std::nullopt : ParseInteger(Trim(line.substr(0, equals)));
        if (id && std::in_range<ResourceId>(*id))
            file.entries.push_back(
                {static_cast<ResourceId>(*id), FromUtf8(Unescape(line.substr(equals + 1)))});
        else
            file.bad_lines.emplace_back(line);
    }
    return file;
}

} // namespace orvane::platform
