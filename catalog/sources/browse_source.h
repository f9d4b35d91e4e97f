#pragma once

#include "catalog/sources/browse_mode.h"
#include "foundation/containers/string_list.h"

#include <optional>
#include <string>

namespace orvane::catalog {

struct BrowserSettings;

/// The folders that a list is made of.
struct BrowseSource {
    foundation::CStringList folders; ///< Full paths, which need not exist.
    bool subfolder_entries = false;  ///< Subfolders are listed too.
    int depth = 0;                   ///< How many levels below the folders are scanned.
    std::u16string extension;        ///< Without the dot; empty takes every picture and album.
};

/// Nothing for Home and for an album, which are not scanned. Only the modes of one folder use the path.
std::optional<BrowseSource> BuildBrowseSource(const BrowserSettings& settings, BrowseMode mode,
                                              std::u16string_view path = {});

} // namespace orvane::catalog
