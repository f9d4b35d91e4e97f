/*
 * Reads the EXIF tags of a JPEG block or a TIFF file into one libexif tree, lets callers query and
 * change them, and writes them out as a block for a JPEG segment. Both factories fill the tree
 * that the other methods share, while a new thumbnail waits outside it until SerializeFor attaches
 * it. SerializeFor edits the tree as it goes, so the stored orientation and the embedded thumbnail
 * have to be read before it runs.
 */
#include "plugins/pixfold/metadata.h"

#include "plugins/pixfold/formats/formats.h"
#include "plugins/pixfold/tag_text.h"

#include <cstdlib>
#include <cstring>

namespace orvane::pixfold {
namespace {

/// A JPEG segment holds 65533 bytes, the prefix included.
constexpr std::size_t kMaxBlockSize = 65533 - kExifPrefix.size();
constexpr int kThumbnailQuality = 80;

// Bounds on what is copied out of a TIFF file, whose directories also hold its pixels' whereabouts.
constexpr std::uint32_t kMaxTiffEntries = 512;
// A larger value is skipped whole, not cut.
constexpr std::uint64_t kMaxTiffValueSize = 4096;

constexpr std::uint32_t kJpegCompression = 6;

/// A copy of the bytes for libexif to free.
unsigned char* Duplicate(ByteSpan bytes)
{
    // libexif releases entry data with free, so the copy has to come from malloc. Empty input and
    // a failed allocation both give null.
    auto* copy = static_cast<unsigned char*>(bytes.empty() ? nullptr : std::malloc(bytes.size()));
    if (copy)
        std::memcpy(copy, bytes.data(), bytes.size());
    return copy;
}

ByteOrder GetOrder(ExifData* data)
{
    return exif_data_get_byte_order(data) == EXIF_BYTE_ORDER_INTEL ? ByteOrder::Little : ByteOrder::Big;
}

} // namespace

Metadata::Metadata() : data_(exif_data_new(), exif_data_unref)
{
    if (!data_)
        throw std::bad_alloc();
    // Otherwise libexif makes up the tags that the standard calls mandatory.
    exif_data_unset_option(data_.get(), EXIF_DATA_OPTION_FOLLOW_SPECIFICATION);
    // Maker notes are written back as the bytes that came in, not rebuilt. Both options have to be
    // set before anything is loaded.
    exif_data_set_option(data_.get(), EXIF_DATA_OPTION_DONT_CHANGE_MAKER_NOTE);
}

std::unique_ptr<Metadata> Metadata::FromExifBlock(ByteSpan block)
{
    // libexif looks for the prefix before the TIFF header, and the caller's block comes without
    // it.
    Bytes prefixed(kExifPrefix.begin(), kExifPrefix.end());
    prefixed.insert(prefixed.end(), block.begin(), block.begin() + std::min(block.size(), kMaxBlockSize));
    auto metadata = std::make_unique<Metadata>();
    exif_data_load_data(metadata->data_.get(), prefixed.data(), prefixed.size());
    return metadata->HasTags() ? std::move(metadata) : nullptr;
}

std::unique_ptr<Metadata> Metadata::FromTiffFile(Source& source)
{
    auto metadata = std::make_unique<Metadata>();
    ExifData* data = metadata->data_.get();
    source.Seek(0);
    // A TIFF file begins with "II" when little-endian and "MM" when big-endian; anything but an
    // 'I' is read as big-endian.
    exif_data_set_byte_order(data, source.Get() == 'I' ? EXIF_BYTE_ORDER_INTEL : EXIF_BYTE_ORDER_MOTOROLA);
    // Bytes 4 to 7 hold the offset of the first directory, in the byte order just set.
    source.Seek(4);
    metadata->ReadTiffDirectory(source, EXIF_IFD_0, source.Number(4, GetOrder(data)));
    return metadata->HasTags() ? std::move(metadata) : nullptr;
}

std::optional<imaging::TagValue> Metadata::GetTag(imaging::ExifTag tag) const
{
    const auto number = static_cast<ExifTag>(tag);
    // GPS numbers have their meaning only inside the GPS directory, so they are never looked up in
    // the others.
    ExifEntry* entry =
        IsGpsTag(tag) ? exif_content_get_entry(data_->ifd[EXIF_IFD_GPS], number) : Find(number);
    return entry ? DescribeTag(*entry) : std::nullopt;
}

bool Metadata::SetTag(imaging::ExifTag tag, std::string_view text)
{
    const auto number = static_cast<ExifTag>(tag);
    const bool in_exif = number >= EXIF_TAG_EXPOSURE_TIME;
    Bytes value(text.begin(), text.end());
    // EXIF counts the closing zero of a text: "abc" is stored as 4 components, and an empty text
    // still has one byte, which Put needs.
    value.push_back(0);
    return Put(IsGpsTag(tag) ? EXIF_IFD_GPS
               : in_exif     ? EXIF_IFD_EXIF
                             : EXIF_IFD_0,
               number, EXIF_FORMAT_ASCII, value);
}

bool Metadata::SetThumbnail(const ImageDesc& picture)
{
    Bytes jpeg;
    // Gives false once the JPEG has outgrown a whole block.
    const auto append = [&](ByteSpan bytes) {
        jpeg.insert(jpeg.end(), bytes.begin(), bytes.end());
        return jpeg.size() <= kMaxBlockSize;
    };
    if (!picture.HasPixels() || SaveJpeg({picture, append, kThumbnailQuality}) != IMG_OK)
        return false;
    // Replaced only after success, so a failed call leaves an earlier thumbnail in place.
    new_thumbnail_ = std::move(jpeg);
    return true;
}

Orientation Metadata::GetOrientation() const
{
    // Only IFD 0 is asked, since IFD 1 describes the thumbnail.
    ExifEntry* entry = exif_content_get_entry(data_->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    const double number = entry ? GetTagNumber(*entry).value_or(0) : 0;
    // Clamped before the cast because a double beyond the range of int can't be converted. Both 0
    // and 9 lie outside the valid numbers, so a value of 70000 becomes 9 and then TopLeft.
    return ToOrientation(static_cast<int>(std::clamp(number, 0.0, 9.0)));
}

Bytes Metadata::SerializeFor(Size size)
{
    // The copy's pixels are already upright; the old number would make viewers turn them again.
    PutNumber(EXIF_IFD_0, EXIF_TAG_ORIENTATION, EXIF_FORMAT_SHORT, static_cast<int>(Orientation::TopLeft));
    PutNumber(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_X_DIMENSION, EXIF_FORMAT_LONG, size.width);
    PutNumber(EXIF_IFD_EXIF, EXIF_TAG_PIXEL_Y_DIMENSION, EXIF_FORMAT_LONG, size.height);
    Remove(EXIF_IFD_0, EXIF_TAG_IMAGE_WIDTH);
    Remove(EXIF_IFD_0, EXIF_TAG_IMAGE_LENGTH);

    // The old thumbnail never travels: it would show what was cropped away, and lie on its side.
    AttachThumbnail(new_thumbnail_);
    Bytes block = Serialize();
    // What is too big sheds the thumbnail first and the maker note next, and is serialized again
    // after each.
    if (block.size() > kMaxBlockSize) {
        AttachThumbnail({});
        block = Serialize();
    }
    if (block.size() > kMaxBlockSize) {
        Remove(EXIF_IFD_EXIF, EXIF_TAG_MAKER_NOTE);
        block = Serialize();
    }
    return block.size() <= kMaxBlockSize ? block : Bytes{};
}

ExifEntry* Metadata::Find(ExifTag tag) const
{
    // IFD 0 wins when both directories hold the tag.
    ExifEntry* entry = exif_content_get_entry(data_->ifd[EXIF_IFD_0], tag);
    return entry ? entry : exif_content_get_entry(data_->ifd[EXIF_IFD_EXIF], tag);
}

bool Metadata::HasTags() const
{
    return std::any_of(std::begin(data_->ifd), std::end(data_->ifd),
                       [](const ExifContent* directory) { return directory->count > 0; });
}

bool Metadata::Put(ExifIfd directory, ExifTag tag, ExifFormat format, ByteSpan value)
{
    // The directory takes a reference of its own, so dropping this one at the end leaves the entry
    // to the directory, or frees it on an early return.
    const std::unique_ptr<ExifEntry, decltype(&exif_entry_unref)> entry(exif_entry_new(), exif_entry_unref);
    if (!entry)
        return false;
    entry->data = Duplicate(value);
    // Also taken for an empty value. The old entry is still there at this point.
    if (!entry->data)
        return false;
    entry->tag = tag;
    entry->format = format;
    entry->size = value.size();
    // The format must be one libexif knows, or its size is 0 and this divides by zero.
    // ReadTiffDirectory filters such formats out beforehand.
    entry->components = value.size() / exif_format_get_size(format);
    // libexif ignores an entry whose tag the directory already has, so the old one must go first.
    Remove(directory, tag);
    exif_content_add_entry(data_->ifd[directory], entry.get());
    return true;
}

void Metadata::PutNumber(ExifIfd directory, ExifTag tag, ExifFormat format, std::uint32_t value)
{
    // libexif keeps values as raw bytes in the tree's byte order, 2 for a short and 4 for a long.
    Bytes bytes(exif_format_get_size(format));
    if (format == EXIF_FORMAT_SHORT)
        exif_set_short(bytes.data(), exif_data_get_byte_order(data_.get()), value);
    else
        exif_set_long(bytes.data(), exif_data_get_byte_order(data_.get()), value);
    Put(directory, tag, format, bytes);
}

void Metadata::Remove(ExifIfd directory, ExifTag tag)
{
    // When the tag is absent the entry is null and libexif does nothing.
    exif_content_remove_entry(data_->ifd[directory], exif_content_get_entry(data_->ifd[directory], tag));
}

void Metadata::ReadTiffDirectory(Source& source, ExifIfd directory, std::uint32_t offset)
{
    // Tag (2 bytes), format (2), component count (4), then the value or its offset (4).
    constexpr std::uint64_t kEntrySize = 12;
    const ByteOrder order = GetOrder(data_.get());
    source.Seek(offset);
    const std::uint32_t count = std::min(source.Number(2, order), kMaxTiffEntries);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Positioned anew for each entry, since fetching a value or an inner directory moves the
        // source. Entry 3 begins 2 + 36 bytes into the directory.
        source.Seek(offset + 2 + i * kEntrySize);
        const std::uint32_t tag = source.Number(2, order);
        const std::uint32_t format = source.Number(2, order);
        const std::uint64_t components = source.Number(4, order);
        // Only IFD 0 leads to other directories, so the recursion is at most one level deep and a
        // file can't make it loop.
        if (directory == EXIF_IFD_0 &&
            (tag == EXIF_TAG_EXIF_IFD_POINTER || tag == EXIF_TAG_GPS_INFO_IFD_POINTER)) {
            // Each is read once, however often a file points at it.
            const ExifIfd inner = tag == EXIF_TAG_EXIF_IFD_POINTER ? EXIF_IFD_EXIF : EXIF_IFD_GPS;
            if (data_->ifd[inner]->count == 0)
                ReadTiffDirectory(source, inner, source.Number(4, order));
            continue;
        }
        // Strip positions would be meaningless in the new file, and tags that libexif doesn't know
        // in this directory are dropped.
        if (format > EXIF_FORMAT_DOUBLE || tag == EXIF_TAG_STRIP_OFFSETS ||
            tag == EXIF_TAG_STRIP_BYTE_COUNTS ||
            !exif_tag_get_name_in_ifd(static_cast<ExifTag>(tag), directory))
            continue;
        // In 64 bits, the largest count times 8 bytes can't overflow.
        const std::uint64_t size = components * exif_format_get_size(static_cast<ExifFormat>(format));
        // Size 0 also stands for a format that libexif doesn't know.
        if (size == 0 || size > kMaxTiffValueSize)
            continue;
        // Up to 4 bytes stand in the entry itself, where the source already is. Two shorts are
        // read in place; three take 6 bytes, so the field holds their offset.
        if (size > 4)
            source.Seek(source.Number(4, order));
        Put(directory, static_cast<ExifTag>(tag), static_cast<ExifFormat>(format), source.Take(size));
    }
}

void Metadata::AttachThumbnail(ByteSpan jpeg)
{
    ExifContent* directory = data_->ifd[EXIF_IFD_1];
    // Backwards, because each removal shifts the entries behind it.
    for (unsigned i = directory->count; i > 0; --i)
        exif_content_remove_entry(directory, directory->entries[i - 1]);
    std::free(data_->data);
    data_->data = Duplicate(jpeg);
    // An empty span, or a failed copy, leaves the tree without a thumbnail.
    data_->size = data_->data ? jpeg.size() : 0;
    // libexif adds the thumbnail's offset and length itself when it saves.
    if (data_->data)
        PutNumber(EXIF_IFD_1, EXIF_TAG_COMPRESSION, EXIF_FORMAT_SHORT, kJpegCompression);
}

Bytes Metadata::Serialize() const
{
    unsigned char* bytes = nullptr;
    unsigned size = 0;
    exif_data_save_data(data_.get(), &bytes, &size);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owner(bytes, std::free);
    // The saved data begins with the prefix, which is cut off so that the block starts with its
    // TIFF header, as FromExifBlock expects.
    return bytes && size > kExifPrefix.size() ? Bytes(bytes + kExifPrefix.size(), bytes + size) : Bytes{};
}

} // namespace orvane::pixfold
