/*
 * Checks the MD5 functions against known digests and against themselves, then the rule by which a
 * connection slot accepts a host and port. The incremental calls go Init, any number of Updates,
 * Final, and one context is reused for all of the runs.
 */
#include "sharing/social/inet_connection.h"
#include "sharing/social/md5.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::sharing {
namespace {

TEST(Md5HexOfText, GivesTheDigestsOfTheStandardSuite)
{
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"", u"d41d8cd98f00b204e9800998ecf8427e"},
        {u"a", u"0cc175b9c0f1b6a831c399e269772661"},
        {u"abc", u"900150983cd24fb0d6963f7d28e17f72"},
        {u"message digest", u"f96b697d7cb7938d525a2f31aaf161d0"},
        {u"abcdefghijklmnopqrstuvwxyz", u"c3fcd3d76192e4007dfb496cca67e13b"},
        {u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
         u"d174ab98d277d9f5a5611c2c9f419d9f"},
        {u"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         u"57edf4a22be3c955ac49da2e2107b67a"},
        // Digested as UTF-8.
        {u"\u00e9t\u00e9 \u20ac", u"c4f84eafbba4741bb3fd65efa66d5206"},
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(Md5HexOfText(text), digest);
}

TEST(Md5, FeedsInPiecesAsInOneAndClearsTheContext)
{
    std::string text(1000, 'x');
    // Since 7 and 26 share no factor, the text steps through all 26 letters before it repeats: a,
    // h, o, v, c and so on.
    for (std::size_t i = 0; i < text.size(); ++i)
        text[i] = static_cast<char>('a' + i * 7 % 26);
    Md5Bytes whole;
    Md5Context context;
    Md5Init(context);
    Md5Update(context, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
    Md5Final(context, whole);
    // MD5 works on 64-byte blocks, so these sizes leave the buffer partly full, exactly full or
    // overfull between calls. With 300, the 1000 bytes arrive as 300, 300, 300 and a last piece of
    // 100, which std::min cuts to fit.
    for (const std::size_t piece : {1, 55, 56, 63, 64, 65, 300}) {
        Md5Init(context);
        for (std::size_t at = 0; at < text.size(); at += piece)
            Md5Update(context, {reinterpret_cast<const std::uint8_t*>(text.data()) + at,
                                std::min(piece, text.size() - at)});
        Md5Bytes digest;
        Md5Final(context, digest);
        EXPECT_EQ(digest, whole) << piece;
        // Final leaves the state zeroed, so the context needs Md5Init before its next use.
        EXPECT_EQ(context.state, (std::array<std::uint32_t, 4>{})) << piece;
    }
}

// An unconnected slot can serve any address. Connecting ties it to one host, compared without
// regard to case, and one port; Close frees it again.
TEST(CInetConnection, ServesOnlyItsOwnHostAndPortOnceConnected)
{
    test::TestDevice device;
    CInetConnection slot;
    EXPECT_TRUE(slot.CanServe(u"a.example", 80));
    EXPECT_TRUE(slot.CanServe(u"b.example", 443));
    ASSERT_TRUE(slot.Connect(platform::InternetAccess::Direct, u"a.example", 80));
    EXPECT_TRUE(slot.CanServe(u"A.example", 80));
    EXPECT_FALSE(slot.CanServe(u"b.example", 80));
    EXPECT_FALSE(slot.CanServe(u"a.example", 443));
    slot.Close();
    EXPECT_TRUE(slot.CanServe(u"b.example", 443));
}

} // namespace
} // namespace orvane::sharing
