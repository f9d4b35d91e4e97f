#include "platform/text/convert.h"
#include "tests/support/sharing/scripted_facebook.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using test::CScriptedFacebook;
using test::SiteRequest;
using Pages = std::map<std::u16string, std::string>;

/// Answers a REST call by its method and a page by its path, after a login that succeeds at once.
class ScriptedSite {
public:
    explicit ScriptedSite(Pages pages)
        : pages_(std::move(pages)), client_(CScriptedFacebook::LoggingIn([this](const SiteRequest& request) {
              const auto method = request.form.find("method");
              const auto page = pages_.find(method != request.form.end() ? platform::FromUtf8(method->second)
                                                                         : request.path);
              return page == pages_.end() ? std::nullopt : std::optional(page->second);
          }))
    {
        EXPECT_EQ(client_.Login(u"ann@social.test", u"pw"), SOCIAL_OK);
    }

    CScriptedFacebook& operator*() { return client_; }
    CScriptedFacebook* operator->() { return &client_; }
    Pages& GetPages() { return pages_; }

    /// The form of the last request to that path, or of that method.
    std::map<std::string, std::string> LastForm(std::u16string_view what) const
    {
        for (auto request = client_.GetRequests().rbegin(); request != client_.GetRequests().rend();
             ++request)
            if (request->path == what ||
                platform::FromUtf8(request->form.count("method") ? request->form.at("method") : "") == what)
                return request->form;
        return {};
    }

private:
    Pages pages_;
    CScriptedFacebook client_;
};

std::u16string Field(const UserRecord* record, UserField field)
{
    const std::u16string* value = record ? CSocialClient::GetFieldValue(*record, field) : nullptr;
    return value ? *value : u"(none)";
}

TEST(FacebookPages, FetchFriendsWithTheirProfilesAndTheFriendsPage)
{
    ScriptedSite site({
        {u"Friends.get", "<Friends_get_response><Friends_get_response_elt>501</Friends_get_response_elt>"
                         "<Friends_get_response_elt>502</Friends_get_response_elt></Friends_get_response>"},
        {u"Users.getInfo", "<users_getInfo_response><user><uid>501</uid><name>Bob &amp; Ann</name><pic_big>"
                           "http://p/b.jpg</pic_big><hometown_location><city>Oslo</city><zip>0150</zip>"
                           "</hometown_location><status><message>Out</message></status></user><user><uid>502"
                           "</uid><name>Cy</name></user></users_getInfo_response>"},
        {u"/friends.php?p",
         "<div id=\"results\"><table><tr><td><a href=\"/profile.php?id=501&amp;r=1\">Bob</a>"
         "<a href=\"/x\">Oslo, Norway</a></td></tr><tr><td><a href=\"/p\">Cy</a><a>Student</a>"
         "</td></tr></table></div>"},
        {u"/profile.php?id=501",
         "<img src=\"/string_image.php?ct=abc&amp;fp=1\"/><table><tr><td>ICQ</td><td>"
         "12345</td></tr><tr><td>Skype</td><td>bob.s</td></tr><tr><td>Website</td><td>"
         "<a href=\"http://bob.example\">bob.example</a></td></tr></table>"},
    });
    EXPECT_EQ(site->FetchProfileDetails(nullptr), 0);

    const std::vector<UserRecord*>* friends = nullptr;
    ASSERT_EQ(site->GetList(friends, 60000), 2);
    EXPECT_EQ(site.LastForm(u"Users.getInfo")["uids"], "501,502");
    const std::size_t requests = site->GetRequests().size();
    EXPECT_EQ(site->GetList(friends, 60000), 2);
    EXPECT_EQ(site->GetRequests().size(), requests);

    UserRecord* bob = site->ItemAt(0);
    EXPECT_EQ(Field(bob, UserField::Name), u"Bob & Ann");
    EXPECT_EQ(Field(bob, UserField::PicBig), u"http://p/b.jpg");
    EXPECT_EQ(Field(bob, UserField::HometownCity), u"Oslo");
    EXPECT_EQ(Field(bob, static_cast<UserField>(21)), u"0150");
    EXPECT_EQ(Field(bob, UserField::Status), u"Out");
    EXPECT_EQ(Field(bob, UserField::FriendsPageLine), u"Oslo, Norway");
    int index = 0;
    EXPECT_EQ(Field(site->FindItem(UserField::Name, u"Cy", index), UserField::FriendsPageLine), u"Student");
    EXPECT_EQ(index, 1);
    EXPECT_EQ(site->ItemAt(2), nullptr);

    EXPECT_EQ(site->FetchProfileDetails(bob), SOCIAL_OK);
    EXPECT_EQ(Field(bob, UserField::EmailImage), u"http://m/string_image.php?ct=abc&fp=1");
    EXPECT_EQ(Field(bob, UserField::Icq), u"12345");
    EXPECT_EQ(Field(bob, UserField::Skype), u"bob.s");
    EXPECT_EQ(Field(bob, UserField::Website), u"bob.example");
    // Cy's profile page does not come.
    EXPECT_EQ(site->FetchProfileDetails(nullptr), 0);
}

