/*
 * Turns libexif entries into a name and a value to show, with a number beside them where one can
 * be read. `DescribeTag` sends GPS latitude and longitude through `GetDegrees` and
 * `FormatDegrees`, other tags through `GetTagNumber` and `FormatValue`. Title and value then both
 * pass through `ToDisplayText`, which decodes, shortens and trims them.
 */
#include "plugins/pixfold/tag_text.h"

#include "plugins/pixfold/source.h"

#include <libexif/exif-data.h>

#include <cmath>
#include <cstdio>

namespace orvane::pixfold {
namespace {

using imaging::TagValue;

constexpr double kMaxDegrees = 180;

/// The length of the UTF-8 sequence that begins the text; 0 when there is none.
std::size_t GetSequenceLength(std::string_view text)
{
    // The text must not be empty; `ToDisplayText` calls this only while bytes are left.
    const auto lead = static_cast<std::uint8_t>(text[0]);
    // 0x80 to 0xBF only continue a sequence, 0xC0 and 0xC1 would begin overlong forms, and from
    // 0xF5 on the code would lie beyond U+10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xC2 ? 0
                               : lead < 0xE0 ? 2
                               : lead < 0xF0 ? 3
                               : lead < 0xF5 ? 4
                                             : 0;
    if (length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        if ((text[i] & 0xC0) != 0x80)
            return 0;
    }
    return length;
}

/// Tags are nominally ASCII; in real files they are UTF-8 or, failing that, Latin-1.
std::u16string ToDisplayText(std::string_view text, std::size_t max_length)
{
    std::u16string result;
    while (!text.empty()) {
        // A byte that begins no sequence is taken alone, and its value is its Latin-1 character.
        const std::size_t length = std::max<std::size_t>(GetSequenceLength(text), 1);
        // The shift leaves the lead byte's payload: 0x0F for three bytes, so E2 82 AC gives 0x2,
        // 0x82 and at last 0x20AC.
        char32_t code = static_cast<std::uint8_t>(text[0]) & (length == 1 ? 0xFF : 0x7F >> length);
        for (std::size_t i = 1; i < length; ++i)
            code = code << 6 | (text[i] & 0x3F);
        text.remove_prefix(length);

        // The limit counts UTF-16 units, so a surrogate pair that would not fit is dropped whole,
        // not split.
        if (result.size() + (code > 0xFFFF ? 2 : 1) > max_length)
            break;
        if (code > 0xFFFF) {
            // U+1F600 becomes D83D DE00.
            result += static_cast<char16_t>(0xD800 + ((code - 0x10000) >> 10 & 0x3FF));
            result += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
        } else {
            result += code < u' ' ? u' ' : static_cast<char16_t>(code);
        }
    }
    // Cameras pad their fields with blanks.
    result.erase(result.find_last_not_of(u' ') + 1);
    return result;
}

std::optional<double> GetDegrees(ExifEntry& entry)
{
    // Without whole degrees there is no position, but missing minutes or seconds count as zero.
    const std::optional<double> whole = GetTagNumber(entry);
    if (!whole)
        return std::nullopt;
    const double degrees = std::abs(*whole + GetTagNumber(entry, 1).value_or(0) / 60 +
                                    GetTagNumber(entry, 2).value_or(0) / 3600);
    return degrees <= kMaxDegrees ? std::optional(degrees) : std::nullopt;
}

std::string FormatDegrees(double degrees)
{
    // Rounds once, before the split, so that 59.999 seconds carry into the minute instead of
    // showing as 60.00. 48.858222 degrees give 17588960 hundredths of a second, shown as 48, 51
    // and 29.60.
    const long hundredths = std::lround(degrees * 360000);
    char text[64];
    std::snprintf(text, sizeof text, "%ld\xC2\xB0 %ld' %ld.%02ld\"", hundredths / 360000,
                  hundredths / 6000 % 60, hundredths / 100 % 60, hundredths % 100);
    return text;
}

std::string FormatValue(ExifEntry& entry)
{
    // Four bytes for each UTF-16 unit are enough, as UTF-8 needs at most three. The zero fill also
    // ends a raw ASCII value that has no terminator.
    std::string text(4 * TagValue::kMaxTextLength, '\0');
    // libexif dresses up some texts, a rights notice with "(Photographer)" for one.
    if (entry.format == EXIF_FORMAT_ASCII)
        std::copy_n(entry.data, std::min<std::size_t>(entry.size, text.size()), text.begin());
    else
        exif_entry_get_value(&entry, text.data(), text.size());
    return text.substr(0, text.find('\0'));
}

} // namespace

// Reads the raw bytes in the byte order of the EXIF data that the entry belongs to. `index` counts
// values, so in a rational tag index 1 begins 8 bytes in. Formats other than the four below, a
// zero divisor and a failed read give nothing.
std::optional<double> GetTagNumber(ExifEntry& entry, std::size_t index)
{
    const bool little = exif_data_get_byte_order(entry.parent->parent) == EXIF_BYTE_ORDER_INTEL;
    ByteReader reader({entry.data, entry.size}, little ? ByteOrder::Little : ByteOrder::Big);
    reader.Skip(index * exif_format_get_size(entry.format));

    double value = 0;
    double divisor = 1;
    switch (entry.format) {
    case EXIF_FORMAT_SHORT:
        value = reader.U16();
        break;
    case EXIF_FORMAT_LONG:
        value = reader.U32();
        break;
    case EXIF_FORMAT_RATIONAL:
        value = reader.U32();
        divisor = reader.U32();
        break;
    case EXIF_FORMAT_SRATIONAL:
        value = reader.I32();
        divisor = reader.I32();
        break;
    default:
        return std::nullopt;
    }
    return reader.Ok() && divisor != 0 ? std::optional(value / divisor) : std::nullopt;
}

std::optional<TagValue> DescribeTag(ExifEntry& entry)
{
    const ExifIfd directory = exif_entry_get_ifd(&entry);
    const char* title = exif_tag_get_title_in_ifd(entry.tag, directory);
    if (!title || !entry.data)
        return std::nullopt;

    const bool is_position = directory == EXIF_IFD_GPS &&
                             (entry.tag == EXIF_TAG_GPS_LATITUDE || entry.tag == EXIF_TAG_GPS_LONGITUDE);
    const std::optional<double> number = is_position ? GetDegrees(entry) : GetTagNumber(entry);
    // `FormatDegrees` needs the number, so a position without one is dropped; other tags are still
    // described by their text alone.
    if (is_position && !number)
        return std::nullopt;
    const std::string text = is_position ? FormatDegrees(*number) : FormatValue(entry);
    return TagValue{ToDisplayText(title, TagValue::kMaxNameLength),
                    ToDisplayText(text, TagValue::kMaxTextLength), number};
}

} // namespace orvane::pixfold
