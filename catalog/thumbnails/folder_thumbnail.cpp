/*
 * Gets a folder's thumbnail from its stored file or, when that will not do, from a walk of the
 * folder. LoadFolderThumbnail runs one CThumbnailJob: Load reads the file and judges it, Walk
 * collects counts and the newest pictures, and Compose stacks those. The stack goes to the
 * caller's picture and the summary to the shared FolderInfo. A stale mark is taken at the start
 * and put back when the run fails.
 */
#include "catalog/thumbnails/folder_thumbnail.h"

#include "catalog/items/folder_item.h"
#include "catalog/items/item_factory.h"
#include "catalog/items/item_list.h"
#include "catalog/thumbnails/entry_stack.h"
#include "catalog/thumbnails/image_collector.h"
#include "catalog/thumbnails/stacked_thumbnail.h"
#include "catalog/thumbnails/thumbnail_file.h"
#include "platform/files/file_system.h"

namespace orvane::catalog {

using imaging::CImageBuffer;
using imaging::ImageLoadOptions;
using imaging::ImageResult;
using enum ImageResult;

namespace {

/// After so long, the folder's row may have been drawn with counts that were not final.
constexpr platform::Milliseconds kSlowLoad = 400;

bool HaveSameTimes(const std::vector<KeptPicture>& a, const std::vector<KeptPicture>& b)
{
    // Lists of different length are unequal, and two empty ones are equal. The name hashes are not
    // compared.
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const KeptPicture& x, const KeptPicture& y) { return x.time == y.time; });
}

/// One run of `LoadFolderThumbnail`.
class CThumbnailJob {
public:
    // Members are initialised in the order of their declaration, so info_ must stay declared
    // before stale_. Taking the mark before the file is read lets a change made during the run
    // mark the folder anew.
    CThumbnailJob(const CFolderItem& folder, CatalogContext& context, CImageBuffer& picture,
                  const ImageLoadOptions& options)
        : folder_(folder), info_(*folder.GetFolderInfo()), context_(context), picture_(picture),
          options_(options), path_(folder.GetThumbnailPath()), stale_(info_.TakeStale())
    {
    }

    ImageResult Run()
    {
        const platform::Milliseconds start = platform::GetTickCount();
        const ImageResult result = Load();
        // Whichever reason the mark had, it comes back as changed, which is enough to make IsStale
        // true again.
        if (result != IMG_OK && stale_)
            info_.MarkChanged();
        if (result == IMG_OK && platform::GetTickCount() - start > kSlowLoad && !info_.GetCounts().IsEmpty())
            ReportCounts();
        return result;
    }

private:
    ImageResult Load()
    {
        const auto file = ReadFolderThumbnail(path_, picture_);
        if (file.error() == IMGERR_ABORTED)
            return IMGERR_ABORTED;
        // A stack made before the screen changed size would be cut off in its row, so it is made again.
        const bool usable = file && (!picture_.HasBitmap() || picture_.GetSize() == GetStackSize());
        // A stale folder is walked even when its file is usable; the stored summary may then spare
        // the composing.
        if (stale_)
            return Walk(usable ? &file->summary : nullptr);
        if (usable) {
            info_.SetSummary(file->summary);
            // An expired file is still shown this time, and the mark is left for a later run to
            // take.
            info_.SetExpired(file->expired);
            return IMG_OK;
        }
        // A known folder without kept pictures has nothing to stack, so it is not walked again
        // until it is stale.
        const bool has_nothing_to_show = info_.IsKnown() && info_.GetSummary().kept.empty();
        return has_nothing_to_show ? IMG_OK : Walk(nullptr);
    }

    /// `stored` is what the picture at hand shows, when there is one.
    ImageResult Walk(const FolderSummary* stored)
    {
        CImageCollector collector(context_.settings, folder_.GetSource());
        // A stale folder gets no callback, so partial counts do not replace the ones it already
        // has.
        if (!stale_)
            collector.SetCallback([&](WalkPhase phase) { return OnWalk(phase, collector.GetCounts()); });
        collector.Walk();
        if (collector.IsStopped())
            return IMGERR_ABORTED;

        const FolderSummary summary = collector.GetSummary();
        // With equal times, picture_ already holds the stack read from the file and Compose is
        // skipped.
        const bool shows_the_same = stored && HaveSameTimes(stored->kept, summary.kept);
        if (const ImageResult result = shows_the_same ? IMG_OK : Compose(collector.GetNewest());
            result != IMG_OK)
            return result;
        // Comes after Compose, so a run that fails there does not make the place known.
        info_.SetSummary(summary);

        // Writing also gives an unchanged file another hour.
        if (stale_ && summary.counts.IsEmpty())
            static_cast<void>(platform::DeleteFile(path_));
        else
            WriteFolderThumbnail(path_, summary, picture_);
        return IMG_OK;
    }

    ImageResult Compose(const std::vector<FoundPicture>& newest)
    {
        // It may still hold the outdated stack from the file.
        picture_.Free();
        CItemList pictures(context_);
        for (const FoundPicture& found : newest) {
            if (CItem* item = CreateItem(pictures, found.path, found.data, nullptr))
                pictures.Add(*item);
        }
        // Having no pictures is a success with an empty picture_, so a folder with nothing but
        // subfolders still gets its summary stored.
        return newest.empty() ? IMG_OK : StackEntries(pictures, picture_, options_);
    }

    bool OnWalk(WalkPhase phase, FolderCounts counts)
    {
        if (phase == WalkPhase::Running) {
            info_.SetCounts(counts);
            ReportCounts();
        }
        return false;
    }

    void ReportCounts() const
    {
        if (context_.on_folder_thumb_ready)
            context_.on_folder_thumb_ready(folder_.GetId());
    }

    const CFolderItem& folder_;
    FolderInfo& info_;
    CatalogContext& context_;
    CImageBuffer& picture_;
    const ImageLoadOptions& options_;
    std::u16string path_;
    bool stale_;
};

} // namespace

ImageResult LoadFolderThumbnail(const CFolderItem& folder, CatalogContext& context, CImageBuffer& picture,
                                const ImageLoadOptions& options)
{
    // The job dereferences the info as it is built, so a folder without one is answered here, with
    // the picture untouched.
    return folder.GetFolderInfo() ? CThumbnailJob(folder, context, picture, options).Run() : IMG_OK;
}

} // namespace orvane::catalog
