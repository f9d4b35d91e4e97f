/*
 * Runs CUploadTemplate end to end over loopback, with Python processes as template, picture and
 * FTP servers and a TestUploadSink that hands out pictures and gathers messages, progress and the
 * abort state. Redirect maps a public host and port to a local port through the registry, so
 * templates keep their ordinary addresses. A test starts its servers first, because a port is
 * known only once the process prints it, then redirects, then uploads. The results are judged by
 * the files the servers stored and by the sink's counters.
 */
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "platform/net/session.h"
#include "platform/system/error_text.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "sharing/upload/upload_strings.h"
#include "sharing/upload/upload_template.h"
#include "tests/sharing/upload/test_sink.h"
#include "tests/support/paths.h"
#include "tests/support/platform/http_server.h"
#include "tests/support/platform/process.h"
#include "tests/support/platform/test_device.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

// Uploads through the templates of docs/upload-templates, to servers that check what arrives on their own.

namespace orvane::sharing {
namespace {

namespace fs = std::filesystem;

// Tests that expect success pass the same digits to UploadServer as a narrow literal; the two must
// agree, or the server refuses the signature.
constexpr std::u16string_view kSecret = u"00112233445566ff";
constexpr std::string_view kPython = "/usr/bin/python3";

fs::path ScriptPath(std::string_view name)
{
    return test::SourceDir() / "tests/sharing/upload" / name;
}

std::string ReadTemplateFromDocs(std::string_view name)
{
    return test::ReadDesktopFile(test::SourceDir() / "docs/upload-templates" / name);
}

// A file that cannot be opened gives an empty vector, so a missing upload shows up as a mismatch
// with the picture's bytes.
std::vector<std::uint8_t> ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Redirect(std::u16string_view host_and_port, std::uint16_t to_port)
{
    ASSERT_EQ(platform::RegistrySetString(platform::RegRoot::LocalMachine, platform::kRedirectsKey,
                                          host_and_port, platform::Format(u"127.0.0.1:%u", to_port)),
              ErrorCode::Success);
}

/// The picture-sharing service and its template server, on loopback.
class UploadServer {
public:
    explicit UploadServer(std::string_view secret, std::vector<std::string> tls = {})
    {
        std::vector<std::string> command = {std::string(kPython),
                                            ScriptPath("upload_server.py").string(),
                                            folder_.Path().string(),
                                            "--secret",
                                            std::string(secret),
                                            "--png",
                                            "t/form.png",
                                            "--png",
                                            "t/ftp.png"};
        // The vector holds the certificate path and then the key path; when it is empty, the
        // server gets no --tls argument.
        if (!tls.empty()) {
            command.push_back("--tls");
            command.insert(command.end(), tls.begin(), tls.end());
        }
        // The list mixes CRLF and LF line ends and holds a line without a comma and an entry whose
        // icon is not a PNG. Only Web form and FTP may survive in the client's provider list.
        test::WriteDesktopFile(folder_.Path() / "t/upl_provs.txt",
                               "Web form,form.png\r\nno comma here\nBroken,broken.png\nFTP,ftp.png\n");
        test::WriteDesktopFile(folder_.Path() / "t/broken.png", "GIF89a, not a PNG");
        // The templates are copied from the docs folder, so a change to those documents is tested
        // here too.
        test::WriteDesktopFile(folder_.Path() / "t/Web form.txt", ReadTemplateFromDocs("web-form.txt"));
        test::WriteDesktopFile(folder_.Path() / "t/FTP.txt", ReadTemplateFromDocs("ftp.txt"));
        // Started only after the folder is filled. The first line the script prints is its port;
        // std::stoi throws if that line does not begin with a number, which ends the test at once.
        process_ = std::make_unique<test::Process>(command);
        port_ = static_cast<std::uint16_t>(std::stoi(process_->ReadLine()));
    }

    std::uint16_t GetPort() const { return port_; }
    fs::path Received(std::string_view name) const { return folder_.Path() / "received" / name; }

    /// One line of JSON per upload that reached the server.
    std::vector<std::string> GetLog() const
    {
        std::vector<std::string> lines;
        // A missing log means that no upload has arrived, and gives an empty list.
        std::istringstream log(fs::exists(Received("log.json")) ? test::ReadDesktopFile(Received("log.json"))
                                                                : "");
        for (std::string line; std::getline(log, line);)
            lines.push_back(line);
        return lines;
    }

private:
    // Declared before process_, so it is destroyed after it and the folder outlasts the server
    // that uses it.
    test::TempFolder folder_;
    std::unique_ptr<test::Process> process_;
    std::uint16_t port_ = 0;
};

// The order of the members matters: folder_ must exist before process_ is given its path, and
// port_ is read from the output of process_.
class FtpServer {
public:
    FtpServer()
        : process_({std::string(kPython), ScriptPath("ftp_server.py").string(), folder_.Path().string()}),
          port_(static_cast<std::uint16_t>(std::stoi(process_.ReadLine())))
    {
    }

