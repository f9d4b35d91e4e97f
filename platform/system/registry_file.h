#pragma once

#include "platform/system/registry.h"
#include "platform/text/case.h"

#include <map>

// The registry as a whole and its text file. The rest of the program uses registry.h.
namespace orvane::platform {

using RegValues = std::map<std::u16string, RegValue, LessNoCase>;

/// Keys by their full names, such as "HKLM\Software". The keys above each one are there too.
using RegTree = std::map<std::u16string, RegValues, LessNoCase>;

std::u16string GetFullKeyName(RegRoot root, std::u16string_view path);

/// Adds the key and those above it where they are missing.
RegValues& AddKey(RegTree& tree, std::u16string_view full_name);

/// Whether the key describes this run of the device only, and is never stored.
bool IsVolatileKey(std::u16string_view full_name);

/// Adds the file's keys and values to the tree. False when some line made no sense; the others are taken.
bool ParseRegistry(std::string_view text, RegTree& tree);

/// The file that makes `tree` out of `defaults`.
std::string FormatRegistry(const RegTree& tree, const RegTree& defaults);

} // namespace orvane::platform
