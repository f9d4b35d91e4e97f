#pragma once

#include "imaging/image_result.h"
#include "platform/base/result.h"
#include "viewer/export/resize_options.h"

#include <string>

namespace orvane::catalog {
class CItem;
}
namespace orvane::shell {
class CProgress;
}

namespace orvane::viewer {

/// A path in the folder that nothing has yet, for a file of that name: the name itself, or else "a (2).png"
/// and so on.
std::u16string MakeFreePath(std::u16string_view folder, std::u16string_view name);

/// A path in the folder that nothing has yet, for a JPEG copy of a picture: "a.jpg" for "a.png", or else
/// "a (2).jpg" and so on.
std::u16string MakeCopyPath(std::u16string_view folder, std::u16string_view picture_name);

/// Exports the picture, without its tags, to a new file in the "Send" folder under the temporary one, and
/// answers its path. The file is the caller's to delete. `IMGERR_ABORTED` when the user cancels.
Result<std::u16string, imaging::ImageResult> MakeSendCopy(catalog::CItem& item, const ResizeOptions& resize,
                                                          shell::CProgress* progress = nullptr);

} // namespace orvane::viewer
