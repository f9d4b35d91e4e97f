#include "sharing/obex/obex_packets.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using Bytes = std::vector<std::uint8_t>;
using testing::ElementsAre;
using testing::ElementsAreArray;

TEST(ObexPackets, ConnectAnnouncesVersionOnePointZeroAndOurMaximum)
{
    EXPECT_THAT(MakeConnectRequest(), ElementsAre(0x80, 0x00, 0x07, 0x10, 0x00, 0x04, 0x00));
}

TEST(ObexPackets, NameIsTheLastPartOfThePathInBigEndianUtf16WithItsTerminator)
{
    const std::pair<std::u16string_view, Bytes> cases[] = {
        {u"\\My Documents\\a\u00E9.jpg",
         {0x02, 0x00, 0x14, 0x01, 0x00, 0x11, 0, 'a', 0, 0xE9, 0, '.', 0, 'j', 0, 'p', 0, 'g', 0, 0}},
        {u"b", {0x02, 0x00, 0x0A, 0x01, 0x00, 0x07, 0, 'b', 0, 0}},
        {u"\\Temp\\", {0x02, 0x00, 0x08, 0x01, 0x00, 0x05, 0, 0}},
    };
    for (const auto& [path, packet] : cases)
        EXPECT_THAT(MakeNamePut(path).value_or(Bytes{}), ElementsAreArray(packet));
    EXPECT_EQ(MakeNamePut(std::u16string(kMaxNameLength + 1, u'x')), std::nullopt);
    EXPECT_EQ(MakeNamePut(std::u16string(kMaxNameLength, u'x'))->size(),
              kPutHeadSize + 2 * kMaxNameLength + 2);
}

TEST(ObexPackets, BodyAndEndOfBodyCarryTheirLengths)
{
    const Bytes data = {1, 2, 3};
    EXPECT_THAT(MakeBodyPut(data, false), ElementsAre(0x02, 0x00, 0x09, 0x48, 0x00, 0x06, 1, 2, 3));
    EXPECT_THAT(MakeBodyPut(data, true), ElementsAre(0x82, 0x00, 0x09, 0x49, 0x00, 0x06, 1, 2, 3));
    EXPECT_THAT(MakeBodyPut({}, true), ElementsAre(0x82, 0x00, 0x06, 0x49, 0x00, 0x03));
    EXPECT_EQ(MakeBodyPut(Bytes(1024), false).size(), 1030u);
}

TEST(ObexPackets, ThePeersMaximumComesFromItsConnectAnswer)
{
    const std::pair<Bytes, std::size_t> cases[] = {
        {{0xA0, 0x00, 0x07, 0x10, 0x00, 0x04, 0x00}, 1024},
        {{0xA0, 0x00, 0x07, 0x10, 0x00, 0xFF, 0xFF}, 65535},
        {{0xA0, 0x00, 0x07, 0x10, 0x00, 0x00, 0x10}, kLeastPeerMaxPacket},
        {{0xA0, 0x00, 0x03}, kDefaultPeerMaxPacket},
    };
    for (const auto& [answer, maximum] : cases)
        EXPECT_EQ(ReadPeerMaxPacket(answer), maximum);
    const std::uint8_t head[] = {0xA0, 0x01, 0x02};
    EXPECT_EQ(GetAnswerLength(head), 0x102u);
    const std::uint8_t short_head[] = {0xA0, 0x00, 0x00};
    EXPECT_EQ(GetAnswerLength(short_head), kAnswerHeadSize);
}

} // namespace
} // namespace orvane::sharing
