#pragma once

#include "foundation/settings/language.h"
#include "shell/native/wnd_base.h"

namespace orvane::shell {

/// Sent to a property page when it becomes active. lParam: a `std::u16string` for its title; a page that has
/// one sets the dialog result to 1.
inline constexpr platform::MessageId WM_GETPAGETITLE = 4;
inline constexpr std::size_t kPageTitleCapacity = 128;

/// The item that becomes the title.
inline constexpr int IDC_DIALOG_TITLE = 700;
/// Counts as `IDOK`.
inline constexpr int CMD_DIALOG_OK = 702;
/// These items are drawn as lines across the screen.
inline constexpr int IDC_FIRST_SEPARATOR = 720;
inline constexpr int IDC_LAST_SEPARATOR = 724;

enum class WithSeparator { No, Yes };

/// A dialog of native controls, from a template of the resources. A skinned message box may be shown while it
/// runs.
class CDialogBase : public CWndBase {
public:
    CDialogBase(platform::ResourceId template_id, platform::WindowHandle parent,
                platform::ResourceModule instance = foundation::GetLanguageModule());

    /// Its parameter is the object, as a `CWndBase`.
    static platform::LResult DialogProc(platform::WindowHandle window, platform::MessageId message,
                                        platform::WParam wparam, platform::LParam lparam);

    /// Answers the code of `EndDialog`; 0 when the program quits first, and -1 without the template.
    virtual int DoModal();
    /// False without a window.
    virtual bool EndDialog(int code);

    /// Answers as a dialog procedure does: whether it has handled the message.
    platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam) override;

    platform::ResourceId GetTemplateId() const { return template_id_; }

    // Both are false when there is no such item.
    bool SetTitleFont(int item_id);
    bool SetTitleItem(int item_id, WithSeparator with_separator);

protected:
    /// Ends the dialog on `IDOK`, `IDCANCEL` and `IDCLOSE`, opens the help on `CMD_HELP`, and answers false.
    bool OnCommand(platform::WParam wparam, platform::LParam lparam) override;
    bool OnInitDialog() override;
    void OnDestroy() override;
    void OnFinalMessage() override;
    /// Follows `OnInitDialog`, and every change of the client size.
    virtual void OnSize();

    /// For a dialog made with `new` whose maker runs the loop: `EndDialog` destroys it, and it deletes
    /// itself.
    bool is_modeless_ = false;
    int modeless_end_code_ = 0;

private:
    void FollowEditableFocus(platform::WindowHandle control, int notification);
    platform::LResult AnswerColorRequest(platform::DeviceContext& dc, platform::WindowHandle control) const;
    void NoteClientSize();

    platform::ResourceId template_id_;
    platform::WindowHandle parent_;
    platform::WindowHandle editable_focus_;
    platform::WindowHandle title_;
    platform::WindowHandle separator_;
    Size client_size_{-1, -1};
};

} // namespace orvane::shell
