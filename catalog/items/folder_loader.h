#pragma once

#include "catalog/sources/browse_source.h"
#include "imaging/image_result.h"

#include <functional>

namespace orvane::catalog {

class CItemList;

/// Asked before every file and folder that a scan meets. False ends the scan; what was found stays listed.
using ScanCallback = std::function<bool()>;

/// Adds what the source's folders hold to the list, unsorted, with the records of their caches.
void LoadFolders(const BrowseSource& source, CItemList& list, const ScanCallback& callback = {});

/// The same for the source of a mode; `IMGERR_NO_IMAGE` for a mode that has none.
imaging::ImageResult ScanSource(CItemList& list, BrowseMode mode, std::u16string_view path,
                                const ScanCallback& callback = {});

} // namespace orvane::catalog
