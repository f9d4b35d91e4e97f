/*
 * Sends two files over Bluetooth through FileOperation, with a scripted Widcomm sender, and checks
 * which error comes back and how many files were tried. SetSenders puts the ScriptedSenders in
 * place before the operation starts and takes it out afterwards. The senders it opens write to the
 * lists of their owner, so the test can read them when the run is over.
 */
#include "shell/engine/file_operation.h"

#include "shell/engine/senders.h"
#include "shell/items/make_item.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::shell {
namespace {

using namespace platform;

/// A Widcomm stack whose sender answers from a list, one answer a file.
class ScriptedSenders final : public ISenders {
public:
    class Sender final : public IWidcommSender {
    public:
        explicit Sender(ScriptedSenders& senders) : senders_(senders) {}
        std::u16string GetDeviceName() const override { return u"Phone"; }
        ErrorCode SendFile(std::u16string_view path, CProgress*) override
        {
            // The path is recorded first, so the count less one is the index of this file's
            // answer: the first file reads answers[0], the second answers[1]. With two answers in
            // the list, a third call would make at() throw.
            senders_.sent.emplace_back(path);
            return senders_.answers.at(senders_.sent.size() - 1);
        }

    private:
        ScriptedSenders& senders_;
    };

    // Only Widcomm reports itself available, which leaves OpenWidcommSender as the way to send.
    bool IsBtSendToAvailable() override { return false; }
    bool SendFilesWithBtSendTo(WindowHandle, ItemSpan) override { return false; }
    bool IsWidcommAvailable() override { return true; }
    std::unique_ptr<IWidcommSender> OpenWidcommSender(WindowHandle) override
    {
        return std::make_unique<Sender>(*this);
    }
    bool IsWinsock2Available() override { return false; }
    Result<ShellFolderPtr> OpenObexTarget(WindowHandle, Transport) override
    {
        return ErrorCode::NotSupported;
    }

    std::vector<ErrorCode> answers;
    std::vector<std::u16string> sent;
};

TEST(WidcommRun, AnswersTheFirstFailureAndStopsAtOneThatWasShown)
{
    test::SkinnedDevice device;
    device.UseDefaultSkin();
    device.WriteFile(u"\\My Documents\\a.jpg", "a");
    device.WriteFile(u"\\My Documents\\b.jpg", "b");
    const ShellItemPtr first = *ItemFromPath(u"\\My Documents\\a.jpg");
    const ShellItemPtr second = *ItemFromPath(u"\\My Documents\\b.jpg");
    const CShellItem* const items[] = {first.get(), second.get()};

    struct Case {
        std::vector<ErrorCode> answers;
        ErrorCode result;
        std::size_t files_sent;
    };
    const Case cases[] = {
        {{ErrorCode::Success, ErrorCode::Success}, ErrorCode::Success, 2},
        // A put that did not start lets the others go, but the run has not sent everything.
        {{ErrorCode::InvalidParameter, ErrorCode::Success}, ErrorCode::InvalidParameter, 2},
        {{ErrorCode::Handled, ErrorCode::Success}, ErrorCode::Handled, 1},
    };
    for (const Case& run : cases) {
        ScriptedSenders senders;
        senders.answers = run.answers;
        SetSenders(&senders);
        // Stays empty if FileOperation has not returned when Start does, so a run that hangs at a
        // message fails the comparison below.
        std::optional<ErrorCode> result;
        device.Start([&] { result = FileOperation({.command = FILEOP_SEND_BLUETOOTH, .items = items}); });
        // The senders end with this turn of the loop, so the pointer to them must not stay behind.
        SetSenders(nullptr);
        EXPECT_EQ(result, run.result);
        EXPECT_EQ(senders.sent.size(), run.files_sent);
    }
    device.Close();
}

} // namespace
} // namespace orvane::shell
