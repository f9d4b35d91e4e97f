/*
 * Drives the Facebook client through login, album listing and picture upload against a simulated
 * SocialNetwork that logs what reaches it. Start builds the network, then the client, and has to
 * run before a test touches either. Tests judge the client both by its return codes and by the
 * network's log, errors and stored uploads.
 */
#include "foundation/io/memory_stream.h"
#include "platform/text/convert.h"
#include "sharing/social/facebook/facebook.h"
#include "sharing/social/social_ids.h"
#include "tests/support/sharing/social_network.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using test::SocialNetwork;
using testing::IsEmpty;
using testing::SizeIs;

// The term i * 131 alone would repeat every 256 bytes; adding i / 977 shifts the pattern by one
// every 977 bytes, so later blocks are not plain copies of earlier ones and misplaced data shows
// up in the comparison.
std::string MakePicture(std::size_t size)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>(i * 131 + i / 977);
    return bytes;
}

class Facebook : public testing::Test {
protected:
    // May be called again within a test: emplace destroys the previous object before building the
    // new one. The settings are loaded only once the network exists.
    void Start(const test::SocialNetworkOptions& options = {})
    {
        network.emplace(options);
        client.emplace(LoadSocialSettings());
    }

    int Upload(const std::string& picture, std::u16string_view caption)
    {
        // The stream lives on this stack frame, so UploadPicture must be finished with it when it
        // returns.
        foundation::CMemoryStream stream(platform::AsBytes(picture));
        return client->UploadPicture(&stream, caption, {}, u"image/jpg", nullptr);
    }

    // Members are destroyed in reverse order: client, then network, then device.
    test::TestDevice device;
    std::optional<SocialNetwork> network;
    std::optional<CFacebook> client;
};

TEST_F(Facebook, LogsInThroughTheSecureSiteAndUploadsByteForByte)
{
    Start();
    std::vector<int> statuses;
    client->SetProgress([&](int, int, int status) {
        // Keeps a status only when it is nonzero and differs from the last one kept, so repeated
        // reports collapse into one entry. Returning true lets the work go on.
        if (status != 0 && (statuses.empty() || statuses.back() != status))
            statuses.push_back(status);
        return true;
    });
    ASSERT_GE(client->Login(SocialNetwork::kEmail, SocialNetwork::kPassword), 0);
    EXPECT_TRUE(client->IsLoggedIn());
    EXPECT_THAT(statuses, testing::ElementsAre(IDS_SOCIAL_CONNECTING, IDS_SOCIAL_INITIALIZING_LOGIN,
                                               IDS_SOCIAL_LOGGING_IN, IDS_SOCIAL_GETTING_TOKEN,
                                               IDS_SOCIAL_AUTHORIZING, IDS_SOCIAL_GETTING_SESSION));

    std::vector<AlbumRecord> albums;
    ASSERT_EQ(client->GetAlbums(albums, {}), 1);
    EXPECT_EQ(albums[0].name, u"Trip & sea");
    EXPECT_EQ(albums[0].size, 3u);

    const std::string picture = MakePicture(300'000);
    ASSERT_EQ(Upload(picture, u"Beach \"1\" & more.jpg"), SOCIAL_OK);
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing 300,000 bytes.
    EXPECT_TRUE(network->GetUpload("Beach \"1\" & more.jpg") == picture);
    EXPECT_THAT(network->GetErrors(), IsEmpty());
    EXPECT_THAT(network->Find("credentials accepted"), SizeIs(2));
}

TEST_F(Facebook, RefusesAWrongPasswordAndAnUntrustedLoginSite)
{
    Start();
    EXPECT_EQ(client->Login(SocialNetwork::kEmail, u"p&ss+w rd"), SOCIAL_REFUSED);
    EXPECT_FALSE(client->IsLoggedIn());
    EXPECT_THAT(network->Find("credentials refused"), SizeIs(2));

    network.reset();
    Start({.trusts_certificate = false});
    // The result is ignored on purpose here: what counts is that the new network's log holds no
    // credentials at all, accepted or refused.
    client->Login(SocialNetwork::kEmail, SocialNetwork::kPassword);
    EXPECT_FALSE(client->IsLoggedIn());
    EXPECT_THAT(network->Find("credentials"), IsEmpty());
}

TEST_F(Facebook, LogsInAgainWhenTheSessionExpiresAndRepeatsTheWholeUpload)
{
    Start({.expires_first_upload = true});
    ASSERT_GE(client->Login(SocialNetwork::kEmail, SocialNetwork::kPassword), 0);
    const std::string picture = MakePicture(5000);
    ASSERT_EQ(Upload(picture, u"a.jpg"), SOCIAL_OK);
    EXPECT_TRUE(network->GetUpload("a.jpg") == picture);
    EXPECT_THAT(network->Find("session expired"), SizeIs(1));
    // One session comes from the explicit login, the other from the login that the expired upload
    // triggers; the caller still sees only SOCIAL_OK.
    EXPECT_THAT(network->Find("Auth.getSession"), SizeIs(2));
    EXPECT_THAT(network->GetErrors(), IsEmpty());
}

TEST_F(Facebook, StopsSendingWhenCancelledHalfWay)
{
    Start();
    ASSERT_GE(client->Login(SocialNetwork::kEmail, SocialNetwork::kPassword), 0);
    int reports = 0;
    client->SetProgress([&](int done, int total, int status) {
        if (status != kSocialUploadStatus)
            return true;
        ++reports;
        // Returning false from the halfway point on cancels the upload, which must then give a
        // negative result.
        return done < total / 2;
    });
    EXPECT_LT(Upload(MakePicture(200'000), u"big.jpg"), 0);
    EXPECT_GT(reports, 50);
    EXPECT_THAT(network->ListUploads(), IsEmpty());
    EXPECT_THAT(network->Find("Photos.upload"), IsEmpty());
}

TEST(FindMissingSettings, NamesEveryEmptyValue)
{
    SocialSettings settings{.api_key = u"k", .rest_server = u"api", .domain = u"d"};
    EXPECT_EQ(FindMissingSettings(settings),
              (std::vector<std::u16string>{u"Secret", u"AppId", u"MobileSite", u"LoginSite", u"MainSite"}));
}

} // namespace
} // namespace orvane::sharing
