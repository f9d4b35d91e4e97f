// The network's REST calls: signed with MD5, posted as forms, and read as XML.

#include "platform/net/url.h"
#include "platform/text/convert.h"
#include "sharing/social/facebook/facebook.h"
#include "sharing/social/facebook/html_text.h"
#include "sharing/social/md5.h"
#include "sharing/social/social_ids.h"

#include <algorithm>
#include <charconv>

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr std::uint16_t kWebPort = 80;
constexpr std::size_t kMostValueLength = 259;
constexpr std::size_t kMostUidLength = 15;
constexpr std::uint64_t kProfileAlbum = 0xFFFFFFFD;
constexpr std::u16string_view kExpiredSession = u"102";
constexpr std::u16string_view kUserFields =
    u"fields=name,first_name,last_name,pic,pic_big,pic_small,pic_square,"
    u"locale,hometown_location,current_location,birthday,status,"
    u"profile_url";

struct TagField {
    std::u16string_view tag;
    UserField field;
};

constexpr TagField kPlainFields[] = {
    {u"uid", UserField::Uid},
    {u"name", UserField::Name},
    {u"first_name", UserField::FirstName},
    {u"last_name", UserField::LastName},
    {u"pic", UserField::Pic},
    {u"pic_big", UserField::PicBig},
    {u"pic_small", UserField::PicSmall},
    {u"pic_square", UserField::PicSquare},
};
constexpr std::u16string_view kLocationFields[] = {u"city", u"state", u"country", u"zip", u"address"};

std::pair<std::u16string_view, std::u16string_view> SplitParam(std::u16string_view param)
{
    const std::size_t equals = param.find(u'=');
    if (equals == param.npos)
        return {param, {}};
    return {param.substr(0, equals), param.substr(equals + 1)};
}

/// The parameters as a form body: each value escaped, so that none can change the request.
std::string MakeFormBody(const std::vector<std::u16string>& params, std::u16string_view signature)
{
    std::string body;
    for (const std::u16string& param : params) {
        const auto [name, value] = SplitParam(param);
        body += PercentEncode(ToUtf8(name)) + "=" + PercentEncode(ToUtf8(value)) + "&";
    }
    return body + "sig=" + ToUtf8(signature);
}

std::string MakePart(std::string_view disposition, std::string_view value)
{
    return "--" + GetMultipartBoundary() + "\r\nContent-Disposition: form-data; " + std::string(disposition) +
           "\r\n\r\n" + std::string(value) + "\r\n";
}

std::string MakeMultipartHead(const std::vector<std::u16string>& params, std::u16string_view signature,
                              std::u16string_view file_name, std::u16string_view content_type)
{
    std::string body =
        "Content-Type: multipart/form-data; boundary=" + GetMultipartBoundary() + "\r\nMIME-version: 1.0\r\n";
    for (const std::u16string& param : params) {
        const auto [name, value] = SplitParam(param);
        body += MakePart("name=\"" + MakeQuotable(ToUtf8(name)) + "\"", ToUtf8(value));
    }
    body += MakePart("name=\"sig\"", ToUtf8(signature));
    const std::string name = MakeQuotable(ToUtf8(file_name.empty() ? u"file" : file_name));
    const std::string type = MakeQuotable(ToUtf8(content_type.empty() ? u"image" : content_type));
    return body + "--" + GetMultipartBoundary() + "\r\nContent-Disposition: form-data; filename=\"" + name +
           "\"\r\nContent-Type: " + type + "\r\n\r\n";
}

std::optional<std::u16string> FindShortValue(std::u16string_view answer, std::u16string_view tag,
                                             std::size_t most = kMostValueLength)
{
    auto value = CSocialClient::FindTagValue(answer, tag);
    if (value && value->size() > most)
        value->resize(most);
    return value;
}

std::optional<std::uint64_t> ParseUid(std::u16string_view uid)
{
    const std::string digits = ToUtf8(uid);
    std::uint64_t number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc() || end != digits.data() + digits.size() || number == 0 || number > 0xFFFFFFFF)
        return std::nullopt;
    return number;
}

/// The album of an answer, for the caller who wants it.
int TakeAlbumId(const std::u16string* answer, std::u16string* album_id)
{
    if (!answer)
        return SOCIAL_NO_ANSWER;
    const auto aid = FindShortValue(*answer, u"aid");
    if (!aid)
        return SOCIAL_MISSING_ELEMENT;
    if (album_id)
        *album_id = *aid;
    return SOCIAL_OK;
}

} // namespace

std::u16string CFacebook::ComputeSignature(const std::vector<std::u16string>& sorted_params) const
{
    std::u16string text;
    for (const std::u16string& param : sorted_params)
        text += param;
    text += IsLoggedIn() ? session_secret_ : settings_.secret;
    return Md5HexOfText(text);
}

