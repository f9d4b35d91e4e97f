#pragma once

#include "sharing/social/facebook/facebook.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace orvane::test {

/// A request as the client posted it, with its form decoded.
struct SiteRequest {
    std::u16string host;
    std::u16string path;
    std::string body;
    std::map<std::string, std::string> form; ///< Of a form body; the REST method is form["method"].
};

/// The social network's client, answered by a script in place of the network: for trying its page scanners
/// on small pages.
class CScriptedFacebook : public sharing::CFacebook {
public:
    using Answer = std::function<std::optional<std::string>(const SiteRequest&)>;

    explicit CScriptedFacebook(Answer answer);

    /// The settings of every test: hosts "rest", "m", "login" and "www", domain "social.test".
    static sharing::SocialSettings MakeSettings();

    /// Answers the calls and pages of a login that succeeds at once, and then `answer`.
    static Answer LoggingIn(Answer answer);

    const std::vector<SiteRequest>& GetRequests() const { return requests_; }

protected:
    const std::u16string* PostRequest(std::u16string_view host, std::u16string_view path,
                                      const std::string* body, std::uint16_t port,
                                      foundation::CStream* stream, platform::InternetAccess access) override;

private:
    Answer answer_;
    std::vector<SiteRequest> requests_;
};

} // namespace orvane::test
