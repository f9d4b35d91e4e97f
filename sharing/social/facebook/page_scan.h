#pragma once

#include "platform/net/url.h"
#include "platform/text/convert.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Readers of the network's mobile pages, which are found by fixed markers, not parsed.

namespace orvane::sharing {

inline bool Holds(std::u16string_view page, std::u16string_view marker)
{
    return page.find(marker) != page.npos;
}

/// The text after `marker` (searched from `from`) up to `end`; none when either is missing.
std::optional<std::u16string_view> TextAfter(std::u16string_view page, std::u16string_view marker,
                                             std::u16string_view end, std::size_t from = 0);

/// The text between the two double quotes that come next after `marker`, cut to 259 characters.
std::optional<std::u16string> QuotedAfter(std::u16string_view page, std::u16string_view marker);

/// The text of the first element of that tag; empty when there is none.
std::u16string ElementText(std::u16string_view text, std::u16string_view tag);

/// The parts of `text` from each `open` to the `close` after it, in order.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view open,
                                       std::u16string_view close);

/// The table after the "results" marker; `results` receives where the marker is.
std::optional<std::u16string_view> FindResults(std::u16string_view page, std::size_t* results = nullptr);

/// A value as a form body or an address carries it.
inline std::string Encode(std::u16string_view value)
{
    return platform::PercentEncode(platform::ToUtf8(value));
}
inline std::u16string EncodeForPath(std::u16string_view value)
{
    return platform::FromUtf8(Encode(value));
}

} // namespace orvane::sharing
