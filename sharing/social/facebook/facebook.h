#pragma once

#include "sharing/social/social_client.h"

namespace orvane::sharing {

struct LoginFinishRanges;

/// The client of the network's REST calls, signed with MD5, and of its mobile pages, for what has no call.
class CFacebook : public CSocialClient {
public:
    using CSocialClient::CSocialClient;

    bool IsLoggedIn() const override { return !session_key_.empty(); }
    int Login(std::u16string_view login, std::u16string_view password) override;
    int Logout() override;
    const UserRecord* GetUsersInfo(std::u16string_view uid) override;
    int FetchProfileDetails(UserRecord* record) override;
    int UploadPicture(foundation::CStream* stream, std::u16string_view caption, std::u16string_view album,
                      std::u16string_view content_type, std::u16string* album_id) override;
    int GetPictures(std::u16string_view uid, std::vector<std::u16string>& addresses, int size_flags,
                    std::u16string_view album) override;
    int GetAlbums(std::vector<AlbumRecord>& albums, std::u16string_view uid) override;
    int CreateAlbum(std::u16string_view name, std::u16string* album_id, std::u16string_view location,
                    std::u16string_view description) override;
    int ReadInbox(const ThreadList*& threads, InboxFlags flags, int pages, platform::Milliseconds max_age,
                  ThreadRecord* thread = nullptr) override;
    int SendMessage(std::u16string_view ids, std::u16string_view body, std::u16string_view subject,
                    std::u16string_view thread) override;
    int FetchFriends() override;

    /// Signs and posts a call; the parameters are "name=value". With a stream the call is a multipart form
    /// that carries the file. A call that finds the session expired logs in again and is repeated once; one
    /// that the login makes itself gives its answer as it came.
    const std::u16string* CallMethod(std::u16string_view method, const std::vector<std::u16string>& params,
                                     bool is_retry = false, foundation::CStream* stream = nullptr,
                                     std::u16string_view file_name = {},
                                     std::u16string_view content_type = {});

    /// The signature of sorted parameters.
    std::u16string ComputeSignature(const std::vector<std::u16string>& sorted_params) const;

    int CreateToken();
    int GetSession();
    int GetLoggedInUser();
    int GetFriendIds(std::vector<std::u16string>& uids);
    int AcceptTerms(std::u16string_view page, std::u16string_view token);
    int GrantUploadPermission();
    int ReadThread(ThreadRecord& thread, bool with_followers, int page_number, int page_total);
    int FetchProfilePage(UserRecord& record);
    int FetchFriendsPage();

    const std::u16string& GetUid() const { return uid_; }

private:
    std::vector<UserRecord*> GetUsersByIds(std::u16string_view uids);
    UserRecord& ParseUser(std::u16string_view element);
    const std::u16string* RequestPage(std::u16string_view host, std::u16string_view path,
                                      const std::string* body = nullptr);
    const std::u16string* RequestSecurePage(std::u16string_view path, const std::string* body = nullptr);
    std::u16string GetLoginPath() const;
    int PostCredentials(std::u16string_view page);
    int RunLogin();
    int FinishLogin(std::u16string_view page, const LoginFinishRanges& ranges);
    int ReadInboxPages(ThreadList& list, InboxFlags flags, int pages);
    bool EnsureWebSession(const std::u16string*& page, std::u16string_view path);

    std::u16string session_key_;
    std::u16string session_secret_;
    std::u16string uid_;
    std::u16string token_;
    std::uint32_t call_id_ = 0;
    bool may_upload_ = false;
    bool needs_secure_login_ = false;
    bool is_logging_in_ = false;
};

} // namespace orvane::sharing