const std::u16string* CFacebook::CallMethod(std::u16string_view method,
                                            const std::vector<std::u16string>& params, bool is_retry,
                                            foundation::CStream* stream, std::u16string_view file_name,
                                            std::u16string_view content_type)
{
    std::vector<std::u16string> all = params;
    all.push_back(u"api_key=" + settings_.api_key);
    all.push_back(u"method=" + std::u16string(method));
    if (IsLoggedIn()) {
        all.push_back(u"session_key=" + session_key_);
        all.push_back(u"call_id=" + FromUtf8(std::to_string(call_id_++)));
    }
    all.emplace_back(u"v=1.0");
    std::stable_sort(all.begin(), all.end(), [](const std::u16string& a, const std::u16string& b) {
        return CompareParamsNoCase(a, b) < 0;
    });
    const std::u16string signature = ComputeSignature(all);
    const std::string body =
        stream ? MakeMultipartHead(all, signature, file_name, content_type) : MakeFormBody(all, signature);

    const std::u16string* answer = Request(settings_.rest_server, u"restserver.php", &body, kWebPort, stream);
    // The login's own calls cannot log in again: a server that answered them so would have it start over
    // for ever.
    if (!answer || is_retry || is_logging_in_ || FindTagValue(*answer, u"error_code") != kExpiredSession)
        return answer;

    // The session has expired: log in again and repeat the call, picture and all.
    session_key_.clear();
    session_secret_.clear();
    if (Login(login_, password_) < 1)
        return nullptr;
    return CallMethod(method, params, true, stream, file_name, content_type);
}

int CFacebook::CreateToken()
{
    const auto* answer = CallMethod(u"Auth.createToken", {});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    const auto token = FindShortValue(*answer, u"Auth_createToken_response");
    if (!token)
        return SOCIAL_MISSING_ELEMENT;
    token_ = *token;
    return SOCIAL_OK;
}

int CFacebook::GetSession()
{
    const auto* answer = CallMethod(u"Auth.getSession", {u"auth_token=" + token_});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    auto key = FindShortValue(*answer, u"session_key");
    auto secret = FindShortValue(*answer, u"secret");
    auto uid = FindShortValue(*answer, u"uid");
    if (!key || !secret || !uid || key->empty())
        return SOCIAL_NO_SESSION_DATA;
    session_key_ = std::move(*key);
    session_secret_ = std::move(*secret);
    uid_ = std::move(*uid);
    return SOCIAL_OK;
}

int CFacebook::GetLoggedInUser()
{
    const auto* answer = CallMethod(u"Users.getLoggedInUser", {});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    const auto uid = FindShortValue(*answer, u"Users_getLoggedInUser_response", kMostUidLength);
    if (!uid)
        return SOCIAL_NO_SESSION_DATA;
    uid_ = *uid;
    return SOCIAL_OK;
}

int CFacebook::GetFriendIds(std::vector<std::u16string>& uids)
{
    const auto* answer = CallMethod(u"Friends.get", {});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    uids = FindAllTagValues(*answer, u"Friends_get_response_elt");
    return static_cast<int>(uids.size());
}

UserRecord& CFacebook::ParseUser(std::u16string_view element)
{
    UserRecord& record = users_.emplace_back();
    const auto add = [&](std::u16string_view text, std::u16string_view tag, UserField field) {
        if (const auto value = FindTagValue(text, tag))
            record.fields.push_back({field, HtmlToText(*value, kHtmlAll)});
    };
    for (const auto& [tag, field] : kPlainFields)
        add(element, tag, field);
    for (const auto& [place, first] : {std::pair(u"hometown_location", UserField::HometownCity),
                                       std::pair(u"current_location", UserField::CurrentCity)}) {
        if (const auto location = FindTagValue(element, place))
            for (std::size_t i = 0; i < std::size(kLocationFields); ++i)
                add(*location, kLocationFields[i],
                    static_cast<UserField>(static_cast<std::uint32_t>(first) + i));
    }
    add(element, u"birthday", UserField::Birthday);
    if (const auto status = FindTagValue(element, u"status"))
        add(*status, u"message", UserField::Status);
    add(element, u"profile_url", UserField::ProfileUrl);
    return record;
}

std::vector<UserRecord*> CFacebook::GetUsersByIds(std::u16string_view uids)
{
    std::vector<UserRecord*> records;
    const auto* answer =
        CallMethod(u"Users.getInfo", {u"uids=" + std::u16string(uids), std::u16string(kUserFields)});
    if (!answer)
        return records;
    for (const std::u16string& element : FindAllTagValues(*answer, u"user"))
        records.push_back(&ParseUser(element));
    return records;
}

const UserRecord* CFacebook::GetUsersInfo(std::u16string_view uid)
{
    for (UserRecord* record : user_cache_)
        if (!record->fields.empty() && record->fields.front().value == uid)
            return record;
    const auto records = GetUsersByIds(uid);
    if (records.empty())
        return nullptr;
    user_cache_.push_back(records.front());
    return records.front();
}

