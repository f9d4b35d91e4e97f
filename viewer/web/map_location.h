#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace orvane::imaging {
class IImageMetadata;
}

namespace orvane::catalog {
class CItem;
}

namespace orvane::viewer {

/// "latitude,longitude" in degrees, south and west negative. Nothing unless the tags hold both.
std::optional<std::u16string> FormatGpsPosition(const imaging::IImageMetadata& tags);

/// In a map program, or else on the locate page. False when there is neither, or it does not start.
bool OpenMapLocation(std::u16string_view position);

/// An address without a scheme is taken as http.
bool OpenUrlInBrowser(std::u16string_view address);

/// Shows where the picture was taken, or tells the user why it cannot.
bool LocateOnMap(catalog::CItem& picture);
bool LocateOnMap(const imaging::IImageMetadata& tags);

} // namespace orvane::viewer
