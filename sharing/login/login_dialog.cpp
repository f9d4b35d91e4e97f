#include "sharing/login/login_dialog.h"

#include "foundation/device/message_pump.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/net/internet_connection.h"
#include "foundation/settings/language.h"
#include "foundation/settings/reg_key.h"
#include "foundation/text/string_hash.h"
#include "platform/system/clock.h"
#include "platform/text/format.h"
#include "platform/window/input_panel.h"
#include "platform/window/keys.h"
#include "sharing/login/password_store.h"
#include "sharing/social/social_client.h"
#include "sharing/social/social_ids.h"
#include "skin/controls/button.h"
#include "skin/controls/edit_control.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/message_box.h"
#include "skin/string_ids.h"
#include "skin/window/skin_window.h"
#include "viewer/string_ids.h"

namespace orvane::sharing {

using namespace skin;
using platform::Milliseconds;

namespace {

enum LoginControl {
    IDC_LOGIN = 1200,
    IDC_LOGIN_PROGRESS = 1201,
    IDC_EMAIL_LABEL = 1203,
    IDC_PASSWORD_LABEL = 1204,
    IDC_REMEMBER = 1205,
    IDC_EMAIL = 1206,
    IDC_PASSWORD = 1207,
    IDC_LOGIN_INFO = 1208,
    IDC_LOGIN_PANE = 1209,
    IDC_CONNECT_PANE = 1210,
    IDC_KEYPAD = 18004,
    IDC_ABORT = 3,
};

constexpr int IDS_LOGIN_FAILED = 1211;
constexpr int IDS_NOT_CONNECTED = 1212;
constexpr int IDS_ABORT = 15004;
constexpr int kLoginEnded = 8;
constexpr std::size_t kMostLoginLength = 63;
constexpr Milliseconds kReportInterval = 200;
constexpr Milliseconds kConnectionSettling = 250;
constexpr ControlFlag kChecked{0x4};
constexpr std::u16string_view kConnectionsKey = u"System\\State\\Connections";

constexpr ControlBinding kLoginPane[] = {
    {SkinElementType::Text, "Email", IDC_EMAIL_LABEL, IDC_EMAIL_LABEL},
    {SkinElementType::Text, "Password", IDC_PASSWORD_LABEL, IDC_PASSWORD_LABEL},
    {SkinElementType::Edit, "vEmail", IDC_EMAIL},
    {SkinElementType::Edit, "vPassword", IDC_PASSWORD},
    {SkinElementType::Button, "Remember", IDC_REMEMBER},
    {SkinElementType::Text, "RememberTxt", 0, IDC_REMEMBER},
    {SkinElementType::Button, "Login", IDC_LOGIN, IDC_LOGIN},
    {SkinElementType::Button, "Keypad", IDC_KEYPAD},
    {SkinElementType::Button, "Cancel", platform::IDCANCEL, IDS_CANCEL},
};
constexpr ControlBinding kConnectPane[] = {
    {SkinElementType::Text, "Progress", IDC_LOGIN_PROGRESS},
    {SkinElementType::Text, "Info", IDC_LOGIN_INFO},
    {SkinElementType::Button, "Abort", IDC_ABORT, IDS_ABORT},
};
constexpr ControlBinding kBindings[] = {
    {SkinElementType::Text, "Title", IDC_LOGIN, IDC_LOGIN},
    {SkinElementType::Control, "LoginPane", IDC_LOGIN_PANE, 0, kLoginPane},
    {SkinElementType::Control, "ConnectPane", IDC_CONNECT_PANE, 0, kConnectPane},
};

/// A claim on the network that the login made, kept until the upload ends.
foundation::InternetConnection g_connection;
/// Keeps a second login out while one runs.
bool g_is_logging_in = false;

class CLoginDialog : public CControl {
public:
    CLoginDialog(CSocialClient& client, std::u16string_view key_path)
        : CControl("LoginDialog"), client_(client), key_path_(key_path)
    {
    }

    int GetLoginResult() const { return login_result_; }
    bool IsAborted() const { return is_aborted_; }

