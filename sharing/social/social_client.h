#pragma once

#include "foundation/io/stream.h"
#include "platform/net/session.h"
#include "platform/system/clock.h"
#include "sharing/social/inet_connection.h"
#include "sharing/social/social_records.h"
#include "sharing/social/social_settings.h"

#include <deque>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::sharing {

/// Hears (done, total, status text id or 0) while the client works; false cancels.
using SocialProgress = std::function<bool(int done, int total, int status_id)>;

/// A client of the social network: the login, the session, signed calls, pictures, albums, friends and
/// messages. Everything runs on the UI thread; the progress callback is the only way out during a request.
class CSocialClient {
public:
    explicit CSocialClient(SocialSettings settings);
    virtual ~CSocialClient();
    CSocialClient(const CSocialClient&) = delete;
    CSocialClient& operator=(const CSocialClient&) = delete;

    virtual bool IsLoggedIn() const = 0;
    /// Keeps the login and the password for logging in again when the session expires.
    virtual int Login(std::u16string_view login, std::u16string_view password) = 0;
    virtual int Logout() = 0;
    virtual void CloseConnections();

    /// The friends, fetched anew when older than `max_age`; their number or an error.
    int GetList(const std::vector<UserRecord*>*& list, platform::Milliseconds max_age);
    virtual const UserRecord* GetUsersInfo(std::u16string_view uid) = 0;
    /// For one friend, or for all of them.
    virtual int FetchProfileDetails(UserRecord* record) = 0;

    /// A friend; none outside 0 to count - 1.
    UserRecord* ItemAt(int index) const;
    /// The first friend from `index` on whose field is exactly `value`; `index` becomes its index.
    UserRecord* FindItem(UserField field, std::u16string_view value, int& index) const;
    static const std::u16string* GetFieldValue(const UserRecord& record, UserField field);

    /// Stores the picture; `album_id` receives the album that it went to.
    virtual int UploadPicture(foundation::CStream* stream, std::u16string_view caption,
                              std::u16string_view album, std::u16string_view content_type,
                              std::u16string* album_id) = 0;
    /// Addresses of a user's or an album's pictures.
    virtual int GetPictures(std::u16string_view uid, std::vector<std::u16string>& addresses, int size_flags,
                            std::u16string_view album) = 0;
    virtual int GetAlbums(std::vector<AlbumRecord>& albums, std::u16string_view uid) = 0;
    virtual int CreateAlbum(std::u16string_view name, std::u16string* album_id, std::u16string_view location,
                            std::u16string_view description) = 0;
    virtual int ReadInbox(const ThreadList*& threads, InboxFlags flags, int pages,
                          platform::Milliseconds max_age, ThreadRecord* thread = nullptr) = 0;
    virtual int SendMessage(std::u16string_view ids, std::u16string_view body, std::u16string_view subject,
                            std::u16string_view thread) = 0;
    platform::ErrorCode GetLastInetError() const { return last_error_; }
    virtual int FetchFriends() = 0;

    void SetProgress(SocialProgress progress) { progress_ = std::move(progress); }

    /// Posts the body (none: an empty form) and answers the page, or none when every attempt failed. The
    /// answer lasts until the next request.
    const std::u16string* Request(std::u16string_view host, std::u16string_view path, const std::string* body,
                                  std::uint16_t port, foundation::CStream* stream = nullptr);

    /// The text of the first element, or of every element, of that tag.
    static std::optional<std::u16string> FindTagValue(std::u16string_view answer, std::u16string_view tag);
    static std::vector<std::u16string> FindAllTagValues(std::u16string_view answer, std::u16string_view tag);

    /// Starts a range of the progress; false when the callback asks to stop.
    bool BeginProgress(int status_id, int start, int end, int total);
    bool DownloadProgress(std::uint64_t bytes, std::uint64_t length, int status_id);

protected:
    struct ProgressRange {
        int start = 0;
        int total = 0;
        int end = 0;
        int current = 0;
    };

    /// One attempt with one access type.
    virtual const std::u16string* PostRequest(std::u16string_view host, std::u16string_view path,
                                              const std::string* body, std::uint16_t port,
                                              foundation::CStream* stream, platform::InternetAccess access);
    bool Report(int done, int total, int status_id);
    bool IsReporting() const { return reports_progress_ && progress_; }

    void ClearUsers();
    void ClearMessages();

    SocialSettings settings_;
    SocialProgress progress_;
    std::optional<platform::InternetAccess> access_;
    platform::ErrorCode last_error_ = platform::ErrorCode::Success;
    ProgressRange range_;
    std::shared_ptr<platform::CookieJar> cookies_;
    CInetConnection slots_[2];
    bool reports_progress_ = true;
    bool is_cancelled_ = false;

    platform::Milliseconds inbox_refreshed_[2] = {};
    ThreadList threads_[2];
    bool has_threads_[2] = {};

    platform::Milliseconds friends_refreshed_ = 0;
    std::deque<UserRecord> users_;
    std::vector<UserRecord*> friends_;
    std::vector<UserRecord*> user_cache_;

    std::u16string response_;
    std::u16string login_;
    std::u16string password_;

private:
    std::optional<std::string> ReadAnswer(platform::HttpRequest& request);
};

/// A text of a single line for a multipart header, without the quotes that would end it.
std::string MakeQuotable(std::string_view text);

/// "*" and three random 16-bit numbers in hexadecimal and "*"; the same for the whole run.
const std::string& GetMultipartBoundary();

enum class SocialNetwork { Facebook = 0 };

/// None for a network that the program does not know.
std::unique_ptr<CSocialClient> CreateSocialClient(SocialNetwork type, SocialSettings settings);

} // namespace orvane::sharing
