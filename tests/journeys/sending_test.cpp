/*
 * Drives the program's screens to send pictures to a nearby device, to a mail composer and as MMS,
 * and checks what arrives at the other end. Peers, accounts and send sizes are set as registry
 * values, while menus and dialogs are worked through the texts they show. For a push an
 * ObexReceiver plays the peer and hands over the objects it got. For mail and MMS a recording
 * program keeps its arguments, from which GetAttachments picks the files. A receiver or program
 * has to be registered before the send that is meant to reach it.
 */
#include "browser/command_ids.h"
#include "browser/list/browser_list_view.h"
#include "platform/net/peers.h"
#include "platform/system/messaging.h"
#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "shell/dialogs/progress_dialog.h"
#include "tests/support/browser/viewer_journey.h"
#include "tests/support/catalog/record_files.h"
#include "tests/support/platform/process.h"
#include "tests/support/sharing/obex_receiver.h"
#include "viewer/command_ids.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <map>

namespace orvane::test {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::IsEmpty;

// Holds the send size as ResizeBthAndEmailX and ResizeBthAndEmailY. Pushes and mail both follow
// it, and 0 by 0 mails the files unchanged.
constexpr std::u16string_view kSettings = u"Software\\TALVO\\Orvane\\Browser";

/// Two photos in a folder, one of them with a name that is not ASCII.
class SendingJourney : public ViewerJourney {
public:
    SendingJourney()
    {
        AddPhoto(u"\\Roll\\beach.jpg", kRed);
        // 800 by 600 has the proportions of 320 by 240, so the shrunk copy fills that box exactly
        // and its size can be compared as a fixed text.
        AddPhoto(u"\\Roll\\\u00C9t\u00E9 \u65E5.jpg", kBlue, {800, 600});
    }

    // Lists the receiver as "Phone" under the key of one transport: the value's name is what the
    // chooser shows, its data is the endpoint to connect to. AnswerTimeout sits one level up,
    // beside the transports.
    void NamePeer(const ObexReceiver& receiver, std::u16string_view transport = u"Bluetooth")
    {
        RegistrySetString(RegRoot::LocalMachine,
                          std::u16string(kPeersKey) + u"\\" + std::u16string(transport), u"Phone",
                          FromUtf8(receiver.GetEndpoint()));
        RegistrySetDword(RegRoot::LocalMachine, kPeersKey, u"AnswerTimeout", 2000);
    }

    // Gives the ActiveSync account the same command as the Mail program. RecordProgram comes
    // first, because the Mail value is dereferenced without a check and must exist by then.
    void UseRecordingComposer()
    {
        RecordProgram(DesktopProgram::Mail);
        RegistrySetString(RegRoot::LocalMachine, kAccountsKey, u"ActiveSync",
                          *RegistryGetString(RegRoot::LocalMachine, kProgramsKey, u"Mail"));
    }

    // Ticks the two photos of the fixture and picks the command, but chooses no peer, so a push is
    // left standing at the chooser. Entries go by their names without the extension.
    void SendBoth(Texts command)
    {
        Launch(u"\\Roll");
        CheckEntries({u"beach", u"\u00C9t\u00E9 \u65E5"});
        ChooseFromActionsMenu(command);
    }

