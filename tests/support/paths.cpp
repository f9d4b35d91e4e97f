/*
 * Turns two macros into the folder paths that tests use.
 */
#include "tests/support/paths.h"

namespace orvane::test {

std::filesystem::path SourceDir()
{
    return ORVANE_SOURCE_DIR;
}

std::filesystem::path BinDir()
{
    return ORVANE_BIN_DIR;
}

} // namespace orvane::test
