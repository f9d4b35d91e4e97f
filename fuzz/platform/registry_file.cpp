#include "platform/system/registry_file.h"

#include "platform/text/convert.h"

#include <cstdlib>

using namespace orvane::platform;

/// Whatever can be read from a file must be written so that it reads back the same.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    RegTree tree;
    ParseRegistry(AsText({data, size}), tree);
    const std::string text = FormatRegistry(tree, {});
    RegTree reread;
    if (!ParseRegistry(text, reread))
        std::abort();
    for (const auto& [name, values] : tree) {
        if (!IsVolatileKey(name) && reread[name] != values)
            std::abort();
    }
    return 0;
}
