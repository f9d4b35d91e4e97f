// Every answer of the social network is the input: the REST readers, the page scanners and the HTML decoder
// must take whatever comes.

#include "platform/text/convert.h"
#include "sharing/social/facebook/html_text.h"
#include "tests/support/sharing/scripted_facebook.h"

using namespace orvane;
using namespace orvane::sharing;

// Runs the HTML decoder on the input, then a whole session from login to logout. The results are
// ignored, since with such answers any call may fail; what counts is that each one returns.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string page(platform::AsText({data, size}));
    HtmlToText(platform::FromUtf8(page), kHtmlAll);
    HtmlToText(platform::FromUtf8(page), HtmlFlag::Tags);

    // The same page answers every request, whatever was asked. The lambda holds it by reference,
    // so it must outlive the client.
    test::CScriptedFacebook client([&](const test::SiteRequest&) { return std::optional(page); });
    client.Login(u"ann@social.test", u"pw");
    std::vector<AlbumRecord> albums;
    client.GetAlbums(albums, {});
    std::vector<std::u16string> addresses;
    client.GetPictures({}, addresses, 1, {});
    client.CreateAlbum(u"a", nullptr, {}, {});
    const std::vector<UserRecord*>* friends = nullptr;
    client.GetList(friends, 0);
    client.FetchProfileDetails(nullptr);
    client.GetUsersInfo(u"501");
    const ThreadList* threads = nullptr;
    client.ReadInbox(threads, {InboxFlag::ListThreads, InboxFlag::ReadMessages}, 2, 0);
    // The same reader again with other flags: first with the messages, now for the sent folder.
    client.ReadInbox(threads, {InboxFlag::ListThreads, InboxFlag::SentFolder}, 2, 0);
    client.SendMessage(u"501", u"b", u"s", u"11");
    client.GrantUploadPermission();
    client.Logout();
    return 0;
}