TEST(FacebookPages, ListPicturesOfTheProfileAlbumAndCreateAlbums)
{
    ScriptedSite site({
        {u"Photos.get", "<photo><src_big>http://p/1b.jpg</src_big><src>http://p/1.jpg</src></photo>"
                        "<photo><src_big>http://p/2b.jpg?a=1&amp;b=2</src_big></photo>"},
        {u"Photos.createAlbum", "<Photos_createAlbum_response><aid>88</aid></Photos_createAlbum_response>"},
    });
    std::vector<std::u16string> addresses;
    ASSERT_EQ(site->GetPictures({}, addresses, 0, {}), 2);
    EXPECT_THAT(addresses, testing::ElementsAre(u"http://p/1b.jpg", u"http://p/2b.jpg?a=1&b=2"));
    EXPECT_EQ(site.LastForm(u"Photos.get")["aid"], std::to_string(1234ULL << 32 | 0xFFFFFFFDULL));
    EXPECT_EQ(site->GetPictures({}, addresses, 2, u"77"), 1);
    EXPECT_EQ(site.LastForm(u"Photos.get")["aid"], "77");
    for (const char16_t* bad : {u"1234567890123456", u"12ab", u"0"})
        EXPECT_EQ(site->GetPictures(bad, addresses, 0, {}), SOCIAL_BAD_UID) << platform::ToUtf8(bad);

    std::u16string aid;
    EXPECT_EQ(site->CreateAlbum({}, &aid, {}, {}), SOCIAL_MISSING_ARGUMENT);
    ASSERT_EQ(site->CreateAlbum(u"Trip & sea=1", &aid, u"Oslo", {}), SOCIAL_OK);
    EXPECT_EQ(aid, u"88");
    const auto form = site.LastForm(u"Photos.createAlbum");
    EXPECT_EQ(form.at("name"), "Trip & sea=1");
    EXPECT_EQ(form.at("location"), "Oslo");
    EXPECT_EQ(form.count("description"), 0u);
}

constexpr const char* kInbox =
    "<a href=\"/logout.php\">Logout</a><div id=\"results\"><table>"
    "<tr><td><a href=\"/inbox/readmessage.php?all=1&amp;t=11&amp;id=501&amp;f=1\"><b>Bob</b></a><br />Dec 3"
    "<div>Hi there</div></td></tr>"
    "<tr><td><a href=\"/inbox/readmessage.php?all=1&amp;t=12&amp;id=502&amp;f=1\">Cy &amp; Co</a><br />Dec 2"
    "<div>Old &amp; new</div></td></tr></table></div><div class=\"pager\"><a href=\"?s=10\">Next</a></div>";
constexpr const char* kSecondInboxPage =
    "<a href=\"/logout.php\">Logout</a><div id=\"results\"><table>"
    "<tr><td><a href=\"/x?&amp;t=13&amp;id=503&amp;\">Dee</a><br />Nov 1<div>Long ago</div></td></tr>"
    "</table></div><div class=\"pager\">1 2</div>";
