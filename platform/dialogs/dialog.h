#pragma once

#include "platform/dialogs/dialog_template.h"

// A dialog procedure is first sent `WM_INITDIALOG`, with the parameter in lParam, and then `WM_SIZE`. It
// answers whether it has handled a message, and gives the sender's answer to `SetDialogResult`. Only the
// answers to `WM_INITDIALOG` (whether to focus the first control) and to the `WM_CTLCOLOR` messages are
// returned as they are.

namespace orvane::platform {

inline constexpr std::u16string_view kDialogClass = u"Dialog";

/// What `DialogBoxIndirectParam` answers when there could be no dialog.
inline constexpr int kDialogFailed = -1;

/// Shows the dialog over the whole screen, with all other windows disabled, and answers the code of
/// `EndDialog`: 0 when the program quits or the window is destroyed first.
int DialogBoxIndirectParam(const DialogTemplate& items, WindowHandle owner, WindowProcedure procedure,
                           LParam param);

/// A dialog within another window, such as a page of a property sheet. The caller runs the loop. Only tests
/// call it yet: their property sheet and a modeless native dialog.
WindowHandle CreateDialogIndirectParam(const DialogTemplate& items, WindowHandle parent, const Rect& rect,
                                       WindowProcedure procedure, LParam param);

/// Ends the loop of a modal dialog, once the present message has been handled. False for another window.
bool EndDialog(WindowHandle dialog, int code);

void SetDialogResult(WindowHandle dialog, LResult result);

/// Handles a dialog's keys, and answers whether the message was one: tab, up and down move the focus, return
/// and escape send `IDOK` and `IDCANCEL`, and the soft keys press those of the menu bar.
bool IsDialogMessage(WindowHandle dialog, const Message& message);

/// Puts "OK" in the top right corner, to send `IDOK`.
inline constexpr std::uint32_t SHIDIF_DONEBUTTON = 0x01;
/// Both fill the screen: a menu bar lies over its dialog.
inline constexpr std::uint32_t SHIDIF_SIZEDLG = 0x04;
inline constexpr std::uint32_t SHIDIF_SIZEDLGFULLSCREEN = 0x10;

bool SHInitDialog(WindowHandle dialog, std::uint32_t flags);

/// While it exists, the modal dialogs that cover a window are hidden and the window takes input again, so
/// that it can show a message of theirs. What they showed stays on the screen until the window paints over
/// it.
class [[nodiscard]] DialogsSetAside {
public:
    explicit DialogsSetAside(WindowHandle window);
    DialogsSetAside(const DialogsSetAside&) = delete;
    DialogsSetAside& operator=(const DialogsSetAside&) = delete;
    ~DialogsSetAside();

    bool HasAny() const { return !hidden_.empty(); }

private:
    WindowHandle window_;
    std::vector<WindowHandle> hidden_; ///< From the bottom to the top.
};

} // namespace orvane::platform
