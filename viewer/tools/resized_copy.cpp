#include "viewer/tools/resized_copy.h"

#include "catalog/items/item.h"
#include "foundation/files/path.h"
#include "viewer/export/copies.h"
#include "viewer/export/picture_export.h"

namespace orvane::viewer {

using namespace imaging;

Result<std::u16string, ImageResult> SaveResizedCopy(IExportHost& host, catalog::CItem& item,
                                                    const ResizeOptions& resize)
{
    const std::u16string path = item.GetPath();
    // A picture in an album has no folder of its own; its copy goes beside the album, which is never written.
    const std::u16string holder = item.IsEmbedded() ? item.GetOwner()->GetPath() : path;
    std::u16string_view folder(holder);
    folder.remove_suffix(foundation::GetFileNamePart(holder).size());
    if (folder.ends_with(u'\\'))
        folder.remove_suffix(1);

    CPictureExport picture(&host);
    picture.OpenProgress(foundation::GetFileNamePart(path));
    if (const ImageResult result = picture.Render(item, resize); result != IMG_OK)
        return result;
    std::u16string target = MakeCopyPath(folder, item.GetName());
    // Should another program take the name meanwhile, the copy fails rather than replace its file.
    if (const ImageResult result = picture.SaveSafely(target, platform::IfExists::Fail); result != IMG_OK)
        return result;
    return target;
}

} // namespace orvane::viewer