int CFacebook::FetchFriends()
{
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    if (!Report(0, 100, IDS_SOCIAL_DOWNLOADING_USERS))
        return SOCIAL_CANCELLED;
    std::vector<std::u16string> uids;
    const int count = GetFriendIds(uids);
    if (count <= 0)
        return count;
    ClearUsers();
    std::u16string joined;
    for (const std::u16string& uid : uids)
        joined += (joined.empty() ? u"" : u",") + uid;
    friends_ = GetUsersByIds(joined);
    FetchFriendsPage();
    return static_cast<int>(friends_.size());
}

int CFacebook::UploadPicture(foundation::CStream* stream, std::u16string_view caption,
                             std::u16string_view album, std::u16string_view content_type,
                             std::u16string* album_id)
{
    if (!stream)
        return SOCIAL_MISSING_ARGUMENT;
    if (!may_upload_) {
        const bool reported = std::exchange(reports_progress_, false);
        GrantUploadPermission();
        reports_progress_ = reported;
    }
    std::vector<std::u16string> params{u"caption=" + std::u16string(caption)};
    if (!album.empty())
        params.push_back(u"aid=" + std::u16string(album));
    const auto* answer = CallMethod(u"Photos.upload", params, false, stream, u"photo", content_type);
    return TakeAlbumId(answer, album_id);
}

int CFacebook::GetPictures(std::u16string_view uid, std::vector<std::u16string>& addresses, int size_flags,
                           std::u16string_view album)
{
    static constexpr std::u16string_view kSizes[] = {u"src_big", u"src_big", u"src", u"src_small"};
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    if (!Report(0, 100, IDS_SOCIAL_DOWNLOADING_PHOTO))
        return SOCIAL_CANCELLED;
    std::u16string aid(album);
    if (aid.empty()) {
        if (uid.size() > kMostUidLength)
            return SOCIAL_BAD_UID;
        const auto number = ParseUid(uid.empty() ? std::u16string_view(uid_) : uid);
        if (!number)
            return SOCIAL_BAD_UID;
        aid = FromUtf8(std::to_string(*number << 32 | kProfileAlbum));
    }
    const auto* answer = CallMethod(u"Photos.get", {u"aid=" + aid});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    addresses.clear();
    for (const std::u16string& photo : FindAllTagValues(*answer, u"photo"))
        if (const auto address = FindTagValue(photo, kSizes[size_flags & 3]))
            addresses.push_back(HtmlToText(*address, {HtmlFlag::Entities}));
    if (!Report(100, 100, IDS_SOCIAL_DOWNLOADING_PHOTO))
        return SOCIAL_CANCELLED;
    return static_cast<int>(addresses.size());
}

int CFacebook::GetAlbums(std::vector<AlbumRecord>& albums, std::u16string_view uid)
{
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    albums.clear();
    if (uid.size() > kMostUidLength)
        return SOCIAL_BAD_UID;
    const std::u16string owner(uid.empty() ? std::u16string_view(uid_) : uid);
    const auto* answer = CallMethod(u"Photos.getAlbums", {u"uid=" + owner});
    if (!answer)
        return SOCIAL_NO_ANSWER;
    const auto list = FindTagValue(*answer, u"Photos_getAlbums_response");
    if (!list)
        return SOCIAL_NO_SESSION_DATA;
    for (const std::u16string& element : FindAllTagValues(*list, u"album")) {
        const auto text = [&](std::u16string_view tag) {
            return HtmlToText(FindTagValue(element, tag).value_or(u""), kHtmlAll);
        };
        const std::string size = ToUtf8(FindTagValue(element, u"size").value_or(u"0"));
        AlbumRecord& album = albums.emplace_back(AlbumRecord{
            .aid = FindTagValue(element, u"aid").value_or(u""),
            .owner = owner,
            .name = text(u"name"),
            .description = text(u"description"),
            .location = text(u"location"),
        });
        std::from_chars(size.data(), size.data() + size.size(), album.size);
    }
    return static_cast<int>(albums.size());
}

int CFacebook::CreateAlbum(std::u16string_view name, std::u16string* album_id, std::u16string_view location,
                           std::u16string_view description)
{
    if (!IsLoggedIn())
        return SOCIAL_NOT_LOGGED_IN;
    if (name.empty())
        return SOCIAL_MISSING_ARGUMENT;
    std::vector<std::u16string> params{u"name=" + std::u16string(name)};
    if (!location.empty())
        params.push_back(u"location=" + std::u16string(location));
    if (!description.empty())
        params.push_back(u"description=" + std::u16string(description));
    const auto* answer = CallMethod(u"Photos.createAlbum", params);
    return TakeAlbumId(answer, album_id);
}

std::unique_ptr<CSocialClient> CreateSocialClient(SocialNetwork type, SocialSettings settings)
{
    if (type != SocialNetwork::Facebook)
        return nullptr;
    return std::make_unique<CFacebook>(std::move(settings));
}

} // namespace orvane::sharing
