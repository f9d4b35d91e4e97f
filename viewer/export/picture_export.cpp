// What an export is to look like, and where its pixels come from.

#include "viewer/export/picture_export.h"

#include "catalog/items/item.h"
#include "catalog/settings/viewer_settings.h"
#include "foundation/settings/language.h"
#include "platform/system/clock.h"
#include "shell/dialogs/progress.h"
#include "skin/dialogs/message_box.h"
#include "skin/view/view_geometry.h"
#include "viewer/export/string_ids.h"

namespace orvane::viewer {

using namespace imaging;

namespace {

constexpr std::size_t kRoomForDecode = std::size_t{10} << 20;
constexpr std::uint32_t kProgressIntervalMs = 200;

// The part is held between one pixel and the whole, which must itself be at least 1 by 1 for the
// clamp to be valid. A part of 100 by 80 in 400 by 300 starts at (150, 110).
Rect CenterIn(Size whole, Size part)
{
    part = {std::clamp(part.width, 1, whole.width), std::clamp(part.height, 1, whole.height)};
    return Rect::At({(whole.width - part.width) / 2, (whole.height - part.height) / 2}, part);
}

/// By more than rounding can account for.
bool FallsShort(Size size, Size wanted)
{
    // For a wanted 100 pixels, 99 still passes and 98 falls short.
    return size.width + 1 < wanted.width || size.height + 1 < wanted.height;
}

} // namespace

CPictureExport::CPictureExport(IExportHost* host, shell::CProgress* progress)
    : host_(host), options_(host ? host->GetSaveOptions() : catalog::InitSaveOptions()), progress_(progress)
{
}

CPictureExport::~CPictureExport() = default;

void CPictureExport::OpenProgress(std::u16string_view name)
{
    // Lets the next report through at once, whatever the time since the last one.
    last_progress_tick_.reset();
    if (progress_)
        return;
    // `own_progress_` holds the dialog for the life of the export, while the other methods use
    // `progress_` and need not know whose it is. If none can be made, the export goes on without
    // one.
    own_progress_ = shell::CreateProgress(0, shell::ProgressBars::One);
    progress_ = own_progress_.get();
    if (!progress_)
        return;
    progress_->SetText(shell::PROGRESS_TEXT_TITLE, foundation::LoadResString(IDS_APP_TITLE));
    progress_->SetText(shell::PROGRESS_TEXT_LABEL1, foundation::LoadResString(IDS_RESIZING));
    progress_->SetText(shell::PROGRESS_TEXT_SOURCE, name);
}

// False tells the decoder to stop. Calls within 200 ms of the last report answer true without
// pumping, so a cancel is noticed at the next report that gets through.
bool CPictureExport::OnProgress(int done, int total)
{
    // The unsigned difference stays right when the tick count wraps around to 0.
    const std::uint32_t now = platform::GetTickCount();
    if (!progress_ || (last_progress_tick_ && now - *last_progress_tick_ < kProgressIntervalMs))
        return true;
    last_progress_tick_ = now;
    progress_->SetValue(progress_->HasTwoBars() ? shell::PROGRESS_RANGE_BAR2 : shell::PROGRESS_RANGE_BAR1,
                        done, total);
    return !progress_->Pump();
}

ImageResult CPictureExport::Render(catalog::CItem& item, const ResizeOptions& resize)
{
    if (!TakeViewState(item))
        return IMGERR_OPEN;
    ComputeScale(resize);
    return GetPixels();
}

ImageResult CPictureExport::RenderForSize(catalog::CItem& item, const ClipResult& clip)
{
    if (!TakeViewState(item))
        return IMGERR_OPEN;
    if (clip.picture.IsEmpty() || clip.target.IsEmpty())
        return IMGERR_NO_IMAGE;
    // The clip was chosen on the picture as shown, so it is scaled to full size: shown 1000 wide
    // with a source of 4000, a clip from 100 to 300 becomes 400 to 1200. The width alone sets the
    // factor.
    const double to_source = static_cast<double>(source_size_.width) / clip.picture.width;
    crop_ = skin::ScaleRect(clip.clip, to_source).Intersection(Rect::OfSize(source_size_));
    if (crop_.IsEmpty())
        return IMGERR_NO_IMAGE;

    rotation_ = CheckRotation(clip.rotation);
    transparency_ = clip.transparency;
    // The target is meant after the turn and `exact_size_` before it, so 600 by 400 at 90 degrees
    // is stored as 400 by 600.
    exact_size_ = rotation_ % 180 == 0 ? clip.target : clip.target.Transposed();
    zoom_ = static_cast<double>(exact_size_.width) / crop_.Width();
    return GetPixels();
}

// Sets what the later steps read, with the whole picture as the crop, so it must run before any
// scale or clip is worked out. It fails when the item's dimensions are not known.
bool CPictureExport::TakeViewState(catalog::CItem& item)
{
    const std::optional<Size> size = item.GetDimensions();
    if (!size)
        return false;
    item_ = &item;
    source_size_ = *size;
    crop_ = Rect::OfSize(*size);
    adjust_ = item.GetColorAdjust();
    notes_ = item.GetNotes();
    rotation_ = CheckRotation(item.GetViewState().rotation);
    return true;
}

void CPictureExport::ComputeScale(const ResizeOptions& resize)
{
    // A percentage from 1 to 99 wins over the box. With neither, the zoom stays 1 and the crop
    // whole.
    if (resize.percent >= 1 && resize.percent <= 99) {
        zoom_ = resize.percent / 100.0;
        return;
    }
    Size box{resize.x, resize.y};
    if (box.IsEmpty())
        return;
    const bool lies_across = (box.width < box.height) != (source_size_.width < source_size_.height);
    if (resize.GetMode() == ResizeMode::BestFit && lies_across)
        box = box.Transposed();

    // The larger ratio covers the box: 4000 by 3000 for a box of 800 by 800 gives 0.267 and about
    // 1067 by 800. With `kCropToBox` the crop becomes the middle 3000 by 3000, which comes out at
    // 800 by 800. The cap at 1 keeps small pictures from being enlarged.
    const double cover = std::max(static_cast<double>(box.width) / source_size_.width,
                                  static_cast<double>(box.height) / source_size_.height);
    zoom_ = std::min(cover, 1.0);
    if (resize.flags & ResizeOptions::kCropToBox)
        crop_ = CenterIn(source_size_, skin::ScaleSize(box, 1 / zoom_));
}

Size CPictureExport::GetWantedSize() const
{
    if (!exact_size_.IsEmpty())
        return exact_size_;
    const Size size = skin::ScaleSize(crop_.GetSize(), zoom_);
    // A very thin picture could round to nothing, so each side keeps at least one pixel.
    return {std::max(size.width, 1), std::max(size.height, 1)};
}

Rect CPictureExport::GetPendingCrop() const
{
    const Rect whole = Rect::OfSize(GetSize());
    if (done_.Has(Done::Crop) || crop_.GetSize() == source_size_)
        return whole;
    // The pixels at hand may be a reduced decode: with 2000 of 4000 source pixels across, a crop
    // that begins at 1000 begins at 500 here.
    return skin::ScaleRect(crop_, static_cast<double>(GetWidth()) / source_size_.width).Intersection(whole);
}

ImageResult CPictureExport::GetPixels()
{
    return TakeDecodedPicture() ? IMG_OK : DecodeSource();
}

bool CPictureExport::TakeDecodedPicture()
{
    // The lock has to last until `ApplyTransform` has made its copy.
    const catalog::ItemLock lock = catalog::LockItemPicture(*item_);
    const CImageBuffer* decoded = lock.ImageWithPixels();
    if (!decoded)
        return false;
    // 24 bits are enough even for a deeper source, and a source of 8 bits needs only 8.
    const bool has_all_colors =
        decoded->GetBitsPerPixel() >= std::min(item_->GetRecord().bits_per_pixel, kFullColorBits) &&
        !decoded->GetState().HasAny({ImageStateFlag::ReducedTo4096, ImageStateFlag::ReducedTo65536});
    if (!has_all_colors || decoded->GetWidth() < RoundToInt(source_size_.width * std::min(zoom_, 1.0)))
        return false;

    // The transform makes a copy, so the item's pixels are neither changed nor needed once the lock is gone.
    Attach(decoded->GetDesc(), OwnsPicture::No);
    if (ApplyTransform() == IMG_OK)
        return true;
    // Drops the borrowed pixels, after which `GetPixels` falls back on the file.
    Free();
    return false;
}

ImageResult CPictureExport::DecodeSource()
{
    const foundation::StreamPtr stream = item_->OpenStream();
    if (!stream)
        return IMGERR_OPEN;
    if (host_)
        host_->FreeDistantPictures(kRoomForDecode);

    // When reducing, the decoder is asked for the final size; otherwise for the crop at full size,
    // and any enlarging is left to `ApplyTransform`.
    const Size wanted = zoom_ < 1.0 ? GetWantedSize() : crop_.GetSize();
    const ImageLoadFlag sizing = zoom_ < 1.0 ? ImageLoadFlag::Fill : ImageLoadFlag::FullSize;
    ImageInfo info;
    ImageLoadOptions options{.flags = {sizing, ImageLoadFlag::HighQuality, ImageLoadFlag::Keep24Bits},
                             .wanted_width = wanted.width,
                             .wanted_height = wanted.height,
                             .progress = [this](int done, int total) { return OnProgress(done, total); },
                             .background = host_ ? host_->GetViewerSettings().bkg_color
                                                 : catalog::LoadViewerSettings().bkg_color,
                             .info = &info,
                             .crop = crop_.GetSize() == source_size_ ? std::nullopt : std::optional(crop_)};
    if (progress_)
        progress_->SetText(shell::PROGRESS_TEXT_LABEL2, {});
    if (const ImageResult result = Load(*stream, item_->GetName(), &options); result != IMG_OK)
        return result;

    // The loader reports whether it did the crop itself; if not, `GetPendingCrop` still yields it
    // for the transform.
    done_.Set(Done::Crop, info.cropped);
    if (FallsShort(GetPendingCrop().GetSize(), wanted) && !AcceptSmallerPicture()) {
        Free();
        return IMGERR_NO_MEMORY;
    }
    return IMG_OK;
}

bool CPictureExport::AcceptSmallerPicture()
{
    const Size size = GetPendingCrop().GetSize();
    if (size.IsEmpty() ||
        skin::ShowMessageBoxFmt(skin::MB_YESNO | skin::MB_ICONQUESTION, IDS_APP_TITLE,
                                IDS_USE_SMALLER_PICTURE, size.width, size.height) != platform::IDYES)
        return false;
    // The export now aims for what was decoded, and the zoom must follow because the notes are
    // placed by it: 2000 pixels of a crop 8000 wide make 0.25.
    exact_size_ = size;
    zoom_ = std::min(static_cast<double>(size.width) / crop_.Width(), 1.0);
    return true;
}

} // namespace orvane::viewer
