/*
 * Drives the upload of pictures to a social network, from the entry's menu through the login
 * dialog to the end of the upload, against a SocialNetwork that plays the sites. A test sets up
 * the network and the registry, launches the browser, starts an upload, fills in the fields and
 * logs in. It then checks both what the user is shown and what the network has recorded. Several
 * tests end a login or an upload early and expect to be back in the browser without a message.
 */
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "sharing/login/login_dialog.h"
#include "sharing/social/social_settings.h"
#include "shell/dialogs/progress_dialog.h"
#include "skin/controls/button.h"
#include "skin/controls/edit_control.h"
#include "tests/support/browser/journey.h"
#include "tests/support/platform/http_server.h"
#include "tests/support/platform/process.h"
#include "tests/support/sharing/social_network.h"

#include <gmock/gmock.h>

namespace orvane::test {
namespace {

using platform::RegRoot;
using testing::ElementsAre;
using testing::IsEmpty;

// The tests reach the login dialog's controls by these ids, so they must match the dialog's own.
// IDC_ABORT alone does not tell this dialog from the progress dialog, whose Cancel has the same
// id.
constexpr int IDC_ABORT = 3;
constexpr int IDC_LOGIN = 1200;
constexpr int IDC_REMEMBER = 1205;
constexpr int IDC_EMAIL = 1206;
constexpr int IDC_PASSWORD = 1207;
constexpr std::u16string_view kPassPhrase = u"K7E9P4Z4P9D5T7C4Y9H2Q7L2H9P0M3B4B4Y1N6U3H1K7D8T0S2R1D6";

class SocialUpload : public testing::Test {
protected:
    SocialUpload()
    {
        orvane.AddPhoto(u"\\My Documents\\a.jpg", kRed);
        orvane.AddPhoto(u"\\My Documents\\b.png", kBlue);
    }

    // A test that wants the password remembered calls this before it logs in. Without a pass
    // phrase an empty text is stored in the password's place.
    void SetPassPhrase()
    {
        platform::RegistrySetString(RegRoot::LocalMachine, sharing::kSocialKey, u"PassPhrase", kPassPhrase);
    }

    // Does not wait for a login dialog, because an upload may also end at once with a beep or a
    // message.
    void StartUpload(std::u16string_view entry)
    {
        orvane.ChooseFromEntryMenu(entry, {u"Upload To", u"Facebook"});
    }

    skin::CEditCtrl& Field(int id) { return orvane.Get<skin::CEditCtrl>(id); }

    void TypeInto(int id, std::u16string_view text)
    {
        // The tap gives the field the focus, which decides where the typed text goes.
        orvane.TapControl(id);
        orvane.Type(text);
    }

    /// Logs in with what the fields hold, and waits until the browser is back.
    void LogIn()
    {
        orvane.TapControl(IDC_LOGIN);
        // A message with OK ends the wait too, so a login that goes wrong reaches the checks of
        // the test.
        orvane.WaitUntil([&] { return orvane.IsBrowserShown() || orvane.Shows(u"OK"); });
    }

    // Gives nullopt both when the key does not exist and when it lacks the value, so a test cannot
    // tell the two apart.
    std::optional<platform::RegValue> GetStored(std::u16string_view name)
    {
        auto key = platform::RegOpenKey(RegRoot::LocalMachine, sharing::kRememberedLoginKey);
        if (!key)
            return std::nullopt;
        auto value = platform::RegQueryValue(*key, name);
        return value ? std::optional(*value) : std::nullopt;
    }

