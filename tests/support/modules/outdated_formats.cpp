// A format module built for an earlier version of the interface.

#include "imaging/formats/plugin_api.h"

#include <cstdlib>

using namespace orvane::imaging;

extern "C" [[gnu::visibility("default")]] const ImagePluginDesc* PixfoldQuery()
{
    static constexpr ImagePluginDesc kDesc{
        .version = ImagePluginDesc::kVersion - 1,
        .create_loader = [](std::u16string_view) -> ImageLoaderPtr { std::abort(); },
    };
    return &kDesc;
}
