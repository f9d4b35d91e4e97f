/*
 * Fills the settings list with what is known of one entry. `Fill` adds rows only while the page is
 * empty: first the file's own data, then size and memory for a picture with known dimensions, then
 * the metadata tags that have a value. The page changes nothing in the entry and decodes no pixels
 * itself; it reads the item, the info and the metadata that its creator handed in.
 */
#include "browser/properties/properties_page.h"

#include "catalog/items/item.h"
#include "catalog/thumbnails/folder_info.h"
#include "foundation/settings/language.h"
#include "foundation/text/file_texts.h"
#include "imaging/formats/format_registry.h"
#include "imaging/image_buffer.h"
#include "skin/settings/settings_list.h"

namespace orvane::browser {

using namespace catalog;
using namespace skin;
using imaging::ExifTag;

namespace {

// Most of these label a row; `IDS_UNKNOWN_FORMAT` and `IDS_BITS_PER_PIXEL` are loaded as text for
// the value of one.
constexpr int IDS_FORMAT_NAME = 1261;
constexpr int IDS_FORMAT_INFO = 1262;
constexpr int IDS_COLOR_DEPTH = 1263;
constexpr int IDS_DIMENSION = 1264;
constexpr int IDS_LOADED_SIZE = 1265;
constexpr int IDS_ALLOCATED_SIZE = 1266;
constexpr int IDS_FILE_SIZE = 1271;
constexpr int IDS_FILE_TIME = 1272;
constexpr int IDS_UNKNOWN_FORMAT = 1273;
constexpr int IDS_NEEDED_MEMORY = 1274;
constexpr int IDS_BITS_PER_PIXEL = 1275;
constexpr int IDS_CONTENT = 1282;

/// In the order of the page.
constexpr ExifTag kShownTags[] = {
    ExifTag::Make,
    ExifTag::Model,
    ExifTag::Software,
    ExifTag::Orientation,
    ExifTag::XResolution,
    ExifTag::YResolution,
    ExifTag::ResolutionUnit,
    ExifTag::GPSLatitudeRef,
    ExifTag::GPSLatitude,
    ExifTag::GPSLongitudeRef,
    ExifTag::GPSLongitude,
    ExifTag::ImageDescription,
    ExifTag::Artist,
    ExifTag::Copyright,
    ExifTag::ExposureTime,
    ExifTag::FNumber,
    ExifTag::ISOSpeedRatings,
    ExifTag::LightSource,
    ExifTag::Flash,
    ExifTag::MeteringMode,
    ExifTag::SensingMethod,
    ExifTag::CustomRendered,
    ExifTag::ExposureMode,
    ExifTag::WhiteBalance,
    ExifTag::SceneCaptureType,
    ExifTag::GainControl,
    ExifTag::Contrast,
    ExifTag::Saturation,
    ExifTag::Sharpness,
    ExifTag::ShutterSpeedValue,
    ExifTag::ApertureValue,
    ExifTag::FocalLength,
    ExifTag::ComponentsConfiguration,
    ExifTag::CompressedBitsPerPixel,
    ExifTag::DateTime,
    ExifTag::DateTimeOriginal,
    ExifTag::DateTimeDigitized,
};

// Goes by the name of the item, not by its contents. A name without a registered format, or a
// format without a description, gives the text for an unknown one.
std::u16string GetFormatName(const CItem& item)
{
    const imaging::ImageFormatEntry* format = imaging::GetImageFormatEntry(item.GetName());
    if (format && !format->description.empty())
        return std::u16string(format->description);
    return foundation::LoadResStringShared(IDS_UNKNOWN_FORMAT);
}

/// The size of the picture that the item holds decoded, and its depth; nothing without pixels.
struct DecodedPicture {
    Size size;
    int bits_per_pixel = 0;
};

std::optional<DecodedPicture> GetDecodedPicture(const CItem& item)
{
    // The lock is held while the picture is read. Size and depth are copied out, so the result
    // stays valid after the lock has gone.
    const ItemLock lock(item, LockSlot::Picture);
    const imaging::CImageBuffer* picture = lock ? item.GetImage(LockSlot::Picture) : nullptr;
    if (!picture || !picture->HasBitmap())
        return std::nullopt;
    return DecodedPicture{picture->GetSize(), picture->GetBitsPerPixel()};
}

} // namespace

// Negative values count as 0. Below 1000 K the result is in K, from there on in M, so 1000 K
// already reads "0.977Mb".
std::u16string FormatPictureMemory(int bits_per_pixel, int width, int height)
{
    // Adding 31 bits and clearing the two low bits of the byte count rounds a row up to 4 bytes:
    // 101 pixels of 24 bits are 2424 bits, 2455 with the 31, 306 bytes after the shift and 304
    // after the mask. The 64-bit arithmetic keeps large pictures from overflowing an int.
    const std::uint64_t row =
        ((std::uint64_t(std::max(bits_per_pixel, 0)) * std::max(width, 0) + 31) >> 3) & ~3ULL;
    const float kilobytes = static_cast<float>(row * std::max(height, 0)) / 1024.0F;
    if (kilobytes < 1000.0F)
        return platform::Format(u"%.3f%cb", kilobytes, u'K');
    return platform::Format(u"%.3f%cb", kilobytes / 1024.0F, u'M');
}

CPropertiesPage::CPropertiesPage(CItem& item, const imaging::IImageMetadata* metadata,
                                 const imaging::ImageInfo& info)
    : item_(item), metadata_(metadata), info_(info)
{
}

void CPropertiesPage::Fill()
{
    if (IsEmpty()) {
        AddInformationRows();
        if (metadata_)
            AddTagRows();
    }
    if (GetList())
        GetList()->Refresh();
}

// A row whose value is missing is left out: no format details, no folder info, a size of 0 or an
// unset time. Folder counts are asked for only when the entry is not a picture.
void CPropertiesPage::AddInformationRows()
{
    if (item_.IsPicture()) {
        AddBoundItem(IDS_FORMAT_NAME, GetFormatName(item_), SIF_INDENT);
        if (!info_.format_info.empty())
            AddBoundItem(IDS_FORMAT_INFO, info_.format_info, SIF_INDENT);
    }
    if (const FolderInfo* folder = item_.IsPicture() ? nullptr : item_.GetFolderInfo())
        AddBoundItem(IDS_CONTENT, FormatFolderCounts(folder->GetCounts()), SIF_INDENT);
    if (const std::uint64_t size = item_.GetFileSize(); size != 0)
        AddFormattedItem(IDS_FILE_SIZE, SIF_INDENT, u"%.2fKB (%d bytes)", static_cast<float>(size) / 1024.0F,
                         size);
    if (item_.GetFileTime() != platform::FileTime{})
        AddBoundItem(IDS_FILE_TIME,
                     foundation::FormatFileTime(item_.GetFileTime(), foundation::ToLocalTime::Yes),
                     SIF_INDENT);
    if (item_.IsPicture() && info_.width > 0 && info_.height > 0)
        AddPictureRows();
}

// Needs a width and height above 0 in the info, which the caller checks. The memory row depends on
// whether the item holds decoded pixels.
void CPropertiesPage::AddPictureRows()
{
    AddFormattedItem(IDS_COLOR_DEPTH, SIF_INDENT, u"%d %s", info_.bits_per_pixel,
                     foundation::LoadResStringShared(IDS_BITS_PER_PIXEL));
    AddFormattedItem(IDS_DIMENSION, SIF_INDENT, u"%d x %d pixels", info_.width, info_.height);
    const std::optional<DecodedPicture> decoded = GetDecodedPicture(item_);
    // Nothing is decoded, so the row tells what the full picture would need: 4000 x 3000 at 24
    // bits gives "34.332Mb".
    if (!decoded) {
        AddBoundItem(IDS_NEEDED_MEMORY, FormatPictureMemory(info_.bits_per_pixel, info_.width, info_.height),
                     SIF_INDENT);
        return;
    }
    // Shown only when the pixels differ in size from the file. If the picture above was loaded at
    // 1000 x 750 in 16 bits, this row gives that size and the next one "1.431Mb".
    if (decoded->size.width >= 1 && decoded->size != info_.GetSize())
        AddFormattedItem(IDS_LOADED_SIZE, SIF_INDENT, u"%d x %d pixels", decoded->size.width,
                         decoded->size.height);
    AddBoundItem(IDS_ALLOCATED_SIZE,
                 FormatPictureMemory(decoded->bits_per_pixel, decoded->size.width, decoded->size.height),
                 SIF_INDENT);
}

// `metadata_` must not be null; `Fill` checks it.
void CPropertiesPage::AddTagRows()
{
    for (const ExifTag tag : kShownTags) {
        std::optional<imaging::TagValue> value = metadata_->GetTag(tag);
        if (!value || value->name.empty() || value->text.empty())
            continue;
        // `min` keeps `resize` from making a short text longer; it can only cut one down to the
        // limit less one.
        value->name.resize(std::min(value->name.size(), imaging::TagValue::kMaxNameLength - 1));
        value->text.resize(std::min(value->text.size(), imaging::TagValue::kMaxTextLength - 1));
        const SettingItemFlags flags =
            imaging::IsGpsTag(tag) ? SIF_INDENT | SIF_COMMAND : SettingItemFlags{SIF_INDENT};
        // The tag's number becomes the id of the row. The dialog recognises a GPS row by it when
        // the row, marked with `SIF_COMMAND`, is chosen.
        AddTextItem(static_cast<int>(tag), value->name, value->text, flags);
    }
}

} // namespace orvane::browser
