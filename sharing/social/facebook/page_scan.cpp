#include "sharing/social/facebook/page_scan.h"

#include "sharing/social/social_client.h"

namespace orvane::sharing {
namespace {

constexpr std::size_t kMostValueLength = 259;

} // namespace

std::optional<std::u16string_view> TextAfter(std::u16string_view page, std::u16string_view marker,
                                             std::u16string_view end, std::size_t from)
{
    const std::size_t at = page.find(marker, from);
    if (at == page.npos)
        return std::nullopt;
    const std::size_t start = at + marker.size();
    const std::size_t stop = page.find(end, start);
    if (stop == page.npos)
        return std::nullopt;
    return page.substr(start, stop - start);
}

std::optional<std::u16string> QuotedAfter(std::u16string_view page, std::u16string_view marker)
{
    const std::size_t at = page.find(marker);
    if (at == page.npos)
        return std::nullopt;
    auto value = TextAfter(page, u"\"", u"\"", at + marker.size());
    if (!value)
        return std::nullopt;
    return std::u16string(value->substr(0, kMostValueLength));
}

std::u16string ElementText(std::u16string_view text, std::u16string_view tag)
{
    return CSocialClient::FindTagValue(text, tag).value_or(u"");
}

std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view open,
                                       std::u16string_view close)
{
    std::vector<std::u16string_view> parts;
    for (std::size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        if (end == text.npos)
            break;
        parts.push_back(text.substr(at, end - at + close.size()));
        at = end;
    }
    return parts;
}

std::optional<std::u16string_view> FindResults(std::u16string_view page, std::size_t* results)
{
    const std::size_t at = page.find(u"\"results\"");
    if (at == page.npos)
        return std::nullopt;
    if (results)
        *results = at;
    const std::size_t open = page.find(u"<table", at);
    const std::size_t close = open == page.npos ? page.npos : page.find(u"</table>", open);
    if (close == page.npos)
        return std::nullopt;
    return page.substr(open, close - open);
}

} // namespace orvane::sharing