constexpr const char* kThread =
    "<div class=\"nopad\"><a href=\"/profile.php?id=501\">Bob</a> <a href=\"/inbox/\">Inbox</a>"
    "<dl><dt>a</dt><dd>x</dd><dt>b</dt><dd>y</dd><dt>From</dt><dd>Bob</dd><dt>Text</dt><dd>Hi there, "
    "<b>friend</b></dd></dl><div class=\"sectitle\">Older</div><dl><dt><small>(Me)</small> 1234</dt>"
    "<dd>Earlier</dd><dt><small>(Bob)</small> 501</dt><dd>First</dd></dl></div>";

TEST(FacebookPages, ReadTheInboxPageByPageUntilNothingIsNew)
{
    ScriptedSite site({{u"/inbox/", kInbox},
                       {u"/inbox/?s=10", kSecondInboxPage},
                       {u"/inbox/readmessage.php?all=1&t=11", kThread}});
    const ThreadList* threads = nullptr;
    ASSERT_EQ(site->ReadInbox(threads, InboxFlag::ListThreads, 3, 0), 3);
    ASSERT_EQ(threads->size(), 3u);
    const ThreadRecord& bob = threads->front();
    EXPECT_EQ(bob.id, u"11");
    EXPECT_EQ(bob.party_id, u"501");
    EXPECT_EQ(bob.party_name, u"Bob");
    EXPECT_EQ(bob.date, u"Dec 3");
    EXPECT_TRUE(bob.flags.Has(ThreadFlag::Unread));
    EXPECT_EQ(std::next(threads->begin())->party_name, u"Cy & Co");
    EXPECT_EQ(std::next(threads->begin())->snippet, u"Old & new");
    EXPECT_EQ(threads->back().party_name, u"Dee");

    // Nothing newer than the first listed thread: one page is read, and the list stays.
    const std::size_t requests = site->GetRequests().size();
    EXPECT_EQ(site->ReadInbox(threads, {InboxFlag::ListThreads, InboxFlag::UnreadOnly}, 3, 0), 3);
    EXPECT_EQ(site->GetRequests().size(), requests + 1);

    ThreadRecord& thread = const_cast<ThreadRecord&>(threads->front());
    ASSERT_EQ(site->ReadInbox(threads, InboxFlag::ReadMessages, 1, 0, &thread), 3);
    std::vector<std::u16string> messages;
    for (const MessageRecord& message : thread.messages)
        messages.push_back(message.author + u": " + message.text + (message.is_own ? u" (own)" : u""));
    EXPECT_THAT(messages,
                testing::ElementsAre(u"Bob: Hi there, friend", u"Me: Earlier (own)", u"Bob: First"));
    // A second read finds the newest message known, and adds nothing.
    EXPECT_EQ(site->ReadThread(thread, false, 1, 1), 3);
    EXPECT_EQ(site->ReadInbox(threads, {}, 1, 0), SOCIAL_MISSING_ARGUMENT);
}

TEST(FacebookPages, SendMessagesThroughTheComposeForm)
{
    ScriptedSite site({{u"/inbox/?compose&ids=501%2C502",
                        "<a href=\"/logout.php\">x</a><input name=\"post_form_id\" value=\"pf9\"/>"},
                       {u"/a/inbox/", "<div class=\"notice\">Sent</div>"}});
    EXPECT_EQ(site->SendMessage(u"501,502", u"body", {}, {}), SOCIAL_MISSING_ARGUMENT);
    ASSERT_EQ(site->SendMessage(u"501,502", u"See you & bye+", u"Hi=there", u"11"), SOCIAL_OK);
    const auto form = site.LastForm(u"/a/inbox/");
    EXPECT_EQ(form.at("post_form_id"), "pf9");
    EXPECT_EQ(form.at("ids"), "501,502");
    EXPECT_EQ(form.at("subject"), "Hi=there");
    EXPECT_EQ(form.at("body"), "See you & bye+");
    EXPECT_EQ(form.at("t"), "11");

    site.GetPages()[u"/a/inbox/"] = "<div>Try again</div>";
    EXPECT_EQ(site->SendMessage(u"501,502", u"b", u"s", {}), SOCIAL_MISSING_MARKER);
}