    // A tap on the peer also starts the push; Send need not be tapped. The ASSERT leaves only this
    // method when it fails, so the calling test carries on with its own checks.
    void ChoosePeer()
    {
        ASSERT_TRUE(WaitForText(u"Phone")) << DescribeTexts();
        TapText(u"Phone");
    }
};

TEST(Sending, TwoPhotosReachTheChosenPeerByteForByteUnderTheirNames)
{
    for (const auto* transport : {u"Bluetooth", u"IrDA"}) {
        SCOPED_TRACE(ToUtf8(transport));
        // Both are made anew for each transport. The receiver is declared first, so it is
        // destroyed last and outlives the program that connects to it.
        ObexReceiver receiver;
        SendingJourney orvane;
        // The menu says "IrDA" where the registry key is called "Infrared". The string view makes
        // this a comparison of texts instead of pointers.
        orvane.NamePeer(receiver, transport == std::u16string_view(u"IrDA") ? u"Infrared" : u"Bluetooth");
        orvane.SendBoth({u"Send To", transport});
        EXPECT_TRUE(orvane.Shows(u"Send File (OBEX)")) << orvane.DescribeTexts();
        orvane.ChoosePeer();
        EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();

        const auto objects = receiver.TakeObjects();
        // An ASSERT, because the lines below index both objects.
        ASSERT_EQ(objects.size(), 2u);
        EXPECT_EQ(objects[0].name, u"beach.jpg");
        EXPECT_EQ(objects[0].data, orvane.ReadBytes(u"\\Roll\\beach.jpg"));
        EXPECT_EQ(objects[1].name, u"\u00C9t\u00E9 \u65E5.jpg");
        EXPECT_EQ(objects[1].data, orvane.ReadBytes(u"\\Roll\\\u00C9t\u00E9 \u65E5.jpg"));
        // Both photos have to travel over a single connection, not one for each file.
        EXPECT_EQ(receiver.GetConnectionCount(), 1);
    }
}

// Sends the same photo three times: to a peer picked from the search, to the remembered one
// through Send, and to the remembered one by tapping it while a search adds to the list.
TEST(Sending, TheChooserOffersTheBluetoothPeerUsedLastOnce)
{
    ObexReceiver receiver;
    SendingJourney orvane;
    orvane.NamePeer(receiver);
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"Bluetooth"});
    // A peer of the registry may be found before the screen is looked at, so "Searching..." can be gone.
    ASSERT_TRUE(orvane.WaitForText(u"Phone")) << orvane.DescribeTexts();
    EXPECT_FALSE(orvane.Shows(u"recently used")) << orvane.DescribeTexts();
    orvane.ChoosePeer();
    ASSERT_EQ(receiver.TakeObjects().size(), 1u);

    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"Bluetooth"});
    EXPECT_TRUE(orvane.Shows(u"Phone (recently used)")) << orvane.DescribeTexts();
    // The remembered peer is already selected when the chooser opens, so Send works without a tap
    // on the list. TakeObjects emptied the receiver after the first send, which is why one object
    // is expected here and not two.
    orvane.TapText(u"Send");
    EXPECT_EQ(receiver.TakeObjects().size(), 1u);

    // The search finds it again, and leaves it as it is: once a peer named after it is listed, the search
    // that found that one has found the phone first.
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"Bluetooth"});
    // Written while the chooser is open, so only a search that is still going on can list it. The
    // tablet merely marks how far the search has come and is not sent anything.
    RegistrySetString(RegRoot::LocalMachine, std::u16string(kPeersKey) + u"\\Bluetooth", u"Tablet",
                      u"127.0.0.1:9");
    ASSERT_TRUE(orvane.WaitForText(u"Tablet")) << orvane.DescribeTexts();
    const auto texts = orvane.GetTexts();
    // The prefix matches both "Phone" and "Phone (recently used)", so a second row for the same
    // device would raise the count to 2.
    EXPECT_EQ(
        std::ranges::count_if(texts, [](const ShownText& shown) { return shown.text.starts_with(u"Phone"); }),
        1)
        << orvane.DescribeTexts();
    orvane.TapText(u"Phone (recently used)");
    EXPECT_EQ(receiver.TakeObjects().size(), 1u);
    // One connection for each of the three sends; the searches in between add none.
    EXPECT_EQ(receiver.GetConnectionCount(), 3);
}

// No peer is registered here, so the search has to end by itself with nothing found.
TEST(Sending, TheChooserSaysSoWhenNobodyAnswersAndCancelLeadsBack)
{
    SendingJourney orvane;
    orvane.Launch(u"\\Roll");
    // Infrared, as the process keeps the Bluetooth peer that an earlier send chose.
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"IrDA"});
    EXPECT_TRUE(orvane.WaitForText(u"No device found")) << orvane.DescribeTexts();
    EXPECT_FALSE(orvane.Shows(u"Searching..."));
    // With no peer to send to, Send leaves the chooser open, and Cancel is the way back.
    orvane.TapText(u"Send");
    EXPECT_TRUE(orvane.Shows(u"Send File (OBEX)"));
    orvane.TapText(u"Cancel");
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
}

