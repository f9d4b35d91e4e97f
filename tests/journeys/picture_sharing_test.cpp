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
    WriteDesktopFile(site.Path() / "t/upl_provs.txt", "Web form,form.png\n");
    WriteDesktopFile(site.Path() / "t/Web form.txt",
                     ReadDesktopFile(SourceDir() / "docs/upload-templates/web-form.txt"));
    Process server({"python3", (SourceDir() / "tests/sharing/upload/upload_server.py").string(),
                    site.Path().string(), "--secret", std::string(kSecret), "--png", "t/form.png"});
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
    orvane.WaitUntil(
        [&] { return std::filesystem::exists(received / "log.json") && orvane.IsBrowserShown(); });
    EXPECT_TRUE(ReadDesktopFile(received / "b.jpg") == orvane.ReadFile(u"\\My Documents\\b.jpg"));
    EXPECT_FALSE(std::filesystem::exists(received / "a.jpg"));
    EXPECT_THAT(ReadDesktopFile(received / "log.json"), testing::HasSubstr("\"signed\": true"));
}

} // namespace
} // namespace orvane::test