    void OnCreate(CControl* parent) override
    {
        CControl::OnCreate(parent);
        info_ = FindById<CTextCtrl>(IDC_LOGIN_INFO);
        progress_ = FindById<CTextCtrl>(IDC_LOGIN_PROGRESS);
        connect_pane_ = FindById(IDC_CONNECT_PANE);
        login_pane_ = FindById(IDC_LOGIN_PANE);
        if (connect_pane_)
            connect_pane_->Show(false);
        if (!login_pane_)
            return;
        login_pane_->Show(false);
        email_ = FindById<CEditCtrl>(IDC_EMAIL);
        password_ = FindById<CEditCtrl>(IDC_PASSWORD);
        if (email_)
            email_->SetState({}, EDITF_AUTOHSCROLL, Redraw::No);
        if (password_)
            password_->SetState({}, EDITF_PASSWORD | EDITF_AUTOHSCROLL, Redraw::No);
        LoadLogin();
        if (auto* remember = FindById<CButton>(IDC_REMEMBER); remember && password_)
            remember->SetChecked(!password_->GetText().empty());
        login_pane_->Show(true);
    }

    platform::LResult OnMessage(platform::MessageId message, platform::WParam wparam,
                                platform::LParam lparam) override
    {
        if (message == platform::WM_HOTKEY && !(platform::LowWord(lparam) & platform::MOD_KEYUP)) {
            const int key = platform::HighWord(lparam);
            if (key == platform::VK_F1)
                PostCommand({IDC_LOGIN});
            else if (key == platform::VK_F2)
                PostCommand({platform::IDCANCEL});
        }
        return CControl::OnMessage(message, wparam, lparam);
    }

    bool OnCommand(const Command& command) override
    {
        switch (command.id) {
        case platform::IDCANCEL:
            platform::SipShowIM(platform::SIPF_OFF);
            EndModal(platform::IDCANCEL);
            return true;
        case IDC_ABORT:
            is_aborted_ = true;
            return true;
        case IDC_LOGIN:
            OnLogin();
            return true;
        case IDC_KEYPAD:
            platform::SipShowIM(platform::SHSipInfo().flags & platform::SIPF_ON ? platform::SIPF_OFF
                                                                                : platform::SIPF_ON);
            return true;
        default:
            return CControl::OnCommand(command);
        }
    }

    /// Shows how the login gets on; false once the user has pressed Abort.
    bool ShowProgress(int done, int total, int status_id)
    {
        const Milliseconds now = platform::GetTickCount();
        const bool is_edge = done == 0 || done >= total;
        if (now - last_report_ < kReportInterval && !is_edge &&
            (status_id == 0 || status_id == shown_status_))
            return !is_aborted_;
        last_report_ = now;
        if (progress_)
            progress_->SetText(platform::Format(u"%d%%", total == 0 ? 0 : done * 100 / total));
        if (status_id != 0 && status_id != shown_status_ && info_) {
            shown_status_ = status_id;
            info_->SetText(foundation::LoadResString(status_id));
        }
        Update();
        foundation::PumpPendingMessages();
        return !is_aborted_;
    }

private:
    void LoadLogin()
    {
        foundation::CRegKey key(key_path_);
        if (!key.Open())
            return FocusFirstEmpty();
        if (const auto login = key.GetString(u"FBL", kMostLoginLength + 1); login && email_) {
            email_->SetText(*login);
            login_hash_ = foundation::HashStringNoCaseW(*login);
        }
        const auto stored = key.QueryValue(u"FBP");
        const auto phrase = GetPassPhrase();
        if (stored && stored->type == platform::RegType::Binary && phrase && password_) {
            if (const auto password = DecryptPassword(stored->data, *phrase)) {
                password_->SetText(*password);
                password_hash_ = foundation::HashStringNoCaseW(*password);
            }
        }
        FocusFirstEmpty();
    }

    void FocusFirstEmpty()
    {
        for (CEditCtrl* field : {email_, password_}) {
            if (field && field->GetText().empty()) {
                field->SetFocus();
                return;
            }
        }
    }

    void SaveLogin(std::u16string_view login, std::u16string_view password, bool remember)
    {
        foundation::CRegKey key(key_path_);
        if (!key.Open(foundation::RegAccess::Write))
            return;
        key.SetString(u"FBL", login);
        const auto phrase = GetPassPhrase();
        if (!remember || !phrase) {
            key.SetString(u"FBP", u"");
            return;
        }
        // A password that cannot be encrypted leaves the stored one as it was.
        if (const auto cipher = EncryptPassword(password, *phrase))
            key.SetBinary(u"FBP", *cipher);
    }