    std::uint16_t GetPort() const { return port_; }
    const fs::path& Folder() const { return folder_.Path(); }

private:
    test::TempFolder folder_;
    test::Process process_;
    std::uint16_t port_;
};

class TemplateServerTest : public testing::Test {
protected:
    TemplateServerTest()
    {
        // At 32 KiB a piece, 100000 bytes take four pieces (three full ones make 98304, then 1696)
        // and 70001 take three. Neither size is a multiple of the piece, so a short last piece is
        // covered as well. The upper-case PNG extension must still be sent as image/png.
        sink_.pictures = {
            {u"\\My Documents\\one.jpg", test::MakePictureBytes(100000, 1)},
            {u"\\My Documents\\two.PNG", test::MakePictureBytes(70001, 2)},
        };
    }

    // The scheme decides which port a test has to redirect: 80 for http, 443 for https.
    UploadTemplateSettings Settings(std::u16string_view scheme = u"http") const
    {
        return {std::u16string(scheme) + u"://templates.example.com/t", std::u16string(kSecret)};
    }

    /// What the upload session does: list the providers, and run the one asked for.
    bool Upload(std::u16string_view provider, UploadTemplateSettings settings)
    {
        CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), std::move(settings));
        providers_ = upload.FetchProviders();
        // A provider that is not in the fetched list gives false without any template being run,
        // so a failed fetch also ends here. The list stays in providers_ for the test to inspect.
        const auto found = std::find(providers_.names.begin(), providers_.names.end(), provider);
        if (found == providers_.names.end())
            return false;
        return upload.RunTemplate(*found);
    }

    test::TestDevice device_;
    test::TestUploadSink sink_;
    TemplateProviders providers_;
};

TEST_F(TemplateServerTest, SendsEveryPictureThroughAWebForm)
{
    UploadServer server("00112233445566ff");
    Redirect(u"templates.example.com:80", server.GetPort());
    Redirect(u"upload.example.com:80", server.GetPort());
    foundation::CRegKey values(kTemplateValuesKey);
    ASSERT_TRUE(values.Open(foundation::RegAccess::Write));
    // The ampersand and plus sign have a meaning of their own in encoded forms; the server's log
    // must show the title unchanged.
    values.SetString(u"Title", u"Beach & sea + sun");
    // Written raw, the quote would end the file name and the line break would start a new header
    // line.
    sink_.pictures.push_back(
        {u"a\"; name=\"x\r\nContent-Type: text-html.jpg", test::MakePictureBytes(10, 3)});

    ASSERT_TRUE(Upload(u"Web form", Settings()));

    EXPECT_EQ(providers_.names, (std::vector<std::u16string>{u"Web form", u"FTP"}));
    ASSERT_TRUE(providers_.icons);
    EXPECT_EQ(providers_.icons->GetImageCount(), 2);
    EXPECT_EQ(ReadBytes(server.Received("one.jpg")), sink_.pictures[0].bytes);
    EXPECT_EQ(ReadBytes(server.Received("two.PNG")), sink_.pictures[1].bytes);
    const auto log = server.GetLog();
    // Three entries for three pictures: each one travels in a request of its own.
    ASSERT_EQ(log.size(), 3u);
    for (const auto& entry : log) {
        EXPECT_NE(entry.find("\"parts\": 3"), std::string::npos) << entry;
        EXPECT_NE(entry.find("\"signed\": true"), std::string::npos) << entry;
        EXPECT_NE(entry.find("\"title\": \"Beach & sea + sun\""), std::string::npos) << entry;
        EXPECT_NE(entry.find("\"agent\": \"MSIE 6.0\""), std::string::npos) << entry;
    }
    EXPECT_NE(log[0].find("\"type\": \"image/jpeg\""), std::string::npos) << log[0];
    EXPECT_NE(log[1].find("\"type\": \"image/png\""), std::string::npos) << log[1];
    // The odd name stayed inside its quotes: one file part, of the picture's type, with the name escaped.
    EXPECT_NE(log[2].find(
                  R"("filename": "a%22; name=%22x%0D%0AContent-Type: text-html.jpg", "type": "image/jpeg")"),
              std::string::npos)
        << log[2];
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_TRUE(sink_.GetError().empty());
    EXPECT_GE(sink_.progress_calls, 6); // pieces of 32 KiB
}

