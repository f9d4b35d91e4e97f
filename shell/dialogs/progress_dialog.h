/*
 * Declares the popup that shows how far a file operation has come, and the ids that its skin
 * elements are bound to. The owner constructs it with the total for the first bar, calls Open,
 * sends values and texts while the work runs, and asks IsCancelled between steps. Open does not
 * run a modal loop, so messages have to be pumped elsewhere for a click to arrive.
 */
#pragma once

#include "platform/system/clock.h"
#include "shell/dialogs/progress.h"
#include "skin/dialogs/popup_dialog.h"

namespace orvane::shell {

inline constexpr int IDC_PROGRESS_TITLE = 2500;
inline constexpr int IDC_PROGRESS_LABEL1 = 2501;
inline constexpr int IDC_PROGRESS_LABEL2 = 2502;
inline constexpr int IDC_PROGRESS_LINE1 = 2503;
inline constexpr int IDC_PROGRESS_LINE2 = 2504;
inline constexpr int IDC_PROGRESS_SPEED = 2505;
inline constexpr int IDC_PROGRESS_BAR1 = 2510;
inline constexpr int IDC_PROGRESS_BAR2 = 2511;
inline constexpr int IDC_PROGRESS_CANCEL = platform::IDABORT;

/// The popup behind `CProgress`. The skin may leave out any of its fields.
class CProgressDlg : public skin::CPopupDlg {
public:
    CProgressDlg(skin::CControlStyle* style, std::int64_t total);

    /// Shows it over the window's present root, without a modal run.
    void Open(skin::CSkinWindow& window);

    /// Also when the program is ending.
    bool IsCancelled() const;

    void SetValue(ProgressId id, std::int64_t value, std::int64_t extra);
    void SetText(ProgressId id, std::u16string_view text);

    CControl* CreateChild(CControl& parent, skin::CControlStyle& style, skin::BindingTable bindings) override;
    void OnCreate(CControl* parent) override;
    bool OnCommand(const skin::Command& command) override;
    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override;

private:
    void SetBar(int id, std::int64_t position, std::int64_t range);
    void StepBar(int id, std::int64_t value, bool is_relative);
    void AddBytes(std::int64_t bytes);
    void RestartSpeedMeter();
    void SetField(int id, std::u16string_view text);
    std::size_t GetLineBudget();

    // Read once, in OnCreate, as the range of the first bar.
    std::int64_t total_;
    platform::Milliseconds speed_start_ = platform::GetTickCount();
    std::int64_t speed_bytes_ = 0;
    // The least time in milliseconds between two speed readings; PROGRESS_RESET_SPEED with a value
    // other than zero replaces it.
    platform::Milliseconds speed_interval_ = 2000;
    // Once set it stays set, so a dialog serves a single operation.
    bool is_cancelled_ = false;
};

} // namespace orvane::shell
