// The web login that comes before the REST session, the terms and the permission to upload, and the logout.

#include "sharing/social/facebook/facebook.h"
#include "sharing/social/facebook/html_text.h"
#include "sharing/social/facebook/page_scan.h"
#include "sharing/social/social_ids.h"

namespace orvane::sharing {

using namespace platform;

/// Where the last steps of a login lie on its progress.
struct LoginFinishRanges {
    int authorize_start;
    int authorize_end;
    /// Without a terms page the authorizing step is then told all the same.
    bool always_authorizes;
    int session_start_without_terms;
};

namespace {

constexpr std::uint16_t kWebPort = 80;
constexpr std::uint16_t kSecurePort = 443;
constexpr std::u16string_view kLogoutMarker = u"logout.php";
constexpr std::u16string_view kTermsMarker = u"/tos.php";

/// The web session was there before the login.
constexpr LoginFinishRanges kSessionFound{50, 80, false, 70};
constexpr LoginFinishRanges kCredentialsTaken{70, 90, true, 80};

} // namespace

const std::u16string* CFacebook::RequestPage(std::u16string_view host, std::u16string_view path,
                                             const std::string* body)
{
    static const std::string kEmpty;
    return Request(host, path, body ? body : &kEmpty, kWebPort);
}

const std::u16string* CFacebook::RequestSecurePage(std::u16string_view path, const std::string* body)
{
    static const std::string kEmpty;
    return Request(settings_.login_site, path, body ? body : &kEmpty, kSecurePort);
}

std::u16string CFacebook::GetLoginPath() const
{
    return u"login.php?http&v=1.0&api_key=" + settings_.api_key + u"&auth_token=" + token_;
}

int CFacebook::Login(std::u16string_view login, std::u16string_view password)
{
    access_.reset();
    login_ = login;
    password_ = password;
    is_logging_in_ = true;
    const int result = RunLogin();
    is_logging_in_ = false;
    return result;
}

int CFacebook::RunLogin()
{
    if (!BeginProgress(IDS_SOCIAL_CONNECTING, 0, 10, 100))
        return SOCIAL_CANCELLED;
    if (const int token = CreateToken(); token < 1)
        return token;
    if (!BeginProgress(IDS_SOCIAL_INITIALIZING_LOGIN, 10, 30, 100))
        return SOCIAL_CANCELLED;
    const std::u16string* page = std::exchange(needs_secure_login_, false)
                                     ? RequestSecurePage(GetLoginPath())
                                     : RequestPage(settings_.mobile_site, GetLoginPath());
    if (!page)
        return SOCIAL_NO_ANSWER;
    if (Holds(*page, kLogoutMarker)) {
        // A web session exists already.
        return FinishLogin(std::u16string(*page), kSessionFound);
    }
    if (!BeginProgress(IDS_SOCIAL_LOGGING_IN, 30, 50, 100))
        return SOCIAL_CANCELLED;
    if (const int posted = PostCredentials(std::u16string(*page)); posted < 1)
        return posted;

    if (!BeginProgress(IDS_SOCIAL_GETTING_TOKEN, 50, 70, 100))
        return SOCIAL_CANCELLED;
    if (const int token = CreateToken(); token < 1)
        return token;
    const std::string credentials = "email=" + Encode(login_) + "&pass=" + Encode(password_) + "&login=";
    page = RequestPage(settings_.mobile_site, GetLoginPath(), &credentials);
    if (!page)
        return SOCIAL_NO_ANSWER;
    if (!Holds(*page, kLogoutMarker))
        return SOCIAL_REFUSED;
    return FinishLogin(std::u16string(*page), kCredentialsTaken);
}

int CFacebook::PostCredentials(std::u16string_view page)
{
    const std::string credentials = "email=" + Encode(login_) + "&pass=" + Encode(password_) + "&login=";
    const std::size_t secure = page.find(u"https://");
    std::optional<std::u16string_view> action;
    if (secure != page.npos) {
        if (const std::size_t at = page.find(u"login.php", secure); at != page.npos)
            action = TextAfter(page, u"", u"\"", at);
    } else if (const std::size_t at = page.find(settings_.domain + u"/login.php"); at != page.npos) {
        action = TextAfter(page, u"", u"\"", at + settings_.domain.size() + 1);
    }
    if (!action || settings_.domain.empty())
        return SOCIAL_MISSING_MARKER;
    const std::u16string path = HtmlToText(*action, {HtmlFlag::Entities});
    // A login site that cannot be trusted gets no second chance over the plain mobile site.
    if (secure != page.npos)
        return RequestSecurePage(path, &credentials) ? SOCIAL_OK : SOCIAL_NO_ANSWER;
    RequestPage(settings_.mobile_site, path, &credentials);
    return SOCIAL_OK;
}

int CFacebook::FinishLogin(std::u16string_view page, const LoginFinishRanges& ranges)
{
    const bool asks_terms = Holds(page, kTermsMarker);
    if ((asks_terms || ranges.always_authorizes) &&
        !BeginProgress(IDS_SOCIAL_AUTHORIZING, ranges.authorize_start, ranges.authorize_end, 100))
        return SOCIAL_CANCELLED;
    if (asks_terms)
        AcceptTerms(page, token_);
    const int session_start = asks_terms ? ranges.authorize_end : ranges.session_start_without_terms;
    if (!BeginProgress(IDS_SOCIAL_GETTING_SESSION, session_start, 100, 100))
        return SOCIAL_CANCELLED;
    return GetSession();
}

int CFacebook::AcceptTerms(std::u16string_view page, std::u16string_view token)
{
    const std::u16string& host = Holds(page, settings_.domain + std::u16string(kTermsMarker))
                                     ? settings_.main_site
                                     : settings_.mobile_site;
    const std::size_t terms = page.find(kTermsMarker);
    const std::size_t form = terms == page.npos ? page.npos : page.find(u"post_form_id", terms);
    const std::size_t value = form == page.npos ? page.npos : page.find(u"value", form);
    const auto form_id = value == page.npos ? std::nullopt : QuotedAfter(page.substr(value), u"value");
    if (!form_id)
        return SOCIAL_MISSING_MARKER;
    const std::string body = "grant_perm=1&next=&api_key=" + Encode(settings_.api_key) +
                             "&auth_token=" + Encode(token) + "&post_form_id=" + Encode(*form_id);
    const std::u16string path =
        u"tos.php?api_key=" + settings_.api_key + u"&next=&v=1.0&auth_token=" + std::u16string(token);
    return RequestPage(host, path, &body) ? SOCIAL_OK : SOCIAL_NO_ANSWER;
}

int CFacebook::GrantUploadPermission()
{
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    const std::u16string path =
        u"authorize.php?api_key=" + settings_.api_key + u"&v=1.0&ext_perm=photo_upload";
    for (int attempt = 0;; ++attempt) {
        const std::u16string* page = RequestPage(settings_.main_site, path);
        if (!page)
            return SOCIAL_NO_ANSWER;
        const auto dtsg = QuotedAfter(*page, u"fb_dtsg:");
        const auto form_id = QuotedAfter(*page, u"post_form_id:");
        if (!dtsg || !form_id) {
            if (attempt > 0)
                return SOCIAL_MISSING_MARKER;
            needs_secure_login_ = true;
            Login(login_, password_);
            continue;
        }
        if (Holds(*page, u"action=\"/authorize.php")) {
            const std::string body = "fb_dtsg=" + Encode(*dtsg) + "&post_form_id=" + Encode(*form_id) +
                                     "&app_id=" + Encode(settings_.app_id) + "&grant_perms=1&perms=2";
            const std::u16string* answer = RequestPage(settings_.main_site, path, &body);
            if (!answer)
                return SOCIAL_NO_ANSWER;
            if (!Holds(*answer, u"confirmation_login_content"))
                return SOCIAL_MISSING_ELEMENT;
        }
        may_upload_ = true;
        return SOCIAL_OK;
    }
}

int CFacebook::Logout()
{
    ClearUsers();
    ClearMessages();
    may_upload_ = false;
    const std::u16string* page = RequestPage(settings_.mobile_site, kLogoutMarker);
    if (!page)
        return SOCIAL_NO_ANSWER;
    return Holds(*page, kLogoutMarker) ? SOCIAL_REFUSED : SOCIAL_OK;
}

bool CFacebook::EnsureWebSession(const std::u16string*& page, std::u16string_view path)
{
    if (page && Holds(*page, kLogoutMarker))
        return true;
    if (Login(login_, password_) < 0)
        return false;
    page = RequestPage(settings_.mobile_site, path);
    return page && Holds(*page, kLogoutMarker);
}

} // namespace orvane::sharing
