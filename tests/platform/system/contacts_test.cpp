/*
 * Checks how contact cards are read, named, listed and given a new photo. Two sample cards differ
 * in version, line ends and fields, and a photo is put into both. The result is compared with the
 * original text outside the photo and is also read by a separate Python library, so a mistake
 * shared by writer and reader would be noticed. The last test puts cards in a folder, names that
 * folder in the registry and works on the listed contacts.
 */
#include "platform/system/contacts.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <gmock/gmock.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

namespace orvane::platform {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::Not;

/// Of the kind that address books synchronise: CRLF, a folded note, a grouped photo, a label in UTF-8.
constexpr std::string_view kAlice =
    "BEGIN:VCARD\r\n"
    "VERSION:3.0\r\n"
    "UID:alice-1\r\n"
    "FN:Alice Ex\\,ample\r\n"
    "N:Example;Alice;;;\r\n"
    "item1.PHOTO;ENCODING=b;TYPE=PNG:iVBORw0KGgo\r\n"
    " AAAA\r\n"
    "NOTE:A note that is folded over two lines because it is longer than seventy\r\n"
    " -five characters: Zürich.\r\n"
    "EMAIL;TYPE=INTERNET:alice@example.org\r\n"
    "END:VCARD\r\n";
// The counterpart of the card above: bare line feeds, version 4.0, no formatted name and no photo
// to replace.
constexpr std::string_view kBob =
    "BEGIN:VCARD\nVERSION:4.0\nN:Builder;Bob;;Mr.;\nTEL:+1 555 0100\nEND:VCARD\n";

// Since 7 is odd, the values repeat only after 256 bytes, so 300 bytes contain each byte value at
// least once.
std::vector<std::uint8_t> MakeBytes(std::size_t count)
{
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t index = 0; index < count; ++index)
        bytes[index] = static_cast<std::uint8_t>(index * 7 + 3);
    return bytes;
}

/// What another program makes of the card: its name, its properties and its photo in hexadecimal. A 4.0
/// card's photo is an address, which that program reads but leaves to us to decode.
std::string ReadWithVobject(const std::string& card)
{
    // Prints three lines: the formatted name or "-", the sorted property names, and the photo in
    // hexadecimal. The tests match the start, the middle and the end of that output.
    constexpr std::string_view kScript = R"(
import base64, io, sys, vobject
text = sys.stdin.read()
card = vobject.readOne(text)
print(card.fn.value if hasattr(card, 'fn') else '-')
print(sorted(child.name for child in card.getChildren()))
if isinstance(card.photo.value, bytes):
    print(card.photo.value.hex())
else:
    lines = [vobject.base.parseLine(line) for line, number in vobject.base.getLogicalLines(io.StringIO(text))]
    address = next(value for name, params, value, group in lines if name == 'PHOTO')
    print(base64.b64decode(address.split(',', 1)[1]).hex())
)";
    test::Process python({"/usr/bin/python3", "-c", std::string(kScript)}, {.input = card});
    const test::ProcessResult result = python.Wait();
    EXPECT_EQ(result.status, 0) << result.err;
    return result.out;
}

