/*
 * Runs the HTTP client against a server inside the test process that answers for a made-up host
 * name. A test tells the server what to serve, opens a request on the shared session, sends it and
 * reads the body to its end. The server can also withhold, stall or shorten an answer, which
 * brings out the client's timeouts, cancelling and error codes. Address splitting is tested by
 * itself, without a server.
 */
#include "platform/net/connection_manager.h"
#include "platform/net/http.h"
#include "platform/system/thread.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "tests/support/platform/http_server.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

namespace orvane::platform {
namespace {

using Delivery = test::HttpReply::Delivery;

class Http : public testing::Test {
protected:
    Http() { server.StandInFor(u"pictures.example"); }

    std::shared_ptr<HttpRequest> Open(std::u16string_view path)
    {
        return *HttpRequest::Open(session, {.host = u"pictures.example"}, u"GET", path);
    }

    // A count below the block size marks the end, so Read has to fill the block as long as the
    // body goes on. A body of exactly 30000 bytes takes a second read that returns 0. On an error
    // the text gathered so far is dropped and only the code is returned.
    static Result<std::string> ReadAll(HttpRequest& request)
    {
        std::string body;
        std::vector<std::uint8_t> block(30000);
        for (;;) {
            const auto count = request.Read(block);
            if (!count)
                return count.error();
            body += AsText(std::span(block).first(*count));
            if (*count < block.size())
                return body;
        }
    }

    test::TestDevice device;
    test::HttpServer server;
    InternetSession session{.agent = u"Test Agent"};
};

TEST(InternetCrackUrl, SplitsAnAddress)
{
    // The expected text is user and password run together, then host, port and path. The last @
    // before the path ends the password, so "p@ss" stays whole. A missing port becomes 80 or 21 by
    // the scheme, an empty path becomes "/", and the part after # is dropped.
    const std::pair<std::u16string_view, std::u16string_view> cases[] = {
        {u"HTTP://host", u"|host|80|/"},
        {u"https://me:p@ss@host:8443/a/b?c=d#top", u"mep@ss|host|8443|/a/b?c=d"},
        {u"ftp://[::1]?x", u"|[::1]|21|/?x"},
    };
    for (const auto& [address, expected] : cases) {
        const UrlComponents parts = InternetCrackUrl(address).value_or({});
        const InternetServer& server = parts.server;
        EXPECT_EQ(
            Format(u"%s%s|%s|%u|%s", server.user, server.password, server.host, server.port, parts.path),
            expected);
    }
    // In turn: a scheme that isn't handled, no host, a space in the host, a port above 65535, and
    // no scheme.
    for (const char16_t* bad :
         {u"file:///etc/passwd", u"http://", u"http://a b/", u"http://host:70000/", u"host/a"})
        EXPECT_FALSE(InternetCrackUrl(bad)) << ToUtf8(bad);
}

TEST_F(Http, FetchesABodyThroughARedirection)
{
    std::string body;
    // Counting upwards gives a body that doesn't repeat at regular distances, so a block lost,
    // doubled or swapped while reading shows up. It is long enough to need more than 30 reads.
    for (int number = 0; body.size() < 1'000'000; ++number)
        body += std::to_string(number);
    // The path must arrive as UTF-8 with its space and line break escaped. A raw line break would
    // end the request line early.
    server.Serve("/old%20%C3%A9%0D%0A", {.status = 302, .body = "moved", .headers = {"Location: /new"}});
    server.Serve("/new", {.body = body});

    const auto request = Open(u"/old é\r\n");
    // A line break inside a header would smuggle in a second one, so the whole header is refused.
    EXPECT_EQ(request->AddHeader(u"A: b\r\nC: d"), ErrorCode::InvalidParameter);
    ASSERT_EQ(request->AddHeader(u"A: b"), ErrorCode::Success);
    ASSERT_EQ(request->Send(), ErrorCode::Success);
    EXPECT_EQ(request->GetStatusCode(), 200);
    EXPECT_EQ(request->GetContentLength(), body.size());
    EXPECT_TRUE(ReadAll(*request).value_or("") == body);
    EXPECT_EQ(request->GetPosition(), body.size());

    // The first request is the one made before the redirection was followed.
    auto headers = server.GetRequests().at(0).headers;
    EXPECT_EQ(headers["host"], "pictures.example");
    EXPECT_EQ(headers["user-agent"], "Test Agent");
    EXPECT_EQ(headers["a"], "b");
    EXPECT_TRUE(ConnMgrEstablishConnectionSync());
}

TEST_F(Http, ARedirectionCannotReachLocalFiles)
{
    server.Serve("/", {.status = 302, .headers = {"Location: file:///etc/passwd"}});
    EXPECT_EQ(Open(u"/")->Send(), ErrorCode::InternetUnrecognizedScheme);
}

TEST_F(Http, TellsABodyWithoutLengthFromOneCutShort)
{
    server.Serve("/open", {.status = 404, .body = "whole", .delivery = Delivery::WithoutLength});
    server.Serve("/cut", {.body = "half of it", .delivery = Delivery::CutShort});

    const auto open = Open(u"/open");
    ASSERT_EQ(open->Send(), ErrorCode::Success);
    // An error status is still a complete answer, so Send succeeds and the caller has to look at
    // the status.
    EXPECT_EQ(open->GetStatusCode(), 404);
    EXPECT_EQ(open->GetContentLength(), std::nullopt);
    EXPECT_EQ(ReadAll(*open).value_or(""), "whole");

    const auto cut = Open(u"/cut");
    ASSERT_EQ(cut->Send(), ErrorCode::Success);
    EXPECT_EQ(ReadAll(*cut).error(), ErrorCode::InternetConnectionAborted);
}

TEST_F(Http, AReadThatTimedOutCanBeTriedAgain)
{
    server.Serve("/", {.body = "first second", .delivery = Delivery::Stalled});
    const auto request = Open(u"/");
    ASSERT_EQ(request->Send(), ErrorCode::Success);
    request->SetReceiveTimeout(50);
    // ReadAll discards its own text here, yet the second call returns the body from its first
    // letter. A read that times out must therefore keep the bytes that have already arrived for
    // the next one.
    EXPECT_EQ(ReadAll(*request).error(), ErrorCode::InternetTimeout);
    server.Resume();
    request->SetReceiveTimeout(20000);
    EXPECT_EQ(ReadAll(*request).value_or(""), "first second");
}

TEST_F(Http, ASilentServerEndsInATimeOutOrACancel)
{
    const Event asked;
    server.Handle("/", [asked](const test::ReceivedRequest&) {
        asked.Set();
        return test::HttpReply{.delivery = Delivery::Never};
    });
    const auto request = Open(u"/");
    Thread::Create([asked, request] {
        // Waiting for the event makes sure that the server has the request, so the cancel meets a
        // Send that is waiting for an answer. The lambda holds the request by shared pointer,
        // which keeps it alive for as long as the thread runs.
        WaitForSingleObject(asked, kInfinite);
        request->Cancel();
        return 0;
    });
    EXPECT_EQ(request->Send(), ErrorCode::InternetCancelled);

    session.receive_timeout = 50;
    EXPECT_EQ(Open(u"/")->Send(), ErrorCode::InternetTimeout);
}

TEST_F(Http, AClosedPortCannotBeReached)
{
    // The temporary server takes over the host name and is gone at the end of this statement, so
    // the name now leads to a port where nobody listens.
    test::HttpServer().StandInFor(u"pictures.example");
    EXPECT_EQ(Open(u"/")->Send(), ErrorCode::InternetCannotConnect);
}

} // namespace
} // namespace orvane::platform
