#pragma once

#include "imaging/image_result.h"
#include "platform/base/result.h"
#include "viewer/export/resize_options.h"

#include <string>

namespace orvane::catalog {
class CItem;
}

namespace orvane::viewer {

class IExportHost;

/// Exports the picture as it is seen, at the size asked for, to a new JPEG file in the picture's own folder,
/// and answers its path. No file is ever replaced. `IMGERR_ABORTED` when the user cancels.
Result<std::u16string, imaging::ImageResult> SaveResizedCopy(IExportHost& host, catalog::CItem& item,
                                                             const ResizeOptions& resize);

} // namespace orvane::viewer