// Lower case with two digits a byte, as Python's hex() prints it: 10 becomes "0a".
std::string ToHex(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const std::uint8_t byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

/// The card without the lines of its photos.
std::string WithoutPhoto(std::string_view card)
{
    std::string kept;
    bool in_photo = false;
    for (std::size_t at = 0; at < card.size();) {
        // A last line without a line feed is taken whole: find returns npos, the minimum picks the
        // last index, and adding one gives the card's size.
        const std::size_t end = std::min(card.find('\n', at), card.size() - 1) + 1;
        const std::string_view line = card.substr(at, end - at);
        // A line that starts with a space continues the one before it, so it is kept or dropped
        // along with that line.
        if (!line.starts_with(' '))
            in_photo = line.starts_with("PHOTO") || line.starts_with("item1.PHOTO");
        if (!in_photo)
            kept += line;
        at = end;
    }
    return kept;
}

TEST(VCardPhoto, ReplacesThePhotoAndLeavesEveryOtherByteAsItWas)
{
    // In base64 these bytes take 400 characters, far more than one line may hold, so the new photo
    // has to be folded.
    const std::vector<std::uint8_t> jpeg = MakeBytes(300);
    for (const std::string_view card : {kAlice, kBob}) {
        const std::optional<std::string> changed = ReplaceVCardPhoto(card, jpeg);
        ASSERT_TRUE(changed) << card;
        EXPECT_EQ(WithoutPhoto(*changed), WithoutPhoto(card));
        EXPECT_THAT(*changed, Not(HasSubstr("iVBORw0KGgo")));
        const bool crlf = card.find("\r\n") != card.npos;
        std::size_t start = 0;
        for (std::size_t end; (end = changed->find('\n', start)) != changed->npos; start = end + 1) {
            // A line may have 75 bytes without its line break. The length up to the line feed
            // still includes the carriage return, so crlf counts as 1 and takes it off.
            EXPECT_LE(end - start - crlf, 75u) << "an unfolded line in " << *changed;
            EXPECT_EQ(crlf, end > 0 && (*changed)[end - 1] == '\r');
        }
        const std::string read = ReadWithVobject(*changed);
        EXPECT_THAT(read, testing::StartsWith(card == kAlice ? "Alice Ex,ample\n" : "-\n"));
        // PHOTO appears once between its sorted neighbours, so the old photo was replaced and not
        // joined by a second one. Bob's card gains the property and nothing else.
        EXPECT_THAT(read, HasSubstr(card == kAlice ? "'EMAIL', 'FN', 'N', 'NOTE', 'PHOTO', 'UID', 'VERSION'"
                                                   : "'N', 'PHOTO', 'TEL', 'VERSION'"));
        EXPECT_THAT(read, testing::EndsWith(ToHex(jpeg) + "\n"));
    }
    // Without its END line a card is incomplete and is refused, as is an empty text.
    EXPECT_FALSE(ReplaceVCardPhoto("BEGIN:VCARD\r\nFN:Cut short\r\n", jpeg));
    EXPECT_FALSE(ReplaceVCardPhoto("", jpeg));
}

TEST(VCardName, IsTheFormattedOneElseTheStructuredOne)
{
    // The structured name lists family name, given name, further names, prefix and suffix, but it
    // is shown with the prefix first and the family name last. An empty FN counts as missing.
    const std::pair<std::string_view, std::u16string> cases[] = {
        {kAlice, u"Alice Ex,ample"},
        {kBob, u"Mr. Bob Builder"},
        {"BEGIN:VCARD\nFN:\nN:Doe;Jane\nEND:VCARD\n", u"Jane Doe"},
        {"BEGIN:VCARD\nEND:VCARD\n", u""},
    };
    for (const auto& [card, name] : cases)
        EXPECT_EQ(GetVCardName(card), name) << card;
}

TEST(Contacts, AreTheCardsOfTheNamedFolderAndKeepTheirFilesMode)
{
    test::TestDevice device;
    EXPECT_THAT(ListContacts(), testing::IsEmpty());

    const std::filesystem::path folder = device.Folder() / "contacts";
    std::filesystem::create_directory(folder);
    const auto write = [&](const char* name, std::string_view text) {
        std::ofstream(folder / name, std::ios::binary) << text;
    };
    // Bob is in a.vcf and Alice in b.vcf, yet Alice is expected first, so the list is ordered by
    // name and not by file. The text file, the hidden file and the card without an END are left
    // out. A card without a name goes by its file name, "plain".
    write("b.vcf", kAlice);
    write("a.vcf", kBob);
    write("notes.txt", kBob);
    write(".hidden.vcf", kBob);
    write("broken.vcf", "BEGIN:VCARD\nFN:Nobody\n");
    write("plain.vcf", "BEGIN:VCARD\nEND:VCARD\n");
    chmod((folder / "b.vcf").c_str(), 0640);
    RegistrySetString(RegRoot::LocalMachine, kDesktopKey, kContactsValue, FromUtf8(folder.string()));

    const std::vector<Contact> contacts = ListContacts();
    EXPECT_THAT(contacts,
                ElementsAre(Field(&Contact::name, u"Alice Ex,ample"),
                            Field(&Contact::name, u"Mr. Bob Builder"), Field(&Contact::name, u"plain")));
    // The first contact is Alice, whose file is b.vcf, the one given the unusual mode above.
    ASSERT_EQ(SetContactPhoto(contacts[0], MakeBytes(10)), ErrorCode::Success);
    struct stat status {};
    stat((folder / "b.vcf").c_str(), &status);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    // Still the six files written above: saving leaves no temporary file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 6);
}

} // namespace
} // namespace orvane::platform
