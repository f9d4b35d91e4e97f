// What the network offers only on its mobile pages: the login, the permission to upload, the inbox, sending
// messages and the friends' details. The pages are scanned for fixed markers.

#include "platform/net/url.h"
#include "platform/text/convert.h"
#include "sharing/social/facebook.h"
#include "sharing/social/html_text.h"
#include "sharing/social/social_ids.h"

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr std::uint16_t kWebPort = 80;
constexpr std::uint16_t kSecurePort = 443;
constexpr std::size_t kMostValueLength = 259;
constexpr int kThreadsPerPage = 10;
constexpr int kStepsPerPage = 11;
constexpr HtmlFlags kHtmlText = kHtmlTagsAndEntities;
constexpr std::u16string_view kLogoutMarker = u"logout.php";
constexpr std::u16string_view kTermsMarker = u"/tos.php";

bool Holds(std::u16string_view page, std::u16string_view marker)
{
    return page.find(marker) != page.npos;
}

/// The text after `marker` (searched from `from`) up to `end`; none when either is missing.
std::optional<std::u16string_view> TextAfter(std::u16string_view page, std::u16string_view marker,
                                             std::u16string_view end, std::size_t from = 0)
{
    const std::size_t at = page.find(marker, from);
    if (at == page.npos)
        return std::nullopt;
    const std::size_t start = at + marker.size();
    const std::size_t stop = page.find(end, start);
    if (stop == page.npos)
        return std::nullopt;
    return page.substr(start, stop - start);
}

/// The text between the two double quotes that come next after `marker`.
std::optional<std::u16string> QuotedAfter(std::u16string_view page, std::u16string_view marker)
{
    const std::size_t at = page.find(marker);
    if (at == page.npos)
        return std::nullopt;
    auto value = TextAfter(page, u"\"", u"\"", at + marker.size());
    if (!value)
        return std::nullopt;
    return std::u16string(value->substr(0, kMostValueLength));
}

std::u16string ElementText(std::u16string_view text, std::u16string_view tag)
{
    return CSocialClient::FindTagValue(text, tag).value_or(u"");
}

/// The parts of `text` between `open` and `close`, in order.
std::vector<std::u16string_view> Split(std::u16string_view text, std::u16string_view open,
                                       std::u16string_view close)
{
    std::vector<std::u16string_view> parts;
    for (std::size_t at = text.find(open); at != text.npos; at = text.find(open, at + 1)) {
        const std::size_t end = text.find(close, at);
        if (end == text.npos)
            break;
        parts.push_back(text.substr(at, end - at + close.size()));
        at = end;
    }
    return parts;
}

std::string Encode(std::u16string_view value)
{
    return PercentEncode(ToUtf8(value));
}

std::u16string EncodeForPath(std::u16string_view value)
{
    return FromUtf8(PercentEncode(ToUtf8(value)));
}

/// The "results" table of a page.
std::optional<std::u16string_view> FindResults(std::u16string_view page, std::size_t* results = nullptr)
{
    const std::size_t at = page.find(u"\"results\"");
    if (at == page.npos)
        return std::nullopt;
    if (results)
        *results = at;
    const std::size_t open = page.find(u"<table", at);
    const std::size_t close = open == page.npos ? page.npos : page.find(u"</table>", open);
    if (close == page.npos)
        return std::nullopt;
    return page.substr(open, close - open);
}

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
        const bool asks_terms = Holds(*page, kTermsMarker);
        return FinishLogin(std::u16string(*page), asks_terms ? 50 : 70);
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
    return FinishLogin(std::u16string(*page), 70);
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

