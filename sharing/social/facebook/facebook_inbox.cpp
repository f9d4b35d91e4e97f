// The inbox of the mobile site: its threads, their messages, and sending a message.

#include "sharing/social/facebook/facebook.h"
#include "sharing/social/facebook/html_text.h"
#include "sharing/social/facebook/page_scan.h"
#include "sharing/social/social_ids.h"

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr int kThreadsPerPage = 10;
constexpr int kStepsPerPage = 11;
constexpr HtmlFlags kHtmlText = kHtmlTagsAndEntities;
constexpr std::u16string_view kLogoutMarker = u"logout.php";

} // namespace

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

} // namespace orvane::sharing
