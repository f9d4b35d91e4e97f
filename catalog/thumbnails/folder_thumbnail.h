#pragma once

#include "imaging/image_buffer.h"

namespace orvane::catalog {

class CFolderItem;
struct CatalogContext;

/// Gives a folder its stack and its counts: from its thumbnail file, or by walking it when that file is
/// missing, damaged or stale. A folder that cannot be written gets them all the same.
imaging::ImageResult LoadFolderThumbnail(const CFolderItem& folder, CatalogContext& context,
                                         imaging::CImageBuffer& picture,
                                         const imaging::ImageLoadOptions& options);

} // namespace orvane::catalog
