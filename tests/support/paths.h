#pragma once

#include <filesystem>

namespace orvane::test {

/// The repository's root.
std::filesystem::path SourceDir();

/// The folder of the program under test, with its modules, skins and resources.
std::filesystem::path BinDir();

} // namespace orvane::test
