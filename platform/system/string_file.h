#pragma once

#include "platform/system/resources.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvane::platform {

struct StringEntry {
    ResourceId id = 0;
    std::u16string text;
};

struct StringFile {
    std::vector<StringEntry> entries;
    std::vector<std::string> bad_lines;
};

/// Reads lines of the form "4367=Text", as `ResourceModule` describes them.
StringFile ParseStringFile(std::string_view content);

} // namespace orvane::platform
