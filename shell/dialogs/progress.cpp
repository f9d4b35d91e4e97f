#include "shell/dialogs/progress.h"

#include "foundation/device/message_pump.h"
#include "shell/dialogs/progress_dialog.h"
#include "skin/window/skin_window.h"

#include <algorithm>

namespace orvane::shell {

using namespace platform;
using namespace skin;

namespace {

/// Holds the dialog to a fiftieth of the operation's time, however often it is pumped: a copy of small files
/// pumps it twice for each. A little credit lets the text that announces a long step through, even right
/// after another one.
class PumpBudget {
public:
    bool HasCredit() const { return paid_until_ <= GetClock().Now() + kCredit; }

    void Charge(std::uint64_t start)
    {
        paid_until_ =
            std::max(paid_until_, start) + std::min((GetClock().Now() - start) * kShare, kMaxCharge);
    }

private:
    static constexpr std::uint64_t kShare = 50;
    static constexpr std::uint64_t kCredit = 40;
    /// A pump lasts as long as the stylus rests on the button.
    static constexpr std::uint64_t kMaxCharge = 100;

    std::uint64_t paid_until_ = 0;
};

class CDialogProgress final : public CProgress {
public:
    ~CDialogProgress() override { Close(); }

    bool Create(std::int64_t total, ProgressBars bars) override
    {
        Close();
        CControl* const view = GetActiveView();
        CControlStyle* const style = FindTopLevelStyle(
            bars == ProgressBars::Two ? "DoubleProgress" : "SimpleProgress", SkinElementType::PopupDlg);
        if (!view || !view->GetWindow() || !style)
            return false;
        bars_ = bars;
        dialog_ = std::make_unique<CProgressDlg>(style, total);
        dialog_->Open(*view->GetWindow());
        return true;
    }

    bool SetValue(ProgressId id, std::int64_t value, std::int64_t extra) override
    {
        if (dialog_)
            dialog_->SetValue(id, value, extra);
        return IsCancelled();
    }

    void SetText(ProgressId id, std::u16string_view text) override
    {
        if (dialog_)
            dialog_->SetText(id, text);
    }

    bool Pump() override
    {
        if (!IsOpen()) {
            foundation::PumpPendingMessages();
        } else if (budget_.HasCredit()) {
            const std::uint64_t start = GetClock().Now();
            dialog_->Update();
            foundation::PumpPendingMessages();
            budget_.Charge(start);
        }
        return IsCancelled();
    }

    bool Close() override
    {
        if (!IsOpen())
            return false;
        // Ending a modeless popup takes the focus from the screen below, whose keys would then be dead.
        CControl* const focus = dialog_->GetParent() ? dialog_->GetParent()->GetFocusedChild() : nullptr;
        dialog_->EndModal(IDOK);
        if (focus)
            focus->SetFocus();
        // A tap on Cancel that came too late was not meant for the screen below.
        foundation::DiscardMessages(WM_MOUSEFIRST, WM_MOUSELAST);
        foundation::DiscardMessages(WM_KEYFIRST, WM_KEYLAST);
        return true;
    }

    bool HasTwoBars() const override { return bars_ == ProgressBars::Two; }

private:
    bool IsOpen() const { return dialog_ && dialog_->GetWindow(); }
    bool IsCancelled() const { return dialog_ && dialog_->IsCancelled(); }

    ProgressBars bars_ = ProgressBars::One;
    std::unique_ptr<CProgressDlg> dialog_;
    PumpBudget budget_;
};

} // namespace

std::unique_ptr<CProgress> CreateProgress(std::int64_t total, ProgressBars bars)
{
    auto progress = std::make_unique<CDialogProgress>();
    return progress->Create(total, bars) ? std::move(progress) : nullptr;
}

} // namespace orvane::shell
