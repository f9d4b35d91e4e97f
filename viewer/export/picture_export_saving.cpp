// How an export becomes a file.

#include "catalog/items/item.h"
#include "foundation/device/message_pump.h"
#include "foundation/files/path.h"
#include "foundation/io/file_stream.h"
#include "foundation/settings/language.h"
#include "imaging/formats/format_registry.h"
#include "shell/dialogs/progress.h"
#include "viewer/export/picture_export.h"
#include "viewer/export/string_ids.h"

namespace orvane::viewer {

using namespace imaging;

namespace {

constexpr std::string_view kSoftware = "Talvo Orvane";
constexpr int kSmallestWithThumbnail = 800;
constexpr int kThumbnailSide = 160;

// Goes by the format's default extension, so another extension registered to the same format
// counts too; a name without a format gives false.
bool IsJpegName(std::u16string_view name)
{
    const ImageFormatEntry* format = GetImageFormatEntry(name);
    return format && format->default_extension == u"jpg";
}

} // namespace

MetadataPtr CPictureExport::OpenSourceMetadata(std::u16string_view target_name) const
{
    // Tags are carried over only from JPEG to JPEG. A null result is no error: SaveJpeg then saves
    // without metadata.
    if (!options_.save_flags.Has(catalog::SaveFlag::KeepMetadata) || !item_ ||
        !IsJpegName(item_->GetName()) || !IsJpegName(target_name))
        return nullptr;
    // Through the stream, so that a picture inside an album keeps its tags as well.
    const foundation::StreamPtr source = item_->OpenStream();
    return source ? CImageBuffer::OpenMetadata(*source, item_->GetName()) : nullptr;
}

void CPictureExport::UpdateMetadata(IImageMetadata& metadata) const
{
    metadata.SetTag(ExifTag::Software, kSoftware);
    const int longer_side = std::max(GetWidth(), GetHeight());
    if (longer_side < kSmallestWithThumbnail)
        return;
    CImageBuffer thumbnail;
    // For 1600 by 1200 the zoom is 160 / 1600 = 0.1, which gives 160 by 120. Without the cast the
    // division would be of integers and give 0.
    const TransformOptions shrink{.zoom = static_cast<double>(kThumbnailSide) / longer_side,
                                  .flags = {ImageLoadFlag::HighQuality, ImageLoadFlag::Keep24Bits}};
    // A thumbnail that cannot be made does not stop the save.
    if (Transform(thumbnail, shrink) == IMG_OK)
        metadata.SetThumbnail(thumbnail.GetDesc());
}

ImageResult CPictureExport::SaveJpeg(std::u16string_view target_name, foundation::CStream& stream)
{
    if (!HasBitmap())
        return IMGERR_NOTHING_TO_SAVE;
    // Comes before UpdateMetadata, which measures and shrinks this picture, so that the thumbnail
    // is made from what is about to be saved.
    if (const ImageResult result = ApplyViewState(); result != IMG_OK)
        return result;
    if (progress_) {
        progress_->SetText(shell::PROGRESS_TEXT_LABEL1, foundation::LoadResString(IDS_RESIZE));
        progress_->SetText(shell::PROGRESS_TEXT_SOURCE, foundation::GetFileNamePart(target_name));
    }

    MetadataPtr metadata = OpenSourceMetadata(target_name);
    if (metadata)
        UpdateMetadata(*metadata);
    ImageInfo info{.metadata = &metadata};
    // The options point to `info`, and that to `metadata`, so all three locals must live until
    // Save returns.
    ImageLoadOptions options{.progress = [this](int done, int total) { return OnProgress(done, total); },
                             .info = &info};
    // Clamped while still unsigned, so that a huge value becomes 100 instead of turning negative
    // in the cast; 0 becomes 1.
    const int quality = static_cast<int>(std::clamp<std::uint32_t>(options_.jpeg_quality, 1, 100));
    const ImageResult result = Save(stream, target_name, &options, quality);
    return result == IMGERR_NO_MEMORY ? IMGERR_SAVE_FAILED : result;
}

ImageResult CPictureExport::SaveSafely(std::u16string_view target, platform::IfExists if_exists)
{
    if (!HasBitmap())
        return IMGERR_NOTHING_TO_SAVE;
    // Tested before the pending file exists, so that a name that cannot be saved to fails without
    // creating one.
    if (!FindImageFormat(target, NeedSave::Yes))
        return IMGERR_CANNOT_SAVE;
    auto file = platform::PendingFile::Create(target);
    if (!file)
        return IMGERR_STREAM;

    foundation::CFileStream stream(file->GetFile());
    ImageResult result = SaveJpeg(target, stream);
    // Commit is reached only after a complete save; if it fails, the caller sees a stream error.
    if (result == IMG_OK && file->Commit(if_exists) != ErrorCode::Success)
        result = IMGERR_STREAM;
    foundation::PumpPendingMessages();
    return result;
}

} // namespace orvane::viewer
