#pragma once

#include "platform/system/resources.h"
#include "platform/window/types.h"
#include "shell/items/shell_ui_object.h"

// What a host program, which builds the property sheet, and our pages know of each other.
namespace orvane::shell {

class CDialogBase;

inline constexpr std::uint32_t kPropSheetPageVersion = 40;

/// The page is to be made with the sheet, not when it is first shown.
inline constexpr std::uint32_t PSP_PREMATURE = 0x400;

/// Describes a page. The host makes a dialog of the template and the procedure, with this as the parameter.
struct PropSheetPage {
    std::uint32_t size = kPropSheetPageVersion;
    std::uint32_t flags = 0;
    platform::ResourceModule instance;
    platform::ResourceId template_id = 0;
    std::u16string title;
    platform::WindowProcedure procedure = nullptr;
    CDialogBase* page = nullptr; ///< Stays its provider's.
};

/// The UI object of `IID_SHELLUI_PROPPAGES`.
class IPropertyPages : public CShellUIObject {
public:
    /// Fills in the page of that index. `E_FAIL` past the last, `E_NOT_STARTED` for a record of an older
    /// size.
    virtual HResult AddPages(platform::WindowHandle parent, int page_index, PropSheetPage& page) = 0;
};

// The codes of the `WM_NOTIFY` that the sheet sends a page.
inline constexpr int PSN_SETACTIVE = -200;
inline constexpr int PSN_APPLY = -202;
inline constexpr int PSN_HELP = -205;
inline constexpr int PSN_QUERYCANCEL = -209;

// The answers to `PSN_APPLY`.
inline constexpr platform::LResult PSNRET_NOERROR = 0;
inline constexpr platform::LResult PSNRET_INVALID_NOCHANGEPAGE = 2;

/// The sheet's item, if it has one, that shows the active page's title.
inline constexpr int IDC_SHEET_TITLE = 12328;

/// The host's record, in the user data of the sheet's window.
struct PropertySheetState {
    static constexpr std::uint32_t kEnded = 0x2;

    std::uint32_t state = 0;
    int end_code = 0;
    /// Pages are then initialised only when they are first sized or activated.
    bool defers_pages = false;
    platform::ResourceId active_template_id = 0;
};

/// The procedure of a page whose `PropSheetPage::page` is set.
platform::LResult PropPageDialogProc(platform::WindowHandle window, platform::MessageId message,
                                     platform::WParam wparam, platform::LParam lparam);

} // namespace orvane::shell