    // A member of the fixture, so it outlives the networks and servers that the tests declare as
    // locals.
    Journey orvane;
};

TEST_F(SocialUpload, LogsInRemembersThePasswordAndUploadsByteForByte)
{
    // The network declares the session expired at the first upload. The client has to recover
    // within the same login, without asking the user again.
    SocialNetwork network({.expires_first_upload = true});
    SetPassPhrase();
    orvane.Launch(u"\\My Documents");

    StartUpload(u"a");
    ASSERT_TRUE(orvane.Shows(u"Remember password")) << orvane.DescribeTexts();
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    orvane.TapControl(IDC_REMEMBER);
    LogIn();
    EXPECT_THAT(network.ListUploads(), ElementsAre("a.jpg")) << orvane.DescribeTexts();
    EXPECT_TRUE(network.GetUpload("a.jpg") == orvane.ReadFile(u"\\My Documents\\a.jpg"));
    // The session expired once, yet the picture is listed once: the repeated attempt left no
    // double.
    EXPECT_THAT(network.Find("session expired"), testing::SizeIs(1));
    // Nothing was remembered, so the client logged out before it logged in.
    EXPECT_THAT(network.Find("logout"), testing::SizeIs(1));

    const auto stored = GetStored(u"FBP");
    // The password is kept as binary data of a multiple of eight bytes, in which its plain text
    // must not be found.
    ASSERT_TRUE(stored && stored->type == platform::RegType::Binary);
    EXPECT_EQ(stored->data.size() % 8, 0u);
    const std::string password = platform::ToUtf8(SocialNetwork::kPassword);
    EXPECT_EQ(std::string(stored->data.begin(), stored->data.end()).find(password), std::string::npos);

    // The next upload finds both fields filled in.
    StartUpload(u"b");
    EXPECT_EQ(Field(IDC_EMAIL).GetText(), SocialNetwork::kEmail);
    EXPECT_EQ(Field(IDC_PASSWORD).GetText(), SocialNetwork::kPassword);
    EXPECT_TRUE(orvane.Get<skin::CButton>(IDC_REMEMBER).IsChecked());
    // The field holds the password, as checked above, but the screen must not show it in readable
    // form.
    EXPECT_FALSE(orvane.Shows(SocialNetwork::kPassword));
    LogIn();
    EXPECT_THAT(network.ListUploads(), ElementsAre("a.jpg", "b.png"));
    // The network's record covers the whole test, so a count that is still 1 means that the second
    // login did not log out first.
    EXPECT_THAT(network.Find("logout"), testing::SizeIs(1));
    EXPECT_TRUE(network.GetUpload("b.png") == orvane.ReadFile(u"\\My Documents\\b.png"));
    EXPECT_THAT(network.GetErrors(), IsEmpty());
}

// No pass phrase is set here. The test therefore also covers what is remembered after a login that
// failed: the address, but not the password.
TEST_F(SocialUpload, ARefusedLoginTellsTheUserAndSendsNothing)
{
    SocialNetwork network;
    orvane.Launch(u"\\My Documents");
    StartUpload(u"a");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, u"wrong");
    orvane.TapControl(IDC_REMEMBER);
    LogIn();
    EXPECT_TRUE(orvane.Shows(u"An error occured while logging to network.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.IsBrowserShown());
    EXPECT_THAT(network.ListUploads(), IsEmpty());

    // Without a pass phrase the password is not kept, though the box was checked.
    const auto stored = GetStored(u"FBP");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->type, platform::RegType::String);
    EXPECT_EQ(stored->AsString(), u"");
    StartUpload(u"a");
    EXPECT_EQ(Field(IDC_EMAIL).GetText(), SocialNetwork::kEmail);
    EXPECT_EQ(Field(IDC_PASSWORD).GetText(), u"");
    // The address is filled in again, so the focus starts in the field that is still empty.
    EXPECT_TRUE(Field(IDC_PASSWORD).HasFlag(skin::CTRLF_FOCUSED));
    orvane.TapText(u"Cancel");
    EXPECT_TRUE(orvane.IsBrowserShown());
}

TEST_F(SocialUpload, RefusesALoginSiteWhoseCertificateIsNotTrusted)
{
    // The client has to turn away from the site before it sends anything, so the network must see
    // no credentials.
    SocialNetwork network({.trusts_certificate = false});
    orvane.Launch(u"\\My Documents");
    StartUpload(u"a");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    LogIn();
    EXPECT_TRUE(orvane.Shows(u"An error occured while logging to network.")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_THAT(network.Find("credentials"), IsEmpty());
    EXPECT_THAT(network.ListUploads(), IsEmpty());
}

TEST_F(SocialUpload, SendsCopiesOfTheSizeThatTheSettingsAskFor)
{
    SocialNetwork network;
    // The first pair is spelled out because it gives the list its type; the braced pairs after it
    // take that type.
    for (const auto& [name, value] : {std::pair(u"ResizeFlags", 3), {u"ResizeX", 64}, {u"ResizeY", 48}})
        platform::RegistrySetDword(RegRoot::LocalMachine, sharing::kSocialKey, name, value);
    orvane.Launch(u"\\My Documents");
    StartUpload(u"a");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    LogIn();
    ASSERT_THAT(network.ListUploads(), ElementsAre("a.jpg"));
    TempFolder folder;
    WriteDesktopFile(folder.Path() / "a.jpg", network.GetUpload("a.jpg"));
    EXPECT_EQ(RunProcess({"identify", "-format", "%wx%h", (folder.Path() / "a.jpg").string()}).out, "64x48");
    // The folder may not exist at all, so Exists is asked first and List runs only on a folder
    // that is there.
    EXPECT_TRUE(!orvane.Exists(u"\\Temp\\Send") || orvane.List(u"\\Temp\\Send").empty());
}

TEST_F(SocialUpload, SaysWhichPicturesTheNetworkRefused)
{
    SocialNetwork network({.refuses_uploads = true});
    orvane.Launch(u"\\My Documents");
    orvane.CheckEntries({u"a", u"b"});
    orvane.ChooseFromActionsMenu({u"Upload To", u"Facebook"});
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    LogIn();
    EXPECT_TRUE(orvane.Shows(u"The pictures could not be uploaded: a.jpg, b.png")) << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.IsBrowserShown());
    // Two calls for two pictures: the first refusal does not stop the second upload, and a refused
    // picture is not tried again.
    EXPECT_THAT(network.Find("Photos.upload"), testing::SizeIs(2));
}

TEST_F(SocialUpload, CancelStopsAnUploadHalfWayWithoutAWord)
{
    SocialNetwork network;
    std::string big(3'000'000, '\0');
    // Fills the file with changing bytes: at 1 it is 7919 >> 3 = 989, which leaves 221 in a byte,
    // and at 2 it is 1979, which leaves 187. It is a picture by name only, and its size makes the
    // upload take many pieces.
    for (std::size_t i = 0; i < big.size(); ++i)
        big[i] = static_cast<char>(i * 7919 >> 3);
    orvane.WriteFile(u"\\My Documents\\big.jpg", big);
    orvane.Launch(u"\\My Documents");
    StartUpload(u"big");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    // The login dialog's Abort has the same id as the progress dialog's Cancel. The picture's bytes go in
    // pieces, and the program looks at its queue after each.
    const auto is_uploading = [&] {
        return FindControl(shell::IDC_PROGRESS_CANCEL) && !FindControl(IDC_EMAIL) &&
               orvane.Shows(u"to Facebook");
    };
    int pieces = 0;
    // The count goes up only while the upload shows, because && stops before it otherwise. Control
    // comes back at the hundredth such look, well before the end of the file.
    orvane.InterruptWhen([&] { return is_uploading() && ++pieces == 100; });
    orvane.TapControl(IDC_LOGIN);
    // Makes sure that the interruption came during the upload, as the same control id would
    // otherwise reach the login dialog.
    ASSERT_TRUE(is_uploading()) << orvane.DescribeTexts();
    orvane.TapControl(shell::IDC_PROGRESS_CANCEL);
    // Waiting for OK as well lets an unwanted message end the wait, so that the next check can
    // report it.
    orvane.WaitUntil([&] { return orvane.IsBrowserShown() || orvane.Shows(u"OK"); });
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    EXPECT_THAT(network.ListUploads(), IsEmpty());
    EXPECT_THAT(network.Find("\"upload\""), IsEmpty());
    EXPECT_FALSE(orvane.Shows(u"could not be uploaded"));
}

TEST_F(SocialUpload, AbortEndsALoginThatGetsNoAnswerWithoutAWord)
{
    SocialNetwork network;
    HttpServer silent;
    silent.Serve("/restserver.php", {.delivery = HttpReply::Delivery::Never});
    // Takes over the host that the login calls from the network above, so that the request arrives
    // but gets no answer.
    silent.StandInFor(u"api.social.test");
    orvane.Launch(u"\\My Documents");
    StartUpload(u"a");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    TypeInto(IDC_PASSWORD, SocialNetwork::kPassword);
    // Abort is tapped only after the request has arrived, so it meets a login that is really
    // waiting.
    orvane.InterruptWhen([&] { return !silent.GetRequests().empty(); });
    orvane.TapControl(IDC_LOGIN);
    ASSERT_TRUE(orvane.Shows(u"Connecting to facebook")) << orvane.DescribeTexts();
    orvane.TapControl(IDC_ABORT);
    orvane.WaitUntil([&] { return orvane.IsBrowserShown() || orvane.Shows(u"OK"); });
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    // Still a single request: the login is not tried again after Abort.
    EXPECT_EQ(silent.GetRequests().size(), 1u);
}

TEST_F(SocialUpload, WithoutAConnectionOffersOneAndEndsQuietlyWhenDeclined)
{
    SocialNetwork network;
    // A count of 0 makes the device look unconnected.
    platform::RegistrySetDword(RegRoot::LocalMachine, u"System\\State\\Connections", u"Count", 0);
    orvane.Launch(u"\\My Documents");
    StartUpload(u"a");
    TypeInto(IDC_EMAIL, SocialNetwork::kEmail);
    // The left soft key logs in. The password is still empty, yet the question about the
    // connection comes up, and no call may have been made by then.
    orvane.PressKey(platform::VK_F1);
    ASSERT_TRUE(orvane.Shows(u"Device is not connected.")) << orvane.DescribeTexts();
    orvane.TapText(u"Cancel");
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    EXPECT_THAT(network.Find("\"call\""), IsEmpty());

    // The soft key on the right leaves the dialog.
    StartUpload(u"a");
    orvane.PressKey(platform::VK_F2);
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
}

// No SocialNetwork is created here, so the settings of the sites are not made.
TEST_F(SocialUpload, NamesTheMissingSettingsAndSendsNothing)
{
    orvane.AddPhoto(u"\\My Documents\\Trip\\c.jpg");
    orvane.Launch(u"\\My Documents");
    // A folder is not uploaded.
    StartUpload(u"Trip");
    EXPECT_TRUE(orvane.IsBrowserShown());
    // A folder is turned down with a single beep, before any login dialog or message.
    EXPECT_EQ(orvane.GetDesktop().beeps, 1);

    // With one setting made, the message must name just the seven others, which shows that each is
    // checked by itself.
    platform::RegistrySetString(RegRoot::LocalMachine, sharing::kSocialKey, u"ApiKey", u"0123");
    StartUpload(u"a");
    EXPECT_TRUE(
        orvane.Shows(u"these settings must be made: Secret, AppId, RestServer, MobileSite, LoginSite, "
                     u"MainSite, Domain"))
        << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.IsBrowserShown());
}

} // namespace
} // namespace orvane::test