TEST(Sending, TheViewerSendsItsPictureAndStaysOnIt)
{
    ObexReceiver receiver;
    SendingJourney orvane;
    orvane.NamePeer(receiver);
    orvane.Launch(u"\\Roll");
    orvane.OpenEntry(u"beach");
    orvane.ShowTools();
    orvane.TapShown(viewer::CMD_SEND_TO);
    // The tool has already opened the Send To menu, so one level is left to choose, where the
    // browser's menus need two.
    orvane.Choose({u"Bluetooth"});
    orvane.ChoosePeer();

    const auto objects = receiver.TakeObjects();
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, u"beach.jpg");
    EXPECT_FALSE(orvane.IsBrowserShown());
    EXPECT_EQ(orvane.GetShownPicture(), u"beach.jpg");
    // The colour is read from the screen, so the loader has to finish first. It is compared with
    // some tolerance because JPEG does not keep colours exactly.
    orvane.WaitForLoader();
    EXPECT_TRUE(IsNear(orvane.ColorAt(orvane.GetMiddle()), kRed));
}

// Each case taps its texts in order and must end in the browser with no object received, whichever
// side ended the push.
TEST(Sending, ARefusalADroppedConnectionAndCancelEachEndInTheBrowser)
{
    struct Case {
        ObexReceiver::Behaviour behaviour;
        /// What the user taps once the chooser is up.
        std::vector<std::u16string> taps;
        // A refused connection counts as one too. Only Cancel in the chooser gives 0, since
        // nothing connects before a peer is tapped.
        int connections;
    };
    const Case cases[] = {
        {ObexReceiver::Behaviour::RefusePut, {u"Phone", u"OK"}, 1},
        {ObexReceiver::Behaviour::RefuseConnect, {u"Phone", u"OK"}, 1},
        // A broken transfer is a failed copy, after which the user gives up.
        {ObexReceiver::Behaviour::DropDuringBody, {u"Phone", u"No"}, 1},
        {ObexReceiver::Behaviour::Accept, {u"Cancel"}, 0},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(static_cast<int>(sent.behaviour));
        ObexReceiver receiver(sent.behaviour);
        SendingJourney orvane;
        orvane.NamePeer(receiver);
        orvane.SendBoth({u"Send To", u"Bluetooth"});
        ASSERT_TRUE(orvane.WaitForText(u"Phone")) << orvane.DescribeTexts();
        for (const std::u16string& text : sent.taps) {
            ASSERT_TRUE(orvane.WaitForText(text)) << orvane.DescribeTexts();
            // The question has to be read before it is answered, as the tap on "No" closes it.
            if (text == u"No") {
                EXPECT_THAT(orvane.DescribeTexts(), testing::HasSubstr("broken off the connection"));
            }
            orvane.TapText(text);
        }
        EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
        EXPECT_THAT(receiver.TakeObjects(), IsEmpty());
        EXPECT_EQ(receiver.GetConnectionCount(), sent.connections);
    }
}

TEST(Sending, CancelDuringThePushEndsItAfterTheFilesThatHaveGone)
{
    ObexReceiver receiver;
    SendingJourney orvane;
    orvane.NamePeer(receiver);
    orvane.SendBoth({u"Send To", u"Bluetooth"});
    ASSERT_TRUE(orvane.WaitForText(u"Phone")) << orvane.DescribeTexts();
    // Set before the tap that starts the push, since that tap would otherwise run on through both
    // photos. It hands control back once the first has arrived, so Cancel falls between the two.
    orvane.InterruptWhen([&] { return receiver.CountObjects() == 1; });
    orvane.TapText(u"Phone");
    orvane.TapControl(shell::IDC_PROGRESS_CANCEL);
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    const auto objects = receiver.TakeObjects();
    // Cancel does not take back what has gone: the first photo stays with the peer and the second
    // is not sent.
    ASSERT_EQ(objects.size(), 1u);
    EXPECT_EQ(objects[0].name, u"beach.jpg");
}

