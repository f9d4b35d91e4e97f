/*
 * Answers the client's posts from a function instead of the network. `PostRequest` decodes the
 * form, records the request, asks the function and hands its text back as the response.
 * `LoggingIn` wraps such a function so that a test of later pages need not script the login.
 */
#include "tests/support/sharing/scripted_facebook.h"

#include "platform/text/convert.h"

namespace orvane::test {

using namespace platform;

namespace {

// Turns "a%26b+c" into "a&b c". A percent sign with fewer than two characters after it is kept as
// it is.
std::string Unescape(std::string_view text)
{
    std::string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            plain += static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16));
            i += 2;
        } else {
            plain += text[i] == '+' ? ' ' : text[i];
        }
    }
    return plain;
}

// Splits before it unescapes, so an escaped separator stays within its value: "a=1&b=x%26y" gives
// "1" for "a" and "x&y" for "b". A pair without an equals sign gets an empty value, and the later
// of two equal names wins.
std::map<std::string, std::string> DecodeForm(std::string_view body)
{
    std::map<std::string, std::string> form;
    while (!body.empty()) {
        const std::size_t end = std::min(body.find('&'), body.size());
        const std::string_view pair = body.substr(0, end);
        const std::size_t equals = std::min(pair.find('='), pair.size());
        form[Unescape(pair.substr(0, equals))] = Unescape(pair.substr(std::min(equals + 1, pair.size())));
        body.remove_prefix(std::min(end + 1, body.size()));
    }
    return form;
}

} // namespace

// `MakeSettings` has to be static, because it runs before the base class is constructed.
CScriptedFacebook::CScriptedFacebook(Answer answer) : CFacebook(MakeSettings()), answer_(std::move(answer)) {}

sharing::SocialSettings CScriptedFacebook::MakeSettings()
{
    return {.api_key = u"key",
            .secret = u"secret",
            .app_id = u"12345678901",
            .rest_server = u"rest",
            .mobile_site = u"m",
            .login_site = u"login",
            .main_site = u"www",
            .domain = u"social.test"};
}

CScriptedFacebook::Answer CScriptedFacebook::LoggingIn(Answer answer)
{
    return [answer = std::move(answer)](const SiteRequest& request) -> std::optional<std::string> {
        const auto method = request.form.find("method");
        if (method != request.form.end() && method->second == "Auth.createToken")
            return "<Auth_createToken_response>tok</Auth_createToken_response>";
        if (method != request.form.end() && method->second == "Auth.getSession")
            return "<session_key>sk</session_key><secret>ss</secret><uid>1234</uid>";
        // Compares only the start, so that a query after the path does not matter. `PostRequest`
        // has already put a slash in front of paths that came without one.
        if (request.path.starts_with(u"/login.php"))
            return "<a href=\"/logout.php\">Logout</a>";
        return answer(request);
    };
}

// Gives null when the script has no answer. Otherwise the result points to `response_`, which the
// next answered request overwrites.
const std::u16string* CScriptedFacebook::PostRequest(std::u16string_view host, std::u16string_view path,
                                                     const std::string* body, std::uint16_t,
                                                     foundation::CStream*, InternetAccess)
{
    SiteRequest request{std::u16string(host),
                        path.starts_with(u'/') ? std::u16string(path) : u"/" + std::u16string(path),
                        body ? *body : std::string()};
    request.form = DecodeForm(request.body);
    // Recorded before the script is asked, so `GetRequests` also lists requests that get no
    // answer.
    requests_.push_back(request);
    const auto answer = answer_(request);
    if (!answer)
        return nullptr;
    response_ = FromUtf8(*answer);
    return &response_;
}

} // namespace orvane::test
