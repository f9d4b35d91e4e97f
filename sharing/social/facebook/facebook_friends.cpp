// What only the friends page and the profile pages tell of the friends.

#include "sharing/social/facebook/facebook.h"
#include "sharing/social/facebook/html_text.h"
#include "sharing/social/facebook/page_scan.h"
#include "sharing/social/social_ids.h"

namespace orvane::sharing {

using namespace platform;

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