    void OnLogin()
    {
        if (g_is_logging_in || !email_ || !password_)
            return;
        g_is_logging_in = true;
        platform::SipShowIM(platform::SIPF_OFF);
        login_pane_->Show(false);
        const std::u16string login = email_->GetText();
        const std::u16string password = password_->GetText();
        const CButton* remember = FindById<CButton>(IDC_REMEMBER);
        SaveLogin(login, password, remember && remember->HasFlag(CTRLF_CHECK | kChecked));

        if (connect_pane_)
            connect_pane_->Show(true);
        Invalidate();
        Update();
        foundation::PumpPendingMessages();
        const bool is_logged_in = Login(login, password);
        g_is_logging_in = false;
        EndModal(is_logged_in ? platform::IDOK : kLoginEnded);
    }

    bool Login(std::u16string_view login, std::u16string_view password)
    {
        if (foundation::HashStringNoCaseW(login) != login_hash_ ||
            foundation::HashStringNoCaseW(password) != password_hash_)
            client_.Logout();
        client_.SetProgress(
            [this](int done, int total, int status) { return ShowProgress(done, total, status); });
        const bool is_connected =
            platform::RegistryGetDword(platform::RegRoot::LocalMachine, kConnectionsKey, u"Count")
                .value_or(0) != 0;
        bool needs_connection = !is_connected;
        if (is_connected) {
            login_result_ = client_.Login(login, password);
            // A server that cannot be trusted is no matter of the connection.
            needs_connection = login_result_ == SOCIAL_NO_ANSWER && !is_aborted_ &&
                               client_.GetLastInetError() != ErrorCode::InternetBadCertificate;
        }
        if (needs_connection && !Connect())
            login_result_ = login_result_ < 0 ? login_result_ : SOCIAL_CANCELLED;
        else if (needs_connection)
            login_result_ = client_.Login(login, password);
        client_.SetProgress(nullptr);
        client_.CloseConnections();
        return login_result_ >= 0;
    }

    /// Offers to bring up a connection; false when the user declines or none comes.
    bool Connect()
    {
        if (ShowMessageBoxEx(nullptr, viewer::IDS_APP_TITLE, foundation::LoadResString(IDS_NOT_CONNECTED),
                             MB_OKCANCEL | MB_ICONEXCLAMATION) != platform::IDOK) {
            login_result_ = SOCIAL_CANCELLED;
            return false;
        }
        foundation::CWaitCursor wait;
        foundation::ReleaseInternetConnection(g_connection);
        g_connection = foundation::EstablishInternetConnection();
        if (!g_connection)
            return false;
        platform::Sleep(kConnectionSettling);
        return true;
    }

    CSocialClient& client_;
    CTextCtrl* info_ = nullptr;
    CTextCtrl* progress_ = nullptr;
    CControl* login_pane_ = nullptr;
    CControl* connect_pane_ = nullptr;
    CEditCtrl* email_ = nullptr;
    CEditCtrl* password_ = nullptr;
    std::u16string key_path_;
    std::uint32_t login_hash_ = 0;
    std::uint32_t password_hash_ = 0;
    int shown_status_ = 0;
    bool is_aborted_ = false;
    int login_result_ = SOCIAL_MISSING_ELEMENT;
    Milliseconds last_report_ = 0;
};

} // namespace

bool RunLoginDialog(CSocialClient& client, std::u16string_view key_path)
{
    CLoginDialog dialog(client, key_path);
    if (!dialog.GetStyle())
        return false;
    dialog.SetState({}, CTRLF_KEYTARGET, Redraw::No);
    const int result = dialog.DoModal(GetActiveView(), kBindings, UpdateNow::Yes);
    if ((result == platform::IDOK || result == kLoginEnded) && dialog.GetLoginResult() >= 0)
        return true;
    // A login that failed says so, unless the user chose to stop it.
    if (result == kLoginEnded && dialog.GetLoginResult() != SOCIAL_CANCELLED && !dialog.IsAborted())
        ShowMessageBoxEx(nullptr, viewer::IDS_APP_TITLE, foundation::LoadResString(IDS_LOGIN_FAILED),
                         MB_OK | MB_ICONHAND);
    return false;
}

void ReleaseLoginConnection()
{
    foundation::ReleaseInternetConnection(g_connection);
}

} // namespace orvane::sharing
