#pragma once

#include "shell/native/dialog_base.h"
#include "shell/native/property_page.h"
#include "shell/recycle/recycle_bin.h"

namespace orvane::shell {

inline constexpr platform::ResourceId IDD_RECYCLE_BIN = 4111;

inline constexpr int IDC_BIN_SIZE_LABEL = 4195;
inline constexpr int IDC_BIN_EMPTY = 4196;
inline constexpr int IDC_BIN_DISABLE = 4197;
inline constexpr int IDC_BIN_PERCENT = 4198;
inline constexpr int IDC_BIN_SIZE = 4199;
/// Shows the default settings, and saves nothing.
inline constexpr int CMD_RESTORE_DEFAULTS = 707;

/// The "Recycle Bin" page of a property sheet: the bins' settings, and a button that empties them.
class CRecyclePropPage final : public CDialogBase {
public:
    explicit CRecyclePropPage(platform::WindowHandle parent) : CDialogBase(IDD_RECYCLE_BIN, parent) {}

    platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam) override;

private:
    bool OnInitDialog() override;
    bool OnCommand(platform::WParam wparam, platform::LParam lparam) override;
    /// The sheet does the layout.
    void OnSize() override {}

    void SetValues(const RecycleBinSettings& settings);
    void ShowPercent(int percent);
    void EnableSizeControls(bool enable);
    int GetChosenPercent() const;
    bool IsDisableTicked() const;
};

/// Makes the page, and describes it for the sheet.
std::unique_ptr<CRecyclePropPage> CreateRecyclePage(platform::WindowHandle parent,
                                                    PropSheetPage& description);

} // namespace orvane::shell