TEST(FacebookPages, LogInWithAWebSessionAcceptingTheTermsAndLogOut)
{
    CScriptedFacebook client([](const SiteRequest& request) -> std::optional<std::string> {
        const std::string method = request.form.count("method") ? request.form.at("method") : "";
        if (method == "Auth.createToken")
            return "<Auth_createToken_response>tok</Auth_createToken_response>";
        if (method == "Auth.getSession")
            return "<session_key>sk</session_key><secret>ss</secret><uid>1234</uid>";
        if (request.path.starts_with(u"/login.php"))
            return "<a href=\"/logout.php\">x</a><a "
                   "href=\"http://www.social.test/tos.php?x\">Terms</a><input "
                   "name=\"post_form_id\" value=\"tf1\"/>";
        if (request.path.starts_with(u"/tos.php"))
            return "<html>Thanks</html>";
        if (request.path == u"/logout.php")
            return "<html>Bye</html>";
        return std::nullopt;
    });
    ASSERT_EQ(client.Login(u"ann", u"pw"), SOCIAL_OK);
    EXPECT_TRUE(client.IsLoggedIn());
    std::vector<std::u16string> visited;
    for (const SiteRequest& request : client.GetRequests()) {
        EXPECT_EQ(request.form.count("email"), 0u);
        visited.push_back(request.host + request.path.substr(0, request.path.find(u'?')));
    }
    EXPECT_THAT(visited, testing::ElementsAre(u"rest/restserver.php", u"m/login.php", u"www/tos.php",
                                              u"rest/restserver.php"));
    EXPECT_EQ(client.GetRequests()[2].form.at("post_form_id"), "tf1");
    EXPECT_EQ(client.GetRequests()[2].form.at("auth_token"), "tok");

    EXPECT_EQ(client.Logout(), SOCIAL_OK);
}

TEST(FacebookPages, AnExpiredSessionAnswerToTheLoginsOwnCallsFailsTheLoginOnce)
{
    constexpr std::string_view kExpired = "<error_response><error_code>102</error_code></error_response>";
    struct Case {
        std::string expiring; ///< The method answered with an expired session.
        bool logs_in_first;   ///< The login succeeds, and the album list meets the expired session.
        int result;
        std::size_t requests;
    };
    const Case cases[] = {
        {"Auth.createToken", false, SOCIAL_MISSING_ELEMENT, 1},
        {"Auth.getSession", false, SOCIAL_NO_SESSION_DATA, 3},
        // The album list logs in again once, and that login's own session call fails it.
        {"Photos.getAlbums", true, SOCIAL_NO_ANSWER, 4},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.expiring);
        std::map<std::string, int> expired_answers;
        bool getting_albums = false;
        CScriptedFacebook client([&](const SiteRequest& request) -> std::optional<std::string> {
            const std::string method = request.form.count("method") ? request.form.at("method") : "";
            // A bounded server, so that a client that logs in from its login ends all the same.
            const bool expires = method == test.expiring || (getting_albums && method == "Auth.getSession");
            if (expires && expired_answers[method]++ < 10)
                return std::string(kExpired);
            if (method == "Auth.createToken")
                return "<Auth_createToken_response>tok</Auth_createToken_response>";
            if (method == "Auth.getSession")
                return "<session_key>sk</session_key><secret>ss</secret><uid>1234</uid>";
            if (method == "Photos.getAlbums")
                return "<photos_getAlbums_response></photos_getAlbums_response>";
            if (request.path.starts_with(u"/login.php"))
                return "<a href=\"/logout.php\">x</a>";
            return std::nullopt;
        });
        if (test.logs_in_first) {
            ASSERT_EQ(client.Login(u"ann", u"pw"), SOCIAL_OK);
            getting_albums = true;
            const std::size_t before = client.GetRequests().size();
            std::vector<AlbumRecord> albums;
            EXPECT_EQ(client.GetAlbums(albums, {}), test.result);
            EXPECT_EQ(client.GetRequests().size() - before, test.requests);
        } else {
            EXPECT_EQ(client.Login(u"ann", u"pw"), test.result);
            EXPECT_EQ(client.GetRequests().size(), test.requests);
        }
        EXPECT_FALSE(client.IsLoggedIn());
    }
}

} // namespace
} // namespace orvane::sharing