// Pushes many shrunk copies to a willing peer and two to a refusing one. Either way the folder of
// temporary copies must be empty at the end.
TEST(Sending, WithASendSizeShrunkCopiesArePushedAndDeletedAfterwardsAlsoWhenThePushFails)
{
    struct Case {
        ObexReceiver::Behaviour behaviour;
        int pictures;
    };
    const Case cases[] = {
        // Forty long names: more paths than the room of a mail's attachment list, which a push does not have.
        {ObexReceiver::Behaviour::Accept, 40},
        {ObexReceiver::Behaviour::RefusePut, 2},
    };
    for (const Case& sent : cases) {
        SCOPED_TRACE(sent.pictures);
        ObexReceiver receiver(sent.behaviour);
        SendingJourney orvane;
        orvane.NamePeer(receiver);
        std::vector<std::u16string> copies;
        for (int index = 0; index < sent.pictures; ++index) {
            // Two digits and 190 letters make 192 characters, 196 with the extension, so forty
            // file names alone come to 7840. The leading digits keep them distinct.
            const std::u16string stem = Format(u"%02d", index) + std::u16string(190, u'x');
            orvane.AddPhoto(u"\\Long\\" + stem + u".png", kGreen, {400, 300});
            // The originals are PNG, but shrunk copies are written as JPEG, so the peer sees the
            // same stem with another extension.
            copies.push_back(stem + u".jpg");
        }
        RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailX", 320);
        RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailY", 240);
        orvane.Launch(u"\\Long");
        orvane.TapTab(browser::CMD_ACTIONS);
        auto& list = orvane.GetBrowser().GetListView();
        for (int index = 0; index < sent.pictures; ++index) {
            // A tap needs the entry on the screen, and scrolling moves the entries, so the
            // rectangle is asked for only after this.
            list.EnsureVisible(index);
            orvane.WaitForLoader();
            orvane.Tap(list.GetItemRect(index)->Center());
        }
        orvane.ChooseFromActionsMenu({u"Send To", u"Bluetooth"});
        orvane.ChoosePeer();
        // A refusal ends in a message that has to be confirmed. An accepted push returns to the
        // browser without one.
        if (sent.behaviour == ObexReceiver::Behaviour::RefusePut) {
            ASSERT_TRUE(orvane.WaitForText(u"OK")) << orvane.DescribeTexts();
            orvane.TapText(u"OK");
        }
        EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();

        const auto objects = receiver.TakeObjects();
        if (sent.behaviour == ObexReceiver::Behaviour::Accept) {
            std::vector<std::u16string> names;
            for (const auto& object : objects)
                names.push_back(object.name);
            // Compared without regard to order; what counts is that each picture arrives once
            // under its new name.
            EXPECT_THAT(names, testing::UnorderedElementsAreArray(copies));
            ASSERT_FALSE(objects.empty());
            // The identify tool reads files, so the received bytes are written to disk first. 400
            // by 300 shrinks to exactly 320 by 240.
            const TempFolder received;
            const auto file = received.Path() / "first.jpg";
            WriteDesktopFile(file, std::string(objects[0].data.begin(), objects[0].data.end()));
            EXPECT_EQ(RunProcess({"identify", "-format", "%wx%h", file.string()}).out, "320x240");
        } else {
            EXPECT_THAT(objects, IsEmpty());
        }
        // Reached in both cases: the copies have to go after a refusal as well.
        EXPECT_THAT(orvane.List(u"\\Temp\\Send"), IsEmpty());
    }
}

std::string ToString(const FileBytes& bytes)
{
    // Built from the two ends of the range, so zero bytes inside a picture do not cut the string
    // short.
    return {bytes.begin(), bytes.end()};
}

