/*
 * Builds test input as bytes or text: skin packages, 8-bit bitmaps and descriptions with templates
 * that build on one another. Both binary writers work out their offsets from the sizes of the
 * fields they write, so a changed field means a changed constant. The two template makers share
 * NameAfter, which links each level to the one before.
 */
#include "tests/support/skin/test_package.h"

#include "foundation/io/byte_writer.h"
#include "foundation/text/string_hash.h"
#include "platform/text/convert.h"

#include <algorithm>

namespace orvane::test {

using foundation::ByteWriter;
using foundation::HashStringNoCaseW;

std::string MakePackage(std::vector<PackageEntry> entries)
{
    // Entries are written in ascending order of their hash; names with equal hashes keep the order
    // in which they were given.
    std::stable_sort(entries.begin(), entries.end(), [](const PackageEntry& a, const PackageEntry& b) {
        return HashStringNoCaseW(a.name) < HashStringNoCaseW(b.name);
    });
    ByteWriter out;
    out.Text("TP#\1");
    out.U8(0);
    out.U16(entries.size());
    for (const auto& [name, data] : entries) {
        const std::size_t name_bytes = 2 * (name.size() + 1);
        // The data follows the four fields of 4 + 4 + 4 + 2 bytes and the name with its
        // terminator. The position is taken before this field is written: a first entry named "a"
        // starts at 7, so its data is at 7 + 14 + 4 = 25.
        out.U32(out.Position() + 14 + name_bytes);
        out.U32(data.size());
        out.U32(HashStringNoCaseW(name));
        out.U16(name_bytes);
        out.Utf16(name + u'\0');
        out.Text(data);
    }
    return std::string(platform::AsText(out.Data()));
}

std::string MakePaletteBitmap(Size size, const std::function<int(Point)>& pixel,
                              std::span<const ColorRef> palette)
{
    // File header, info header and 256 palette entries of 4 bytes: the pixels start at 1078.
    constexpr int kPixelsOffset = 14 + 40 + 1024;
    // BMP rows are padded to a multiple of 4 bytes, so a width of 5 gives a stride of 8.
    const int stride = (size.width + 3) / 4 * 4;

    ByteWriter out;
    out.Text("BM");
    for (const int field :
         {kPixelsOffset + stride * size.height, 0, kPixelsOffset, 40, size.width, size.height})
        out.I32(field);
    out.U16(1);
    out.U16(8);
    out.Zeros(24);
    for (int i = 0; i < 256; ++i) {
        const ColorRef color = i < std::ssize(palette) ? palette[i] : Rgb(i, i, i);
        // A BMP palette stores blue first, so red and blue change places.
        out.U32(Rgb(BlueOf(color), GreenOf(color), RedOf(color)));
    }
    // With a positive height the bottom row comes first in the file.
    for (int y = size.height - 1; y >= 0; --y) {
        for (int x = 0; x < stride; ++x)
            out.U8(x < size.width ? pixel({x, y}) : 0);
    }
    return std::string(platform::AsText(out.Data()));
}

namespace {

std::string TemplateName(int level)
{
    return "T" + std::to_string(level);
}

/// The element's name, taking after the template of the level before unless there is none.
std::string NameAfter(int level, const std::string& name)
{
    // At level 2 the name "c0" becomes "#T1.c0".
    return level == 0 ? name : "#" + TemplateName(level - 1) + "." + name;
}

} // namespace

std::string MakeChainedTemplates(int levels, int width, std::string_view screen, std::string_view contents)
{
    std::string text = "<macros>";
    for (int level = 0; level < levels; ++level) {
        text += R"(<control name=")" + TemplateName(level) + R"(">)";
        for (int i = 0; i < width; ++i)
            text += R"(<control name=")" + NameAfter(level, "c" + std::to_string(i)) + R"("/>)";
        text += "</control>";
    }
    return text + R"(</macros><control name=")" + NameAfter(levels, std::string(screen)) + R"(">)" +
           std::string(contents) + "</control>";
}

std::string MakeNestedTemplates(int levels, int depth)
{
    std::string text = "<macros>";
    for (int level = 0; level < levels; ++level) {
        text += R"(<control name=")" + TemplateName(level) + R"(">)";
        // With a depth of 3, two plain controls wrap the linked one; the loop below closes the
        // same two.
        for (int i = 1; i < depth; ++i)
            text += R"(<control name="n">)";
        text += R"(<control name=")" + NameAfter(level, "n") + R"("/>)";
        for (int i = 1; i < depth; ++i)
            text += "</control>";
        text += "</control>";
    }
    return text + R"(</macros><control name=")" + NameAfter(levels, "screen") + R"("/>)";
}

} // namespace orvane::test
