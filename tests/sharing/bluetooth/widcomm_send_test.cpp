#include "sharing/bluetooth/widcomm_sender.h"

#include "foundation/files/file_utils.h"
#include "platform/text/convert.h"
#include "shell/dialogs/progress.h"
#include "tests/support/sharing/stack_library.h"
#include "tests/support/skin/skinned_device.h"

#include <gmock/gmock.h>

namespace orvane::sharing {
namespace {

using namespace platform;
using enum shell::ProgressId;
using testing::HasSubstr;

/// Notes what it is told, and cancels at the pump that the test says.
class ProgressRecorder final : public shell::CProgress {
public:
    explicit ProgressRecorder(bool has_two_bars) : has_two_bars_(has_two_bars) {}

    bool Create(std::int64_t, shell::ProgressBars) override { return true; }
    bool SetValue(shell::ProgressId id, std::int64_t value, std::int64_t extra) override
    {
        if (id == PROGRESS_STEP_BAR1)
            bar1 += value;
        else if (id == PROGRESS_STEP_BAR2)
            bar2 += value;
        else if (id == PROGRESS_RANGE_BAR2)
            bar2_range = {value, extra};
        return false;
    }
    void SetText(shell::ProgressId id, std::u16string_view text) override
    {
        if (id == PROGRESS_TEXT_TARGET)
            target = text;
    }
    bool Pump() override { return ++pumps == cancel_at_pump; }
    bool Close() override { return true; }
    bool HasTwoBars() const override { return has_two_bars_; }

    std::int64_t bar1 = 0;
    std::int64_t bar2 = 0;
    std::pair<std::int64_t, std::int64_t> bar2_range{-1, -1};
    std::u16string target;
    int pumps = 0;
    int cancel_at_pump = -1;

private:
    bool has_two_bars_;
};

constexpr std::u16string_view kBig = u"\\My Documents\\Été à Nice.jpg";
constexpr std::u16string_view kSmall = u"\\My Documents\\small.jpg";
constexpr std::size_t kBigSize = 100000;

struct WidcommSend : testing::TestWithParam<const char*> {
    WidcommSend()
    {
        device.UseDefaultSkin();
        device.WriteFile(kBig, std::string(kBigSize, 'b'));
        device.WriteFile(kSmall, std::string(3000, 's'));
        stack.AddDevice(test::kPhone);
    }
    void TearDown() override
    {
        device.Close();
        CloseWidcommSender(sender);
    }

    /// A sender connected to the phone, as the picker leaves it.
    void Connect()
    {
        ASSERT_TRUE(BindWidcommApi());
        sender = new CWidcommSender;
        ASSERT_TRUE(sender->Connect());
        WidcommCallbacks callbacks = kEveryWidcommCallback;
        ASSERT_TRUE(sender->RegisterCallbacks(callbacks, 0));
        ASSERT_TRUE(sender->OpenFtpConnection(WidcommDevice::FromReport(
            test::kPhone.address.data(), test::kPhone.classes.data(),
            reinterpret_cast<const unsigned char*>(std::string(248, '\0').c_str()))));
        stack.TakeLog();
    }

    void Send(std::u16string_view path, shell::CProgress* progress)
    {
        device.Start([=, this] { result = WidcommSendFile(sender, path, progress); });
    }

    test::SkinnedDevice device;
    test::StackLibrary stack{device, GetParam()};
    CWidcommSender* sender = nullptr;
    std::optional<ErrorCode> result;
};

TEST_P(WidcommSend, PutsTheFileWithItsProgress)
{
    Connect();
    const std::pair<std::u16string_view, std::pair<std::int64_t, std::int64_t>> cases[] = {
        {kBig, {0, kBigSize}},
        {kSmall, {100, 100}},
    };
    for (const auto& [path, bar2_range] : cases) {
        ProgressRecorder progress(true);
        Send(path, &progress);
        ASSERT_TRUE(device.WaitUntil([&] { return result.has_value(); }));
        EXPECT_EQ(result, ErrorCode::Success);
        EXPECT_EQ(progress.target, path);
        EXPECT_EQ(progress.bar2_range, bar2_range);
        EXPECT_EQ(progress.bar1, foundation::GetFileSizeByName(path));
        EXPECT_EQ(progress.bar2, bar2_range.first == 0 ? progress.bar1 : 0);
        EXPECT_THAT(stack.TakeLog(), HasSubstr("FtpPutFile 81 " + ToUtf8(path) + "\n"));
        result.reset();
    }
}

TEST_P(WidcommSend, TellsOfEveryFileThatDidNotGo)
{
    Connect();
    const std::pair<int, ErrorCode> cases[] = {
        {test::kStackRefusesPut, ErrorCode::InvalidParameter},
        {test::kStackFailsPut, ErrorCode::Handled},
        {test::kStackShortPut, ErrorCode::Handled},
        {test::kStackDropsDuringPut, ErrorCode::Handled},
    };
    for (const auto& [fault, error] : cases) {
        SCOPED_TRACE(fault);
        stack.SetFaults(fault);
        Send(kBig, nullptr);
        ASSERT_TRUE(device.WaitForText(u"An error occured sending file \"Été à Nice.jpg\"."));
        device.TapText(u"OK");
        EXPECT_EQ(result, error);
        result.reset();
        EXPECT_EQ(sender->HasConnection(), fault != test::kStackDropsDuringPut);
    }
}

TEST_P(WidcommSend, CancelAbortsThePut)
{
    Connect();
    stack.SetFaults(test::kStackHoldsPut);
    ProgressRecorder progress(false);
    progress.cancel_at_pump = 2;
    Send(kSmall, &progress);
    ASSERT_TRUE(device.WaitUntil([&] { return result.has_value(); }));
    EXPECT_EQ(result, ErrorCode::Handled);
    EXPECT_FALSE(device.Shows(u"An error"));
    EXPECT_THAT(stack.TakeLog(), HasSubstr("FtpAbort 81\n"));
}

TEST_P(WidcommSend, NamesAPathWithoutBackslashAsUnknown)
{
    Connect();
    stack.SetFaults(test::kStackRefusesPut);
    Send(u"nowhere", nullptr);
    EXPECT_TRUE(device.Shows(u"An error occured sending file \"???\"."));
    device.TapText(u"OK");
    EXPECT_EQ(WidcommSendFile(nullptr, kSmall, nullptr), ErrorCode::InvalidParameter);
}

INSTANTIATE_TEST_SUITE_P(BothVersions, WidcommSend, testing::Values("widcomm_v3", "widcomm_v2"));

} // namespace
} // namespace orvane::sharing
