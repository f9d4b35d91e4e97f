/*
 * Builds cache files, album files and thumbnails byte by byte as input for tests. Poke is the base
 * of it all: it writes a little-endian number at an offset and lengthens the buffer when needed.
 * The two file makers lay down a header that depends on the version and then append the records,
 * whose places are absolute offsets into the file. Blocks must therefore be appended to the
 * finished front part and not built separately and joined later.
 */
#include "tests/support/catalog/record_files.h"

#include "platform/text/format.h"
#include "tests/support/platform/process.h"

#include <bit>
#include <map>

namespace orvane::test {

namespace {

void Append32(FileBytes& bytes, std::uint32_t value)
{
    Poke(bytes, bytes.size(), value);
}

void AppendUnits(FileBytes& bytes, const std::u16string& text)
{
    for (const char16_t unit : text)
        Poke(bytes, bytes.size(), unit, 2);
}

void AppendText(FileBytes& bytes, const std::u16string& text)
{
    // The length counts bytes, not units: "abc" is stored as 6 followed by six bytes, without a
    // terminator.
    Append32(bytes, static_cast<std::uint32_t>(2 * text.size()));
    AppendUnits(bytes, text);
}

FileBytes Magic(int version)
{
    const std::string magic = "TAB " + std::to_string(version);
    return {magic.begin(), magic.end()};
}

std::uint32_t HashName(const std::u16string& name, bool fold)
{
    std::uint32_t hash = 0;
    // Folding touches a to z alone. "ab" folded gives 65 * 33 + 66 = 2211, unfolded 97 * 33 + 98 =
    // 3299; long names wrap round at 32 bits.
    for (const char16_t unit : name)
        hash = hash * 33 + (fold && unit >= u'a' && unit <= u'z' ? unit - 32 : unit);
    return hash;
}

/// Appends the block and stores its place in the fixed part.
void AppendBlock(FileBytes& file, std::size_t field, const FileBytes& block)
{
    // Leaves place and size at the zeros that resizing the record put there.
    if (block.empty())
        return;
    // The size of the file before the insertion is the place of the block, so both fields are
    // written first.
    Poke(file, field, file.size());
    Poke(file, field + 4, block.size());
    file.insert(file.end(), block.begin(), block.end());
}

void AppendRecord(FileBytes& file, const RecordFixture& record, int version)
{
    const std::size_t start = file.size();
    // The fixed part of 200 bytes is zero-filled; the texts must follow it directly, and the
    // blocks come after them. A first record at 248 has its texts at 448.
    file.resize(start + 200);
    Poke(file, start + 0, start);
    Poke(file, start + 8, 200);
    Poke(file, start + 12, record.file_time, 8);
    // An embedded file determines the size, whatever file_size says.
    Poke(file, start + 20, record.embedded.empty() ? record.file_size : record.embedded.size());
    Poke(file, start + 24, record.dimensions.width);
    Poke(file, start + 28, record.dimensions.height);
    Poke(file, start + 32, 24);
    Poke(file, start + 36, 65535);
    Poke(file, start + 40, 65535);
    Poke(file, start + 44, HashName(record.name, version == 120));
    Poke(file, start + 64, record.contrast);
    for (std::size_t i = 0; i < record.gamma.size(); ++i)
        Poke(file, start + 72 + i, record.gamma[i], 1);
    Poke(file, start + 76, record.rotation, 2);
    // Stores the bit pattern of the floating-point number, so 1.0 becomes 0x3F800000.
    Poke(file, start + 80, std::bit_cast<std::uint32_t>(record.zoom));

    for (const std::u16string& text : {record.name, record.second_text, record.text_note})
        AppendText(file, text);
    AppendBlock(file, start + 188, record.notes);
    AppendBlock(file, start + 84, record.thumbnail);
    AppendBlock(file, start + 92, record.embedded);
    // The total length is known only now. With the name "a", two empty texts and no blocks it is
    // 200 + 6 + 4 + 4 = 214.
    Poke(file, start + 4, file.size() - start);
}

FileBytes WithRecords(FileBytes file, const std::vector<RecordFixture>& records, int version)
{
    for (const RecordFixture& record : records)
        AppendRecord(file, record, version);
    return file;
}

} // namespace

void Poke(FileBytes& bytes, std::size_t offset, std::uint64_t value, std::size_t width)
{
    // Grows with zeros but never shrinks, so poking at the end appends and poking past it leaves a
    // zeroed gap.
    bytes.resize(std::max(bytes.size(), offset + width));
    // Low byte first: 0x1234 in two bytes becomes 34 12. The width may be at most 8, the size of
    // the value.
    for (std::size_t i = 0; i < width; ++i)
        bytes[offset + i] = static_cast<std::uint8_t>(value >> 8 * i);
}

std::uint32_t Peek32(const FileBytes& bytes, std::size_t offset)
{
    std::uint32_t value = 0;
    // at() throws when the four bytes reach past the end.
    for (std::size_t i = 0; i < 4; ++i)
        value |= std::uint32_t{bytes.at(offset + i)} << 8 * i;
    return value;
}

FileBytes operator+(FileBytes front, const FileBytes& back)
{
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

FileBytes MakeImageFile(Size size, ColorRef color, const std::string& format)
{
    static std::map<std::vector<std::string>, std::string> made;
    // The whole command is the key, so size, colour and format each make an entry of their own.
    // TrueColor keeps a picture of one colour from being written with a palette, and "-" sends the
    // result to standard output.
    const std::vector<std::string> command = {
        "convert",
        "-size",
        platform::Format("%dx%d", size.width, size.height),
        platform::Format("xc:rgb(%d,%d,%d)", RedOf(color), GreenOf(color), BlueOf(color)),
        "-type",
        "TrueColor",
        format + ":-"};
    std::string& file = made[command];
    if (file.empty())
        file = RunProcess(command).out;
    return {file.begin(), file.end()};
}

FileBytes MakeTaggedThumbnail(const FileBytes& jpeg, std::uint16_t tag)
{
    FileBytes block(12);
    Poke(block, 0, 0xFFFFFFFE);
    Poke(block, 4, tag);
    return block + jpeg;
}

FileBytes MakePlainThumbnail(const FileBytes& jpeg)
{
    // Parentheses matter: they make four bytes of 0xFF, while braces would make the two bytes 4
    // and 0xFF.
    return FileBytes(4, 0xFF) + jpeg;
}

FileBytes MakeUncompressedThumbnail(Size size, Pixel565 color)
{
    // Rows are padded to a multiple of four bytes: a width of 3 needs 6 and takes 8, so 3x2 pixels
    // give 16.
    const int image_size = (2 * size.width + 3) / 4 * 4 * size.height;
    FileBytes block(48);
    // Counts what follows this field: the remaining 44 of the 48 bytes and the pixels.
    Poke(block, 0, 44 + image_size);
    Poke(block, 4, 40);
    Poke(block, 8, size.width);
    Poke(block, 12, size.height);
    Poke(block, 16, 1, 2);
    Poke(block, 18, 16, 2);
    Poke(block, 20, 3);
    Poke(block, 24, image_size);
    Poke(block, 44, 0xF800);
    // Fills the padding with the colour as well, since it runs over the padded size.
    for (int i = 0; i < image_size / 2; ++i)
        Poke(block, block.size(), color, 2);
    return block;
}

FileBytes MakeCacheFile(int version, const std::vector<RecordFixture>& records)
{
    const std::size_t header_size = version == 120 ? 248 : 96;
    FileBytes file = Magic(version);
    file.resize(header_size);
    Poke(file, 20, 1);
    Poke(file, 36, 17);
    Poke(file, 40, 3);
    // The first record begins right behind the header, so these offsets equal its size.
    Poke(file, 48, header_size);
    Poke(file, 52, 0xE202);
    Poke(file, 56, header_size);
    return WithRecords(file, records, version);
}

FileBytes MakeAlbumFile(int version, const std::vector<RecordFixture>& records, const std::u16string& title,
                        std::uint32_t show_flags)
{
    const std::u16string first_text = u"unused";
    FileBytes file = Magic(version);
    if (version == 100) {
        // "TAB 100" is 7 bytes long, so this also zeroes bytes 7 to 10. There is no fixed header
        // in this version; the texts follow at once, with their lengths in front.
        Poke(file, 11, show_flags);
        AppendText(file, first_text);
        AppendText(file, title);
    } else {
        file.resize(96);
        Poke(file, 48, 96);
        Poke(file, 52, show_flags);
        // In this layout the lengths are in units and stand in the header, and the texts run on
        // without prefixes.
        Poke(file, 68, first_text.size(), 2);
        Poke(file, 70, title.size(), 2);
        AppendUnits(file, first_text + title);
        // The records start where the texts end, so this comes after them: a title of four letters
        // gives 96 + 12 + 8 = 116.
        Poke(file, 56, file.size());
    }
    return WithRecords(file, records, version);
}

} // namespace orvane::test
