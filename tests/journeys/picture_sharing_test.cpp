/*
 * Sends pictures from the browser to an upload service and checks what arrives. The service is
 * played by Python servers on this machine: each prints its port, and redirects in the registry
 * lead the service's host names there. A test therefore starts the servers, writes the redirects
 * and the template server's address, and only then launches the program. What the servers leave in
 * their folders is compared with the pictures on the device.
 */
#include "platform/net/session.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "sharing/upload/template_settings.h"
#include "tests/support/browser/journey.h"
#include "tests/support/paths.h"
#include "tests/support/platform/process.h"

#include <gmock/gmock.h>

#include <filesystem>

namespace orvane::test {
namespace {

using platform::RegRoot;

// Given both to the server, on its command line, and to the program, through the registry. The two
// must agree for the log to call the upload signed.
constexpr std::string_view kSecret = "00112233445566ff";

void Redirect(std::u16string_view host, std::u16string_view port)
{
    platform::RegistrySetString(RegRoot::LocalMachine, platform::kRedirectsKey, host,
                                platform::Format(u"127.0.0.1:%s", port));
}

TEST(PictureSharing, UploadToSendsThePictureThroughTheServicesTemplate)
{
    Journey orvane;
    orvane.AddPhoto(u"\\My Documents\\a.jpg", kRed);
    orvane.AddPhoto(u"\\My Documents\\b.jpg", kBlue);

    TempFolder site;
    // Each line pairs a provider's name with its icon. The name is also that of the template's
    // file, so "Web form" needs "t/Web form.txt".
    WriteDesktopFile(site.Path() / "t/upl_provs.txt", "Web form,form.png\n");
    WriteDesktopFile(site.Path() / "t/Web form.txt",
                     ReadDesktopFile(SourceDir() / "docs/upload-templates/web-form.txt"));
    Process server({"python3", (SourceDir() / "tests/sharing/upload/upload_server.py").string(),
                    site.Path().string(), "--secret", std::string(kSecret), "--png", "t/form.png"});
    // The server's first line is its port. Reading it also waits until the server has got that
    // far.
    const std::u16string port = platform::FromUtf8(server.ReadLine());
    Redirect(u"templates.example.com:80", port);
    Redirect(u"upload.example.com:80", port);
    platform::RegistrySetString(RegRoot::LocalMachine, sharing::kPictureShareKey, u"TemplateServer",
                                u"http://templates.example.com/t");
    platform::RegistrySetString(RegRoot::LocalMachine, sharing::kPictureShareKey, u"Secret",
                                platform::FromUtf8(kSecret));

    orvane.Launch(u"\\My Documents");
    orvane.ChooseFromEntryMenu(u"b", {u"Upload To", u"Flickr"});
    const auto received = site.Path() / "received";
    // Both conditions are needed: the log shows that the server has the upload, and the browser
    // that the program is done with it.
    orvane.WaitUntil(
        [&] { return std::filesystem::exists(received / "log.json") && orvane.IsBrowserShown(); });
    // A plain comparison keeps the pictures' bytes out of the message when it fails.
    EXPECT_TRUE(ReadDesktopFile(received / "b.jpg") == orvane.ReadFile(u"\\My Documents\\b.jpg"));
    EXPECT_FALSE(std::filesystem::exists(received / "a.jpg"));
    EXPECT_THAT(ReadDesktopFile(received / "log.json"), testing::HasSubstr("\"signed\": true"));
}

TEST(PictureSharing, APictureThatCannotBeReadEndsTheUploadAndIsNamedToTheUser)
{
    struct Case {
        std::string provider;
        std::u16string broken; ///< Of a.jpg, b.jpg and c.jpg, the one that is no picture.
        // The pictures that must have arrived, whichever server took them.
        std::vector<std::string> received;
    };
    const Case cases[] = {
        // The first picture fails, and the service gets nothing.
        {"FTP", u"a.jpg", {}},
        // The one before the broken picture went; none after it goes.
        {"Web form", u"b.jpg", {"a.jpg"}},
    };
    for (const Case& upload : cases) {
        SCOPED_TRACE(upload.provider);
        Journey orvane;
        for (const std::u16string name : {u"a.jpg", u"b.jpg", u"c.jpg"})
            orvane.AddPhoto(u"\\My Documents\\" + name, kGreen);
        // Spoilt in its place in the list, which goes by the files' times.
        const auto broken = orvane.DesktopPath(u"\\My Documents\\" + upload.broken);
        // Writing the file would renew its time and move it in the list, so the time is taken
        // before and put back after.
        const auto time = std::filesystem::last_write_time(broken);
        WriteDesktopFile(broken, "not a picture");
        std::filesystem::last_write_time(broken, time);
        // The service wants its pictures shrunk, and the broken one cannot be.
        const std::u16string service = u"Software\\TALVO\\Orvane\\Flicker";
        platform::RegistrySetDword(RegRoot::LocalMachine, service, u"ResizeFlags", 3);
        platform::RegistrySetDword(RegRoot::LocalMachine, service, u"ResizeX", 320);
        platform::RegistrySetDword(RegRoot::LocalMachine, service, u"ResizeY", 240);

        TempFolder site;
        // The icon and the source template depend on the provider, but the template is stored
        // under the provider's own name: ftp.txt becomes "t/FTP.txt".
        const std::string icon = upload.provider == "FTP" ? "ftp.png" : "form.png";
        const std::string file = upload.provider == "FTP" ? "ftp.txt" : "web-form.txt";
        WriteDesktopFile(site.Path() / "t/upl_provs.txt", upload.provider + "," + icon + "\n");
        WriteDesktopFile(site.Path() / "t" / (upload.provider + ".txt"),
                         ReadDesktopFile(SourceDir() / "docs/upload-templates" / file));
        Process server({"python3", (SourceDir() / "tests/sharing/upload/upload_server.py").string(),
                        site.Path().string(), "--secret", std::string(kSecret), "--png", "t/" + icon});
        const std::u16string port = platform::FromUtf8(server.ReadLine());
        TempFolder ftp_folder;
        // The system's Python, which has the FTP server's library.
        Process ftp({"/usr/bin/python3", (SourceDir() / "tests/sharing/upload/ftp_server.py").string(),
                     ftp_folder.Path().string()});
        Redirect(u"templates.example.com:80", port);
        Redirect(u"upload.example.com:80", port);
        // Both servers run in both cases, so a picture that went to the wrong one would be found
        // too.
        Redirect(u"ftp.example.com:21", platform::FromUtf8(ftp.ReadLine()));
        platform::RegistrySetString(RegRoot::LocalMachine, sharing::kPictureShareKey, u"TemplateServer",
                                    u"http://templates.example.com/t");
        platform::RegistrySetString(RegRoot::LocalMachine, sharing::kPictureShareKey, u"Secret",
                                    platform::FromUtf8(kSecret));

        orvane.Launch(u"\\My Documents");
        orvane.CheckEntries({u"a", u"b", u"c"});
        orvane.ChooseFromActionsMenu({u"Upload To", u"Flickr"});
        const std::u16string said =
            u"The upload stopped: the picture " + upload.broken + u" could not be read.";
        // The upload ends with the sentence, or with the browser when nobody is told.
        orvane.WaitUntil([&] { return orvane.Shows(said) || orvane.IsBrowserShown(); });
        // The wait also ends when the browser comes back without a word, so the sentence has to be
        // expected separately.
        EXPECT_TRUE(orvane.Shows(said)) << orvane.DescribeTexts();
        // Tapped only if the message is there, so that its absence is reported once, by the
        // expectation above.
        if (orvane.Shows(said))
            orvane.TapText(u"OK");
        EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();

        std::vector<std::string> received;
        for (const auto& folder : {site.Path() / "received", ftp_folder.Path() / "Orvane"}) {
            // With an error code, a folder that was never made gives an empty range instead of an
            // exception. That is the normal outcome for the server that received nothing.
            std::error_code missing;
            for (const auto& entry : std::filesystem::directory_iterator(folder, missing)) {
                // Leaves out what else lies there, such as the server's log.json.
                if (entry.path().extension() == ".jpg")
                    received.push_back(entry.path().filename().string());
            }
        }
        // The order in which a directory is listed is not fixed, so the names are compared without
        // regard to it.
        EXPECT_THAT(received, testing::UnorderedElementsAreArray(upload.received));
    }
}

} // namespace
} // namespace orvane::test