/// The composer's arguments, after "--body" and its text: "--attach" and a file, for each picture.
std::vector<std::filesystem::path> GetAttachments(const std::vector<std::string>& arguments)
{
    std::vector<std::filesystem::path> files;
    // Stopping one short of the end keeps the ++at below in range. With {"--body", "text",
    // "--attach", "a", "--attach", "b"}, index 2 takes "a" from 3 and index 4 takes "b" from 5.
    for (std::size_t at = 0; at + 1 < arguments.size(); ++at) {
        if (arguments[at] == "--attach")
            files.emplace_back(arguments[++at]);
    }
    return files;
}

TEST(Sending, TheComposerGetsReadableCopiesShrunkWhenASendSizeIsSet)
{
    // A width of 0 gives a height of 0 and means no shrinking; 320 gives 320 * 3 / 4 = 240.
    for (const std::uint32_t send_width : {0u, 320u}) {
        SCOPED_TRACE(send_width);
        SendingJourney orvane;
        // Quotes, blanks, backticks and a dollar sign would mean something to a shell. The
        // composer must get the name as one argument, character for character.
        const std::u16string hostile = u"$(touch pwned)'; \"x\" `id` -v.jpg";
        orvane.AddPhoto(u"\\Roll\\" + hostile, kGreen);
        orvane.UseRecordingComposer();
        RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailX", send_width);
        RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailY", send_width * 3 / 4);

        orvane.Launch(u"\\Roll");
        // The last four characters, ".jpg", are cut off because the list shows names without them.
        orvane.CheckEntries({u"beach", u"\u00C9t\u00E9 \u65E5", hostile.substr(0, hostile.size() - 4)});
        orvane.ChooseFromActionsMenu({u"Send To", u"Email"});
        const auto run = orvane.TakeProgramRun(DesktopProgram::Mail);
        ASSERT_TRUE(run);
        ASSERT_GE(run->size(), 2u);
        EXPECT_EQ((*run)[0], "--body");
        EXPECT_EQ((*run)[1], "Sent by Talvo Orvane.");
        const auto files = GetAttachments(*run);
        ASSERT_EQ(files.size(), 3u);
        // Compared by position, so the attachments must come in this order.
        const std::u16string originals[] = {u"beach.jpg", u"\u00C9t\u00E9 \u65E5.jpg", hostile};
        for (std::size_t index = 0; index < files.size(); ++index) {
            EXPECT_EQ(files[index].filename().string(), ToUtf8(originals[index]));
            if (send_width == 0) {
                // Without a send size the attachment must equal the original byte for byte;
                // encoding it again would already change it.
                EXPECT_EQ(ReadDesktopFile(files[index]), orvane.ReadFile(u"\\Roll\\" + originals[index]));
            } else {
                const auto size = RunProcess({"identify", "-format", "%wx%h", files[index].string()}).out;
                EXPECT_EQ(size, "320x240") << files[index];
            }
        }
        EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
    }
}

