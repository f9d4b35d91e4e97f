#pragma once

#include "catalog/items/item_id.h"
#include "catalog/settings/browser_settings.h"
#include "catalog/thumbnails/folder_info.h"

#include <functional>

namespace orvane::catalog {

class CEarlyPicture;

/// What the items of every list share. Its owner keeps it, and the settings, for longer than any list.
struct CatalogContext {
    explicit CatalogContext(const BrowserSettings& browser_settings) : settings(browser_settings) {}

    const BrowserSettings& settings;
    CFolderInfoTable folder_infos;

    /// Told that a folder's counts have moved on while its thumbnail is being made. It is called on the
    /// thread that makes the thumbnail, so it should only post a command. May be empty.
    std::function<void(ItemId folder)> on_folder_thumb_ready;

    /// A picture that was decoded before its item existed; null when there is none. Set before the lists are
    /// used, and it outlives them.
    CEarlyPicture* early_picture = nullptr;
};

} // namespace orvane::catalog
