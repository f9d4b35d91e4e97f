/*
 * Finds unused file names and writes the copy of a picture that is to be sent. The copy is
 * rendered first, so a failed or cancelled render leaves no folder or file behind; only then is
 * the folder made, a free path chosen and the file saved.
 */
#include "viewer/export/copies.h"

#include "catalog/items/item.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/text/format.h"
#include "viewer/export/picture_export.h"

#include <algorithm>

namespace orvane::viewer {

using namespace imaging;

namespace {

/// A favourite's name is its whole path, and an album can give its pictures any name at all.
std::u16string_view GetStem(std::u16string_view name)
{
    // Without a separator `npos + 1` is 0 and nothing is removed. Only the last extension goes:
    // "x\a.b.png" gives "a.b".
    name.remove_prefix(name.find_last_of(u"\\/") + 1);
    return name.substr(0, name.rfind(u'.'));
}

} // namespace

std::u16string MakeFreePath(std::u16string_view folder, std::u16string_view name)
{
    // A name without a dot gets `npos` here, which is cut to its length, so the extension is empty
    // and "a" is followed by "a (2)".
    const std::size_t dot = std::min(name.rfind(u'.'), name.size());
    const std::u16string_view stem = name.substr(0, dot);
    const std::u16string_view extension = name.substr(dot);
    std::u16string path = foundation::JoinPath(folder, name);
    for (int number = 2; foundation::PathExists(path); ++number)
        path = foundation::JoinPath(folder, platform::Format(u"%s (%d)%s", stem, number, extension));
    return path;
}

std::u16string MakeCopyPath(std::u16string_view folder, std::u16string_view picture_name)
{
    return MakeFreePath(folder, platform::Format(u"%s.jpg", GetStem(picture_name)));
}

Result<std::u16string, ImageResult> MakeSendCopy(catalog::CItem& item, const ResizeOptions& resize,
                                                 shell::CProgress* progress)
{
    CPictureExport picture(nullptr, progress);
    if (const ImageResult result = picture.Render(item, resize); result != IMG_OK)
        return result;

    const std::u16string folder = platform::GetTempPath() + u"Send";
    if (!foundation::IsDirectory(folder) && platform::CreateDirectory(folder) != ErrorCode::Success)
        return IMGERR_STREAM;
    // An earlier copy of that name may be another picture's, and still be waiting in an unsent message.
    std::u16string path = MakeCopyPath(folder, item.GetName());
    // Looking for a free path and saving are separate steps, so a file that turns up in between
    // makes this fail and is not replaced.
    if (const ImageResult result = picture.SaveSafely(path, platform::IfExists::Fail); result != IMG_OK)
        return result;
    return path;
}

} // namespace orvane::viewer
