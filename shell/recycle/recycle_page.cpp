/*
 * Shows the bin settings as a property page and saves them when it receives IDOK. The provider
 * makes the page on request and owns it, since the sheet's description holds only a bare pointer.
 * Settings are loaded as the dialog starts, live in the controls while it is open, and are read
 * back from them for saving. Emptying the bins is separate: it happens at once after a
 * confirmation, whether or not the settings are saved later.
 */
#include "shell/recycle/recycle_page.h"

#include "platform/controls/button.h"
#include "platform/controls/trackbar.h"
#include "platform/dialogs/dialog.h"
#include "platform/text/format.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "shell/recycle/recycle_root.h"
#include "shell/string_ids.h"
#include "skin/dialogs/message_box.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr int kPercentPerStep = 5;
// 20 steps of 5 percent let the slider cover 0 to 100.
constexpr int kSteps = 20;
constexpr int kTopMarginUnits = 8;
constexpr std::size_t kTabTitleCapacity = 64;

constexpr int kControls[] = {IDC_BIN_DISABLE, IDC_BIN_SIZE, IDC_BIN_PERCENT, IDC_BIN_SIZE_LABEL,
                             IDC_BIN_EMPTY};

bool ConfirmEmptyBin()
{
    return skin::ShowMessageBoxById(IDS_RECYCLE_BIN, IDS_CONFIRM_EMPTY_BIN,
                                    skin::MB_YESNO | skin::MB_ICONQUESTION) == IDYES;
}

class CRecycleBinUI final : public IPropertyPages {
public:
    HResult AddPages(WindowHandle parent, int page_index, PropSheetPage& page) override
    {
        // The size shows how much of the structure the caller has provided; it is checked before
        // any field is filled in.
        if (page.size < kPropSheetPageVersion)
            return E_NOT_STARTED;
        if (page_index != 0)
            return E_FAIL;
        // A further call replaces the page and destroys the one before, whose pointer an earlier
        // description may hold.
        page_ = CreateRecyclePage(parent, page);
        return S_OK;
    }

    // The provider is a static object and has nothing to free here.
    void Release() override {}

private:
    std::unique_ptr<CRecyclePropPage> page_;
};

} // namespace

CShellUIObject& GetRecycleBinUI()
{
    static CRecycleBinUI provider;
    return provider;
}

std::unique_ptr<CRecyclePropPage> CreateRecyclePage(WindowHandle parent, PropSheetPage& description)
{
    auto page = std::make_unique<CRecyclePropPage>(parent);
    description.flags = PSP_PREMATURE;
    description.instance = foundation::GetAppInstance();
    description.template_id = IDD_RECYCLE_BIN;
    description.title = foundation::LoadResString(IDS_RECYCLE_BIN, kTabTitleCapacity);
    description.procedure = PropPageDialogProc;
    description.page = page.get();
    return page;
}

bool CRecyclePropPage::OnInitDialog()
{
    SetValues(RecycleBinSettings::Load());
    DestroyWindow(GetDlgItem(IDC_DIALOG_TITLE));
    MoveGroup({}, {Align::Near, BorderUnits(kTopMarginUnits)}, kControls);
    return CDialogBase::OnInitDialog();
}

LResult CRecyclePropPage::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    if (message == WM_GETPAGETITLE) {
        *PointerFrom<std::u16string>(lparam) = foundation::LoadResString(IDS_RECYCLE_BIN, kPageTitleCapacity);
        SetDialogResult(handle_, 1);
        return 1;
    }
    // A trackbar reports its movement to the parent as WM_HSCROLL, so the text follows the slider.
    if (message == WM_HSCROLL)
        ShowPercent(GetChosenPercent());
    return CDialogBase::WindowProc(message, wparam, lparam);
}

bool CRecyclePropPage::OnCommand(WParam wparam, LParam lparam)
{
    const int id = LowWord(wparam);
    if (id == IDOK) {
        const int percent = GetChosenPercent();
        // A box that still shows a stored value of its own keeps that value.
        const auto check = static_cast<std::uint32_t>(SendMessage(GetDlgItem(IDC_BIN_DISABLE), BM_GETCHECK));
        // A share of 0 percent is stored as disabled, whatever the box shows.
        RecycleBinSettings{percent <= 0 ? 1U : check, percent}.Save();
        return true;
    }
    if (id == CMD_RESTORE_DEFAULTS)
        SetValues({});
    const bool is_toggle = id == IDC_BIN_DISABLE && HighWord(wparam) == BN_CLICKED;
    if (is_toggle)
        EnableSizeControls(!IsDisableTicked());
    // The question stands last in the condition, so it is asked only for the button or a box just
    // ticked. Answering no keeps the files and leaves the box ticked.
    if ((id == IDC_BIN_EMPTY || (is_toggle && IsDisableTicked())) && ConfirmEmptyBin())
        EmptyAllBins();
    return CDialogBase::OnCommand(wparam, lparam);
}

void CRecyclePropPage::SetValues(const RecycleBinSettings& settings)
{
    SendMessage(GetDlgItem(IDC_BIN_SIZE), TBM_SETRANGE, 0, MakeLParam(0, kSteps));
    // A value between two steps goes to the lower one: 12 percent gives step 2, which reads back
    // as 10.
    SendMessage(GetDlgItem(IDC_BIN_SIZE), TBM_SETPOS, 0, settings.percent / kPercentPerStep);
    ShowPercent(settings.percent);
    // The box has states for 1 and 2 only, so just these can be shown and read back as they were
    // stored.
    const bool shows_value = settings.disabled == BST_CHECKED || settings.disabled == BST_INDETERMINATE;
    SendMessage(GetDlgItem(IDC_BIN_DISABLE), BM_SETCHECK, shows_value ? settings.disabled : BST_UNCHECKED);
    EnableSizeControls(!settings.IsDisabled());
}

void CRecyclePropPage::ShowPercent(int percent)
{
    SetWindowText(GetDlgItem(IDC_BIN_PERCENT), Format(u"%d %%", percent));
}

void CRecyclePropPage::EnableSizeControls(bool enable)
{
    for (const int id : {IDC_BIN_SIZE, IDC_BIN_PERCENT, IDC_BIN_SIZE_LABEL})
        EnableWindow(GetDlgItem(id), enable);
}

int CRecyclePropPage::GetChosenPercent() const
{
    return static_cast<int>(SendMessage(GetDlgItem(IDC_BIN_SIZE), TBM_GETPOS)) * kPercentPerStep;
}

bool CRecyclePropPage::IsDisableTicked() const
{
    // The indeterminate state does not count as ticked.
    return SendMessage(GetDlgItem(IDC_BIN_DISABLE), BM_GETCHECK) == BST_CHECKED;
}

} // namespace orvane::shell
