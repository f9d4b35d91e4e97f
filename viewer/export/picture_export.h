#pragma once

#include "catalog/settings/save_options.h"
#include "imaging/image_buffer.h"
#include "platform/files/pending_file.h"
#include "viewer/export/clip_result.h"
#include "viewer/export/export_host.h"
#include "viewer/export/resize_options.h"

#include <memory>
#include <vector>

namespace orvane::catalog {
class CItem;
}
namespace orvane::shell {
class CProgress;
}

namespace orvane::viewer {

/// Makes a new file of a picture as the user sees it: sized, turned, adjusted and with its notes drawn in.
/// `Render` it, then `SaveSafely`. An object serves one export, on the UI thread, and the item must outlive
/// it. The picture's own file is only read.
class CPictureExport : public imaging::CImageBuffer {
public:
    /// Without a host the default save options hold, which keep no tags. The progress stays the caller's.
    explicit CPictureExport(IExportHost* host = nullptr, shell::CProgress* progress = nullptr);
    ~CPictureExport() override;

    /// Shows a progress dialog for the life of the export, unless it was given one.
    void OpenProgress(std::u16string_view name);
    void SetJpegQuality(int quality) { options_.jpeg_quality = quality; }

    /// Gets the pixels, from the item's decoded picture where that is good enough and else from its file.
    /// `IMGERR_ABORTED` when the user cancels, here and in saving.
    imaging::ImageResult Render(catalog::CItem& item, const ResizeOptions& resize = {});

    /// The same for the clipped part, at the target's size and with the clip's rotation in place of the
    /// item's.
    imaging::ImageResult RenderForSize(catalog::CItem& item, const ClipResult& clip);

    /// Does to the rendered picture whatever is still to be done. Saving calls it.
    imaging::ImageResult ApplyViewState();

    /// Encodes into the stream, in the format of the name's extension.
    imaging::ImageResult SaveJpeg(std::u16string_view target_name, foundation::CStream& stream);

    /// The target appears whole or not at all: after a failure a file of that name is as it was.
    imaging::ImageResult SaveSafely(std::u16string_view target,
                                    platform::IfExists if_exists = platform::IfExists::Replace);

private:
    static constexpr int kFullColorBits = 24;

    enum class Done : std::uint32_t { Notes = 0x2, Fade = 0x8, Crop = 0x20, Transform = 0x40 };

    bool TakeViewState(catalog::CItem& item);
    void ComputeScale(const ResizeOptions& resize);
    Size GetWantedSize() const;
    Rect GetPendingCrop() const;

    imaging::ImageResult GetPixels();
    bool TakeDecodedPicture();
    imaging::ImageResult DecodeSource();
    bool AcceptSmallerPicture();

    imaging::ImageResult ApplyTransform();
    bool WidenTo24Bits();
    bool EnlargeTo(Size size);
    void DrawNotes();

    imaging::MetadataPtr OpenSourceMetadata(std::u16string_view target_name) const;
    void UpdateMetadata(imaging::IImageMetadata& metadata) const;
    bool OnProgress(int done, int total);

    IExportHost* host_;
    catalog::SaveOptions options_;
    shell::CProgress* progress_;
    std::unique_ptr<shell::CProgress> own_progress_;
    std::optional<std::uint32_t> last_progress_tick_;

    catalog::CItem* item_ = nullptr;
    Flags<Done> done_;
    Size source_size_;
    /// The crop and the zoom always refer to the picture at its full size, however much of them is done.
    Rect crop_;
    double zoom_ = 1.0;
    /// Before the turn. Where it is empty it follows from the crop and the zoom.
    Size exact_size_;
    int rotation_ = 0;
    imaging::ColorAdjust adjust_;
    int transparency_ = ClipResult::kNoTransparency;
    std::vector<std::uint8_t> notes_;
};

} // namespace orvane::viewer