TEST_F(TemplateServerTest, StopsAndSaysWhyWhenTheServerRefuses)
{
    // The differing secret makes the server reject the first picture. The single log entry shows
    // that the second was never sent, and the server's own words become both the error and the
    // only message.
    UploadServer server("another secret");
    Redirect(u"templates.example.com:80", server.GetPort());
    Redirect(u"upload.example.com:80", server.GetPort());

    EXPECT_FALSE(Upload(u"Web form", Settings()));

    EXPECT_EQ(server.GetLog().size(), 1u);
    EXPECT_TRUE(sink_.IsAborted());
    EXPECT_EQ(sink_.GetError(), u"Invalid signature");
    EXPECT_EQ(sink_.messages, std::vector<std::u16string>{u"Invalid signature"});
}

TEST_F(TemplateServerTest, CancelsHalfWayWithoutAReport)
{
    UploadServer server("00112233445566ff");
    Redirect(u"templates.example.com:80", server.GetPort());
    Redirect(u"upload.example.com:80", server.GetPort());
    // The second report falls within the first picture, which needs four pieces, so only one
    // picture is handed out and it stays incomplete.
    sink_.stop_at_progress = 2;

    EXPECT_FALSE(Upload(u"Web form", Settings()));

    EXPECT_EQ(sink_.progress_calls, 2);
    EXPECT_EQ(sink_.handed_out, 1u);
    EXPECT_TRUE(sink_.messages.empty());
    // Holds for a truncated file as well as for none at all.
    EXPECT_NE(ReadBytes(server.Received("one.jpg")), sink_.pictures[0].bytes);
}

TEST_F(TemplateServerTest, StoresEveryPictureByFtp)
{
    UploadServer server("00112233445566ff");
    FtpServer ftp;
    // The provider list and the template come over HTTP; only the pictures go to the FTP server.
    Redirect(u"templates.example.com:80", server.GetPort());
    Redirect(u"ftp.example.com:21", ftp.GetPort());

    ASSERT_TRUE(Upload(u"FTP", Settings()));

    EXPECT_EQ(ReadBytes(ftp.Folder() / "Orvane/one.jpg"), sink_.pictures[0].bytes);
    EXPECT_EQ(ReadBytes(ftp.Folder() / "Orvane/two.PNG"), sink_.pictures[1].bytes);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TemplateServerTest, SendsNoPictureOfUnknownSize)
{
    FtpServer ftp;
    Redirect(u"ftp.example.com:21", ftp.GetPort());
    sink_.sizes_unknown = true;
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), Settings());
    // Setting the text directly skips the provider list and the download, so no template server is
    // needed here.
    upload.SetTemplateText(ReadTemplateFromDocs("ftp.txt"));

    EXPECT_FALSE(upload.RunTemplate(u"FTP"));

    EXPECT_FALSE(fs::exists(ftp.Folder() / "Orvane/one.jpg"));
    // The picture is handed out before its size is found to be unknown; nothing is stored, and the
    // user gets one message.
    EXPECT_EQ(sink_.handed_out, 1u);
    EXPECT_EQ(sink_.messages.size(), 1u);
}

TEST_F(TemplateServerTest, AnUploadThatTheUserStopsBetweenPicturesFailsWithoutAReport)
{
    FtpServer ftp;
    Redirect(u"ftp.example.com:21", ftp.GetPort());
    // The first picture has to be stored whole and the second not even created. There is no
    // message, as the user made the choice to stop.
    sink_.stop_at_picture = 2;
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), Settings());
    upload.SetTemplateText(ReadTemplateFromDocs("ftp.txt"));

    EXPECT_FALSE(upload.RunTemplate(u"FTP"));

    EXPECT_EQ(ReadBytes(ftp.Folder() / "Orvane/one.jpg"), sink_.pictures[0].bytes);
    EXPECT_FALSE(fs::exists(ftp.Folder() / "Orvane/two.PNG"));
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(TemplateServerTest, SaysWhenTheFtpServerRefusesAFolder)
{
    FtpServer ftp;
    Redirect(u"ftp.example.com:21", ftp.GetPort());
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), Settings());
    // The folder step comes before the sending step, so its failure must end the run with no
    // picture handed out, and the closing Success=yes must not turn it into a success.
    upload.SetTemplateText(
        "Server=ftp.example.com\nPort=21\n$FTP_SETDIR(missing/folder)\n$FTP_SENDFILES(all)\n"
        "Success=yes\n");

    EXPECT_FALSE(upload.RunTemplate(u"FTP"));

    EXPECT_EQ(sink_.handed_out, 0u);
    EXPECT_TRUE(sink_.IsAborted());
    ASSERT_EQ(sink_.messages.size(), 1u);
    EXPECT_FALSE(sink_.messages[0].empty());
}