int CFacebook::FinishLogin(std::u16string_view page, int terms_start)
{
    if (Holds(page, kTermsMarker)) {
        if (!BeginProgress(IDS_SOCIAL_AUTHORIZING, terms_start, terms_start + 20, 100))
            return SOCIAL_CANCELLED;
        AcceptTerms(page, token_);
        terms_start += 20;
    } else {
        terms_start += 10;
    }
    if (!BeginProgress(IDS_SOCIAL_GETTING_SESSION, terms_start, 100, 100))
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

int CFacebook::ReadInbox(const ThreadList*& threads, InboxFlags flags, int pages, Milliseconds max_age,
                         ThreadRecord* thread)
{
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    if (!Report(0, 100, 0))
        return SOCIAL_CANCELLED;
    if (!flags.Has(InboxFlag::ListThreads)) {
        if (!flags.Has(InboxFlag::ReadMessages) || !thread)
            return SOCIAL_MISSING_ARGUMENT;
        return ReadThread(*thread, false, 1, 1);
    }
    const int folder = flags.Has(InboxFlag::SentFolder) ? 1 : 0;
    threads = &threads_[folder];
    if (has_threads_[folder] && GetTickCount() - inbox_refreshed_[folder] < max_age)
        return static_cast<int>(threads_[folder].size());
    inbox_refreshed_[folder] = GetTickCount();
    return ReadInboxPages(threads_[folder], flags, std::max(pages, 1));
}

int CFacebook::ReadInboxPages(ThreadList& list, InboxFlags flags, int pages)
{
    const bool is_sent = flags.Has(InboxFlag::SentFolder);
    const std::u16string folder_path = is_sent ? u"/inbox/?sent" : u"/inbox/";
    const std::u16string* page = RequestPage(settings_.mobile_site, folder_path);
    if (!page)
        return SOCIAL_NO_ANSWER;
    if (!Holds(*page, kLogoutMarker) && !EnsureWebSession(page, folder_path))
        return SOCIAL_NOT_LOGGED_IN;

    ThreadList fresh;
    int pages_read = 0;
    int pages_left = pages - 1;
    bool is_stopped = false;
    while (page) {
        std::size_t results = 0;
        const std::u16string text = *page;
        const auto table = FindResults(text, &results);
        if (!table)
            return SOCIAL_MISSING_MARKER;
        const auto pager = TextAfter(text, u"class=\"pager\"", u"</div>", results);
        const std::size_t last_tag = pager ? pager->rfind(u'<') : std::u16string_view::npos;
        const bool has_more = last_tag != std::u16string_view::npos && last_tag > 0 &&
                              !((*pager)[last_tag - 1] >= u'0' && (*pager)[last_tag - 1] <= u'9');
        std::vector<ThreadRecord*> new_threads;
        for (const std::u16string_view row : Split(*table, u"<tr", u"</tr>")) {
            const bool is_unread = Holds(row, u"<b>");
            if (!is_unread && flags.Has(InboxFlag::UnreadOnly))
                continue;
            const auto id = TextAfter(row, u"&amp;t=", u"&");
            if (!id)
                continue;
            const std::size_t id_at = row.find(u"&amp;t=");
            const auto party = TextAfter(row, u"&amp;id=", u"&", id_at);
            const auto date = TextAfter(row, u"<br />", u"<", id_at);
            const auto snippet = TextAfter(row, u"<div>", u"<", id_at);
            const std::u16string snippet_text = HtmlToText(snippet.value_or(u""), kHtmlText);
            if (!list.empty() && list.front().id == *id && list.front().snippet == snippet_text) {
                is_stopped = true;
                break;
            }
            std::u16string name = ElementText(row, u"a");
            if (is_unread)
                name = ElementText(name, u"b");
            if (name.starts_with(u'&'))
                name.erase(0, std::min<std::size_t>(7, name.size()));

            auto known =
                std::find_if(list.begin(), list.end(), [&](const ThreadRecord& t) { return t.id == *id; });
            ThreadRecord* record = nullptr;
            if (known != list.end()) {
                fresh.splice(fresh.end(), list, known);
                record = &fresh.back();
            } else {
                record = &fresh.emplace_back();
                record->id = *id;
                record->party_id = party.value_or(u"");
                record->party_name = HtmlToText(name, kHtmlText);
                new_threads.push_back(record);
            }
            record->flags = {};
            record->flags.Set(ThreadFlag::Sent, is_sent);
            record->flags.Set(ThreadFlag::Unread, is_unread);
            record->date = date.value_or(u"");
            record->snippet = snippet_text;
        }
        ++pages_read;
        page = nullptr;
        if (has_more && !is_stopped && pages_left > 0) {
            const std::u16string next = folder_path + (is_sent ? u"&s=" : u"?s=") +
                                        FromUtf8(std::to_string(pages_read * kThreadsPerPage));
            --pages_left;
            page = RequestPage(settings_.mobile_site, next);
        }
        if (flags.Has(InboxFlag::ReadMessages))
            for (ThreadRecord* thread : new_threads)
                if (ReadThread(*thread, false, pages_read, pages_read + pages_left) == SOCIAL_CANCELLED)
                    return SOCIAL_CANCELLED;
        if (!Report(kStepsPerPage * pages_read, kStepsPerPage * (pages_read + pages_left),
                    IDS_SOCIAL_DOWNLOADING_SUBJECTS))
            return SOCIAL_CANCELLED;
    }
    fresh.splice(fresh.end(), list);
    list = std::move(fresh);
    has_threads_[is_sent ? 1 : 0] = true;
    return static_cast<int>(list.size());
}

int CFacebook::ReadThread(ThreadRecord& thread, bool /*with_followers*/, int page_number, int page_total)
{
    const int base = (page_number - 1) * 1100 + 300;
    const int total = std::max(page_total, 1);
    if (!Report(kStepsPerPage * ((base - 100) / total) / 100, kStepsPerPage * 100,
                IDS_SOCIAL_DOWNLOADING_MESSAGES))
        return SOCIAL_CANCELLED;
    std::u16string path = u"/inbox/readmessage.php?all=1&t=" + EncodeForPath(thread.id);
    if (thread.flags.Has(ThreadFlag::Sent))
        path += u"&sent=1";
    const std::u16string* page = RequestPage(settings_.mobile_site, path);
    if (!page)
        return SOCIAL_NO_ANSWER;
    const std::u16string text = *page;
    const std::size_t nopad = text.find(u"class=\"nopad\"");
    if (nopad == text.npos)
        return SOCIAL_MISSING_MARKER;
    const std::u16string_view part = std::u16string_view(text).substr(nopad);

    std::vector<MessageRecord> found;
    // The newest message stands apart from the older ones.
    const auto dts = Split(part, u"<dt>", u"</dd>");
    if (dts.size() >= 4) {
        const std::size_t second_link = part.find(u"<a href", part.find(u"<a href") + 1);
        // The second link names whom the newest message went to.
        const std::u16string_view link =
            second_link == part.npos ? std::u16string_view()
                                     : part.substr(second_link, part.find(u'>', second_link) - second_link);
        const bool is_own = !thread.party_id.empty() && link.find(thread.party_id) != link.npos;
        found.push_back(
            {is_own, ElementText(dts[2], u"dd"), HtmlToText(ElementText(dts[3], u"dd"), kHtmlText)});
    }
    if (const auto older = TextAfter(part, u"class=\"sectitle\"", u"</dl>")) {
        const auto terms = Split(*older, u"<dt", u"</dt>");
        const auto details = Split(*older, u"<dd", u"</dd>");
        if (terms.size() == details.size()) {
            for (std::size_t i = 0; i < terms.size(); ++i) {
                std::u16string author = ElementText(terms[i], u"small");
                author = author.size() >= 2 ? author.substr(1, author.size() - 2) : u"";
                found.push_back({!Holds(terms[i], thread.party_id), author,
                                 HtmlToText(ElementText(details[i], u"dd"), kHtmlText)});
            }
        }
    }
    std::list<MessageRecord> fresh;
    for (MessageRecord& message : found) {
        if (!thread.messages.empty() && thread.messages.front().author == message.author &&
            thread.messages.front().text == message.text)
            break;
        fresh.push_back(std::move(message));
        ++thread.message_count;
    }
    thread.messages.splice(thread.messages.begin(), fresh);
    return thread.message_count;
}

int CFacebook::SendMessage(std::u16string_view ids, std::u16string_view body, std::u16string_view subject,
                           std::u16string_view thread)
{
    if (ids.empty() || body.empty() || subject.empty())
        return SOCIAL_MISSING_ARGUMENT;
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    const std::u16string path = u"/inbox/?compose&ids=" + EncodeForPath(ids);
    const std::u16string* page = RequestPage(settings_.mobile_site, path);
    if (!page)
        return SOCIAL_MISSING_MARKER;
    if (!EnsureWebSession(page, path))
        return SOCIAL_NOT_LOGGED_IN;
    const auto form_id = TextAfter(*page, u"value=\"", u"\"", page->find(u"\"post_form_id\""));
    if (page->find(u"\"post_form_id\"") == page->npos || !form_id)
        return SOCIAL_MISSING_MARKER;
    const std::string form = "post_form_id=" + Encode(*form_id) + "&ids=" + Encode(ids) +
                             "&subject=" + Encode(subject) + "&body=" + Encode(body) +
                             "&send=&t=" + Encode(thread);
    const std::u16string* answer = RequestPage(settings_.mobile_site, u"/a/inbox/", &form);
    if (!answer)
        return SOCIAL_NO_ANSWER;
    return Holds(*answer, u"class=\"notice\"") ? SOCIAL_OK : SOCIAL_MISSING_MARKER;
}

int CFacebook::FetchProfilePage(UserRecord& record)
{
    const std::u16string* uid = GetFieldValue(record, UserField::Uid);
    const std::u16string* page =
        RequestPage(settings_.mobile_site, u"profile.php?id=" + EncodeForPath(uid ? *uid : u""));
    if (!page)
        return SOCIAL_NO_ANSWER;
    const std::u16string text = *page;
    if (const auto image = TextAfter(text, u"/string_image.php", u"\""))
        record.fields.push_back({UserField::EmailImage, u"http://" + settings_.mobile_site +
                                                            u"/string_image.php" +
                                                            HtmlToText(*image, {HtmlFlag::Entities})});
    for (const auto& [label, tag, field] :
         {std::tuple(u"ICQ", u"td", UserField::Icq), std::tuple(u"Skype", u"td", UserField::Skype),
          std::tuple(u"Website", u"a", UserField::Website)}) {
        const std::size_t at = text.find(label);
        if (at != text.npos)
            if (const auto value = FindTagValue(std::u16string_view(text).substr(at), tag))
                record.fields.push_back({field, HtmlToText(*value, kHtmlAll)});
    }
    return SOCIAL_OK;
}

int CFacebook::FetchProfileDetails(UserRecord* record)
{
    if (record)
        return FetchProfilePage(*record);
    bool has_all = !friends_.empty();
    for (UserRecord* item : friends_)
        has_all &= FetchProfilePage(*item) == SOCIAL_OK;
    return has_all ? 1 : 0;
}

int CFacebook::FetchFriendsPage()
{
    if (!BeginProgress(IDS_SOCIAL_DOWNLOADING_USERS, 50, 100, 100))
        return SOCIAL_CANCELLED;
    const std::u16string* page = RequestPage(settings_.mobile_site, u"friends.php?p");
    if (!page)
        return SOCIAL_NO_ANSWER;
    const std::u16string text = *page;
    const auto table = FindResults(text);
    if (!table)
        return SOCIAL_MISSING_MARKER;
    for (const std::u16string_view row : Split(*table, u"<tr", u"</tr>")) {
        const auto links = Split(row, u"<a", u"</a>");
        UserRecord* record = nullptr;
        int index = 0;
        if (const auto id = TextAfter(row, u"id=", u"&"))
            record = FindItem(UserField::Uid, *id, index);
        if (!record && !links.empty())
            record = FindItem(UserField::Name, HtmlToText(ElementText(links[0], u"a"), kHtmlAll), index = 0);
        if (!record)
            continue;
        for (std::size_t i = 1; i < links.size(); ++i)
            record->fields.push_back(
                {UserField::FriendsPageLine, HtmlToText(ElementText(links[i], u"a"), kHtmlAll)});
    }
    return Report(100, 100, IDS_SOCIAL_DOWNLOADING_USERS) ? SOCIAL_OK : SOCIAL_CANCELLED;
}

} // namespace orvane::sharing
