#pragma once

#include "platform/base/flags.h"

#include <string>
#include <string_view>

namespace orvane::sharing {

enum class HtmlFlag : unsigned {
    Tags = 1,     ///< Drops tags; a link keeps its address in brackets, line breaks and paragraphs end lines.
    Entities = 2, ///< Decodes "&name;" and "&#number;".
    FoldLines = 4, ///< Turns line ends into single spaces, and keeps br and /p from ending lines.
};
using HtmlFlags = platform::Flags<HtmlFlag>;

constexpr HtmlFlags kHtmlTagsAndEntities{HtmlFlag::Tags, HtmlFlag::Entities};
constexpr HtmlFlags kHtmlAll{HtmlFlag::Tags, HtmlFlag::Entities, HtmlFlag::FoldLines};

/// The plain text of a fragment of a page; never longer than the fragment.
std::u16string HtmlToText(std::u16string_view source, HtmlFlags flags);

/// The character of a named entity, matched exactly; 0 for a name that the table lacks.
char16_t LookupHtmlEntity(std::u16string_view name);

} // namespace orvane::sharing
