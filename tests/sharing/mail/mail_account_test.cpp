#include "sharing/mail/send_pictures.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

TEST(MailAccount, IsTheFirstThatIsNeitherATextAccountNorTheDefault)
{
    using Accounts = std::vector<std::u16string>;
    const std::pair<Accounts, std::u16string> cases[] = {
        {{}, u"ActiveSync"},
        {{u"MMS", u"sms"}, u"ActiveSync"},
        {{u"ActiveSync", u"MMS", u"SMS"}, u"ActiveSync"},
        {{u"activesync", u"Home", u"Work"}, u"Home"},
        {{u"Mms", u"Work"}, u"Work"},
        {{std::u16string(70, u'x')}, std::u16string(63, u'x')},
    };
    for (const auto& [accounts, chosen] : cases)
        EXPECT_EQ(ChooseMailAccount(accounts), chosen);
}

} // namespace
} // namespace orvane::sharing
