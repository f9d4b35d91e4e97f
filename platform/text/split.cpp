/*
 * Cuts a text into its meaningful lines as views, which point into the caller's buffer and hold
 * only as long as it does.
 */
#include "platform/text/split.h"

#include "platform/text/case.h"

namespace orvane::platform {

std::vector<std::string_view> SplitContentLines(std::string_view utf8)
{
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (utf8.starts_with(kByteOrderMark))
        utf8.remove_prefix(kByteOrderMark.size());

    std::vector<std::string_view> lines;
    for (std::string_view line : Split(utf8, '\n')) {
        // "a\r\n" arrives here as "a\r", since the cut is at '\n'.
        if (line.ends_with('\r'))
            line.remove_suffix(1);
        if (!Trim(line).empty() && !Trim(line).starts_with('#'))
            lines.push_back(line);
    }
    return lines;
}

} // namespace orvane::platform