TEST_F(TemplateServerTest, TrustsAnEncryptedTemplateServerOnlyWithAValidCertificate)
{
    test::TempFolder keys;
    const auto cert = (keys.Path() / "cert.pem").string();
    const auto key = (keys.Path() / "key.pem").string();
    // Makes a self-signed certificate that carries the template host's name; -nodes leaves the key
    // without a passphrase, so the server can load it unattended.
    ASSERT_EQ(test::RunProcess({"openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2",
                                "-subj", "/CN=templates.example.com", "-addext",
                                "subjectAltName=DNS:templates.example.com", "-keyout", key, "-out", cert})
                  .status,
              0);
    UploadServer server("00112233445566ff", {cert, key});
    Redirect(u"templates.example.com:443", server.GetPort());

    // The certificate is not registered yet, so not even the provider list may be accepted, and
    // the system's text for a bad certificate is shown.
    EXPECT_FALSE(Upload(u"Web form", Settings(u"https")));
    EXPECT_TRUE(providers_.names.empty());
    EXPECT_EQ(sink_.messages,
              std::vector<std::u16string>{platform::GetSystemMessage(ErrorCode::InternetBadCertificate)});

    // Server and address stay as they were; registering the certificate is what makes the second
    // attempt succeed.
    ASSERT_EQ(platform::RegistrySetString(platform::RegRoot::LocalMachine, platform::kCertificatesKey,
                                          platform::kCertificatesValue, platform::FromUtf8(cert)),
              ErrorCode::Success);
    // A fresh sink, since the first one already carries the outcome of the failed attempt.
    test::TestUploadSink sink;
    CUploadTemplate upload(sink, std::u16string(kTemplateValuesKey), Settings(u"https"));
    EXPECT_EQ(upload.FetchProviders().names.size(), 2u);
}

TEST_F(TemplateServerTest, KeepsTheProviderNameOneSegmentOfTheAddress)
{
    test::HttpServer server;
    server.StandInFor(u"templates.example.com");
    // The slashes in the name must be sent as %2F, so ../../secret remains one segment below /t/
    // and .txt is appended to it. With plain slashes the request would not match this path.
    server.Serve("/t/..%2F..%2Fsecret.txt", {200, "Success=1\n"});
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), Settings());

    EXPECT_TRUE(upload.RunTemplate(u"../../secret"));

    ASSERT_EQ(server.GetRequests().size(), 1u);
    EXPECT_EQ(server.GetRequests()[0].target, "/t/..%2F..%2Fsecret.txt");
}

TEST_F(TemplateServerTest, CutsTokensOutOfFetchedPages)
{
    test::HttpServer server;
    server.StandInFor(u"api.example.com");
    server.Serve("/frob", {200, "<rsp><frob>72157-abc</frob></rsp>"});
    // One byte over the limit is the smallest response that has to be rejected.
    server.Serve("/big", {200, std::string(CUploadTemplate::kMaxResponse + 1, 'x')});
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), Settings());

    // Evaluated from the inside out: the secret replaces its placeholder in the address, the page
    // is fetched, and the text between the two frob tags is returned.
    EXPECT_EQ(upload.Evaluate(
                  "$GET_TOKEN($HTTP_REQUEST(http://api.example.com/frob?s=%FLICKR_SECRET%),<frob>,</frob>)"),
              "72157-abc");
    // The oversized page counts as no value, so the text after the bar is used instead, and the
    // sink is not aborted.
    EXPECT_EQ(upload.Evaluate("$HTTP_REQUEST(http://api.example.com/big)|too big"), "too big");

    const auto requests = server.GetRequests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/frob?s=00112233445566ff");
    EXPECT_FALSE(sink_.IsAborted());
}

TEST_F(TemplateServerTest, SaysWhichSettingsAreMissing)
{
    CUploadTemplate upload(sink_, std::u16string(kTemplateValuesKey), {u"", u""});
    EXPECT_TRUE(upload.FetchProviders().names.empty());
    ASSERT_EQ(sink_.messages.size(), 1u);
    // Both empty settings are named together in one message.
    EXPECT_NE(sink_.messages[0].find(u"TemplateServer, Secret"), std::u16string::npos);
}

} // namespace
} // namespace orvane::sharing