// Pictures embedded in an album have no file of their own, so they are written out before the
// composer can attach them. The names in the album may contain folders, of which only the last
// part is kept: "..\Temp\green.jpg" is attached as "green.jpg".
TEST(Sending, PicturesOfAnAlbumGoAsCopiesOfTheirOwnWhichAreDeletedOnceTheComposerHasThem)
{
    const FileBytes red = MakeImageFile({64, 48}, kRed);
    const FileBytes green = MakeImageFile({80, 60}, kGreen);
    struct Case {
        std::u16string red_name;
        std::u16string green_name;
        /// What the composer gets, by file name.
        std::map<std::string, std::string> attached;
    };
    const Case cases[] = {
        {u"red.jpg", u"..\\Temp\\green.jpg", {{"red.jpg", ToString(red)}, {"green.jpg", ToString(green)}}},
        // One name from two camera folders: the second copy must not replace the first.
        {u"100CANON\\IMG_0001.JPG",
         u"101CANON\\IMG_0001.JPG",
         {{"IMG_0001.JPG", ToString(red)}, {"IMG_0001 (2).JPG", ToString(green)}}},
    };
    for (const Case& album : cases) {
        SCOPED_TRACE(ToUtf8(album.green_name));
        SendingJourney orvane;
        orvane.WriteFile(u"\\Roll\\Holiday.tab",
                         MakeAlbumFile(101, {{.name = album.red_name, .embedded = red},
                                             {.name = album.green_name, .embedded = green}}));
        orvane.UseRecordingComposer();
        orvane.Launch(u"\\Roll");
        orvane.OpenEntry(u"Holiday");
        // Entries of one name are told apart by their places.
        orvane.TapTab(browser::CMD_ACTIONS);
        for (int index = 0; index < 2; ++index)
            orvane.Tap(orvane.GetBrowser().GetListView().GetItemRect(index)->Center());
        orvane.ChooseFromActionsMenu({u"Send To", u"Email"});

        const auto run = orvane.TakeProgramRun(DesktopProgram::Mail);
        ASSERT_TRUE(run);
        // Keyed by file name, so two attachments of one name would collapse into one entry and not
        // match the expected two.
        std::map<std::string, std::string> attached;
        for (const auto& file : GetAttachments(*run))
            attached[file.filename().string()] = ReadDesktopFile(file);
        // Compared inside EXPECT_TRUE, which keeps the bytes of the pictures out of the failure
        // message.
        EXPECT_TRUE(attached == album.attached);
        // The program's own copies must be gone, although the files that the composer was given
        // could still be read just above.
        EXPECT_THAT(orvane.List(u"\\Temp\\Send"), IsEmpty());
    }
}

TEST(Sending, APictureThatCannotBeAttachedIsToldToTheUser)
{
    SendingJourney orvane;
    orvane.WriteFile(u"\\Roll\\broken.jpg", "not a picture");
    orvane.UseRecordingComposer();
    // The send size matters here: shrinking has to decode the picture, which this text does not
    // allow.
    RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailX", 320);
    RegistrySetDword(RegRoot::LocalMachine, kSettings, u"ResizeBthAndEmailY", 240);
    orvane.Launch(u"\\Roll");
    orvane.CheckEntries({u"beach", u"broken"});
    orvane.ChooseFromActionsMenu({u"Send To", u"Email"});
    EXPECT_TRUE(orvane.Shows(u"1 of the pictures could not be attached and were left out."))
        << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    const auto run = orvane.TakeProgramRun(DesktopProgram::Mail);
    ASSERT_TRUE(run);
    // The good photo still goes; one bad picture does not hold back the rest.
    EXPECT_EQ(GetAttachments(*run).size(), 1u);
}

TEST(Sending, MmsTriesTheSmsAccountAndTellsTheUserWhenNeitherComposes)
{
    SendingJourney orvane;
    orvane.Launch(u"\\Roll");
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"MMS"});
    EXPECT_TRUE(
        orvane.Shows(u"The message could not be composed: no program is set up for this kind of message."))
        << orvane.DescribeTexts();
    orvane.TapText(u"OK");
    EXPECT_TRUE(orvane.IsBrowserShown());

    // Set up only now, as the send above needs both accounts without a program. The program is not
    // started again, so the second send has to look the accounts up afresh.
    orvane.RecordProgram(DesktopProgram::Mail);
    RegistrySetString(RegRoot::LocalMachine, kAccountsKey, u"SMS",
                      *RegistryGetString(RegRoot::LocalMachine, kProgramsKey, u"Mail"));
    orvane.ChooseFromEntryMenu(u"beach", {u"Send To", u"MMS"});
    const auto run = orvane.TakeProgramRun(DesktopProgram::Mail);
    ASSERT_TRUE(run);
    const auto files = GetAttachments(*run);
    ASSERT_EQ(files.size(), 1u);
    // Shrunk to cover the box of 240 by 200.
    EXPECT_EQ(RunProcess({"identify", "-format", "%wx%h", files[0].string()}).out, "267x200");
    EXPECT_TRUE(orvane.IsBrowserShown()) << orvane.DescribeTexts();
}

} // namespace
} // namespace orvane::test
