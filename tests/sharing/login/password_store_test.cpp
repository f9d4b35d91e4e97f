#include "platform/text/convert.h"
#include "sharing/login/password_store.h"

#include <gtest/gtest.h>

namespace orvane::sharing {
namespace {

constexpr const char* kPhrase = "K7Q2M9X4B1T8R3W6Z5N0P2L7H4D9F1C6V3J8G5S2Y7E4U9A1O6I3K8";

TEST(PasswordStore, KeepsPasswordsThatFitAndReadsThemOnlyWithTheirPhrase)
{
    for (const std::u16string& password : {std::u16string(u"p&ss+w rd"), std::u16string(u"\u00e9t\u00e9"),
                                           std::u16string(u""), std::u16string(62, u'x')}) {
        const auto stored = EncryptPassword(password, kPhrase);
        ASSERT_TRUE(stored) << platform::ToUtf8(password);
        EXPECT_LE(stored->size(), kMostStoredPasswordBytes);
        EXPECT_EQ(stored->size() % 8, 0u);
        EXPECT_EQ(DecryptPassword(*stored, kPhrase), password);
        EXPECT_NE(DecryptPassword(*stored, "another phrase"), password);
    }
    EXPECT_FALSE(EncryptPassword(std::u16string(63, u'x'), kPhrase));
    const std::vector<std::uint8_t> garbage(16, 0x5A);
    EXPECT_FALSE(DecryptPassword(garbage, kPhrase));
    EXPECT_FALSE(DecryptPassword(std::vector<std::uint8_t>(136, 0), kPhrase));
}

} // namespace
} // namespace orvane::sharing
