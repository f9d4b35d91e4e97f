/*
 * Runs a Python server as the social network and points the device at it. The constructor makes a
 * certificate, starts the server with it, reads the ports that the server prints and only then
 * writes the registry, since the redirects need those ports. Afterwards the two sides meet in the
 * temporary folder: the server is given a log file and an "out" folder there, and the query
 * methods read them afresh at each call.
 */
#include "tests/support/sharing/social_network.h"

#include "platform/net/session.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "sharing/social/social_settings.h"
#include "tests/support/paths.h"

#include <algorithm>
#include <filesystem>
#include <gtest/gtest.h>
#include <sstream>

namespace orvane::test {

using namespace platform;

namespace {

// These go both to the server's command line and into the device's registry, so the two sides
// agree on them.
constexpr std::u16string_view kApiKey = u"0123456789abcdef0123456789abcdef";
constexpr std::u16string_view kSecret = u"fedcba9876543210fedcba9876543210";
constexpr std::u16string_view kAppId = u"12345678901";

void SetSetting(std::u16string_view name, std::u16string_view value)
{
    RegistrySetString(RegRoot::LocalMachine, sharing::kSocialKey, name, value);
}

void Redirect(std::u16string_view host, std::uint16_t port, std::string_view target)
{
    RegistrySetString(RegRoot::LocalMachine, kRedirectsKey, Format(u"%s:%u", host, port),
                      Format(u"127.0.0.1:%s", target));
}

} // namespace

SocialNetwork::SocialNetwork(const SocialNetworkOptions& options)
{
    const auto dir = folder_.Path();
    std::filesystem::create_directories(dir / "out");
    // A self-signed certificate whose key has no passphrase. Its name has to be the host that is
    // redirected for port 443 below, or it would not match the login site. A failure is reported
    // by an expectation, which does not stop the constructor.
    const ProcessResult made =
        RunProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj",
                    "/CN=login.social.test", "-addext", "subjectAltName=DNS:login.social.test", "-keyout",
                    dir / "key.pem", "-out", dir / "cert.pem"});
    EXPECT_EQ(made.status, 0) << made.err;

    std::vector<std::string> command{
        "python3",    (SourceDir() / "tests/support/sharing/social_server.py").string(),
        "--api-key",  ToUtf8(kApiKey),
        "--secret",   ToUtf8(kSecret),
        "--app-id",   ToUtf8(kAppId),
        "--email",    ToUtf8(kEmail),
        "--password", ToUtf8(kPassword),
        "--out",      dir / "out",
        "--log",      dir / "log.jsonl",
        "--cert",     dir / "cert.pem",
        "--key",      dir / "key.pem"};
    if (options.expires_first_upload)
        command.emplace_back("--expire-once");
    if (options.refuses_uploads)
        command.emplace_back("--refuse-uploads");
    server_ = std::make_unique<Process>(command);
    // The first line of output holds two ports, the plain one and then the secure one. If it has
    // fewer than two words, `secure` stays empty, which the check below reports.
    std::istringstream ports(server_->ReadLine());
    std::string plain, secure;
    ports >> plain >> secure;
    EXPECT_FALSE(secure.empty()) << "the social network did not start";

    // Three hosts share the plain port; only the login site is reached over the secure one.
    for (const auto* host : {u"api.social.test", u"m.social.test", u"www.social.test"})
        Redirect(host, 80, plain);
    Redirect(u"login.social.test", 443, secure);
    // The server presents the same certificate either way; the option decides only whether the
    // device is given its path.
    RegistrySetString(RegRoot::LocalMachine, kCertificatesKey, kCertificatesValue,
                      options.trusts_certificate ? FromUtf8((dir / "cert.pem").string()) : u"");
    SetSetting(u"ApiKey", kApiKey);
    SetSetting(u"Secret", kSecret);
    SetSetting(u"AppId", kAppId);
    SetSetting(u"RestServer", u"api.social.test");
    SetSetting(u"MobileSite", u"m.social.test");
    SetSetting(u"LoginSite", u"login.social.test");
    SetSetting(u"MainSite", u"www.social.test");
    SetSetting(u"Domain", u"social.test");
}

// Members are destroyed in reverse order, so `server_` goes before `folder_`, whose files it was
// started with.
SocialNetwork::~SocialNetwork() = default;

// A log that does not exist yet counts as empty.
std::vector<std::string> SocialNetwork::GetLog() const
{
    std::vector<std::string> lines;
    if (!std::filesystem::exists(folder_.Path() / "log.jsonl"))
        return lines;
    std::istringstream log(ReadDesktopFile(folder_.Path() / "log.jsonl"));
    for (std::string line; std::getline(log, line);)
        lines.push_back(line);
    return lines;
}

// Compares plain text and does not parse the JSON, so a match may lie in a key or in a value.
std::vector<std::string> SocialNetwork::Find(std::string_view text) const
{
    std::vector<std::string> lines = GetLog();
    std::erase_if(lines, [&](const std::string& line) { return line.find(text) == line.npos; });
    return lines;
}

std::vector<std::string> SocialNetwork::GetErrors() const
{
    // The quotes belong to the search, so the bare word within a longer message does not count.
    return Find("\"error\"");
}

std::string SocialNetwork::GetUpload(std::string_view caption) const
{
    return ReadDesktopFile(folder_.Path() / "out" / caption);
}

// Sorted, because a directory is listed in no particular order.
std::vector<std::string> SocialNetwork::ListUploads() const
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.Path() / "out"))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace orvane::test
