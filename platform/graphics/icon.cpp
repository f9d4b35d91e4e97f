/*
 * Turns an icon resource into packed 32-bit pixels: the text header gives the size, and the
 * samples after it must fill that size exactly, or there is no icon.
 */
#include "platform/graphics/icon.h"

#include "platform/system/resources.h"
#include "platform/text/convert.h"

#include <cstdio>
#include <string>

namespace orvane::platform {

/// Icons are stored as PAM files of four channels, which take no decoder to read.
std::optional<Icon> LoadIcon(int id)
{
    constexpr std::string_view kHeaderEnd = "ENDHDR\n";
    constexpr std::size_t kChannels = 4;
    const auto bytes = ResourceModule().LoadResource("icon", id);
    const std::size_t header_size = bytes ? AsText(*bytes).find(kHeaderEnd) : std::string_view::npos;
    if (header_size == std::string_view::npos)
        return {};

    Icon icon;
    const std::string header(AsText(*bytes).substr(0, header_size));
    const auto samples = std::span(*bytes).subspan(header_size + kHeaderEnd.size());
    // A space in the format matches line breaks too. Four digits keep each side to 9999 at most.
    if (std::sscanf(header.c_str(), "P7 WIDTH %4d HEIGHT %4d", &icon.size.width, &icon.size.height) != 2 ||
        icon.size.IsEmpty() || samples.size() != kChannels * icon.size.width * icon.size.height)
        return {};
    // The file has red, green, blue, opacity: bytes 10 20 30 FF (hex) become 0xFF102030.
    for (std::size_t i = 0; i < samples.size(); i += kChannels)
        icon.pixels.push_back(std::uint32_t{samples[i + 3]} << 24 | samples[i] << 16 | samples[i + 1] << 8 |
                              samples[i + 2]);
    return icon;
}

} // namespace orvane::platform
