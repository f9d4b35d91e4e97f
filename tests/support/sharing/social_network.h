#pragma once

#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <memory>
#include <string>
#include <vector>

namespace orvane::test {

struct SocialNetworkOptions {
    bool expires_first_upload = false; ///< The first picture is answered with an expired session.
    bool trusts_certificate = true;    ///< Whether the device trusts the login site's certificate.
    bool refuses_uploads = false;      ///< Every picture is answered with an error.
};

/// The social network of social_server.py, on loopback, with the device set up to reach it: its hosts,
/// keys and secrets in the registry and its certificate, made for this run, trusted.
class SocialNetwork {
public:
    static constexpr std::u16string_view kEmail = u"ann@social.test";
    static constexpr std::u16string_view kPassword = u"p&ss+w rd=1";

    explicit SocialNetwork(const SocialNetworkOptions& options = {});
    ~SocialNetwork();

    /// The lines of its log, such as {"event": "upload", ...}, as JSON texts.
    std::vector<std::string> GetLog() const;
    /// The log lines that report a request that it found wrong.
    std::vector<std::string> GetErrors() const;
    /// The lines that hold this text.
    std::vector<std::string> Find(std::string_view text) const;

    /// What arrived under that caption.
    std::string GetUpload(std::string_view caption) const;
    std::vector<std::string> ListUploads() const;

private:
    TempFolder folder_;
    std::unique_ptr<Process> server_;
};

} // namespace orvane::test
