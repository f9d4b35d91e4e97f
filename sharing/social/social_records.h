#pragma once

#include "platform/base/flags.h"

#include <cstdint>
#include <list>
#include <string>
#include <vector>

namespace orvane::sharing {

/// Results of the client's operations; a count of 0 or more is a success too.
enum SocialResult : int {
    SOCIAL_OK = 1,
    SOCIAL_REFUSED = -1,         ///< The login was refused, or the logout did not take.
    SOCIAL_MISSING_ELEMENT = -2, ///< In an answer; or the permission was not confirmed.
    SOCIAL_CANCELLED = -3,
    SOCIAL_NO_ANSWER = -4,
    SOCIAL_NO_SESSION_DATA = -5, ///< The answer lacks the session, the user or the album list.
    SOCIAL_MISSING_MARKER = -6,  ///< In a web page.
    SOCIAL_MISSING_ARGUMENT = -7,
    SOCIAL_BAD_UID = -8,
    SOCIAL_NOT_LOGGED_IN = -9,
    SOCIAL_BUFFER_TOO_SMALL = -10,
};

enum class UserField : std::uint32_t {
    Uid = 0,
    Name = 1,
    FirstName = 2,
    LastName = 3,
    Pic = 4,
    PicBig = 5,
    PicSmall = 6,
    PicSquare = 7,
    Birthday = 11,
    Status = 12,
    FriendsPageLine = 13,
    EmailImage = 14,
    Icq = 15,
    Website = 16,
    Skype = 17,
    HometownCity = 18, ///< To 22: state, country, zip, address.
    CurrentCity = 23,  ///< To 27.
    ProfileUrl = 28,
};

struct UserFieldValue {
    UserField field;
    std::u16string value; ///< Plain text.
};

/// A user, as the fields that the network gave.
struct UserRecord {
    std::vector<UserFieldValue> fields;
};

struct AlbumRecord {
    std::u16string aid;
    std::u16string owner;
    std::u16string name;
    std::u16string description;
    std::u16string location;
    std::uint32_t size = 0;
};

enum class ThreadFlag : unsigned { Sent = 1, Unread = 2 };

struct MessageRecord {
    bool is_own = false; ///< Written by the user, not by the other party.
    std::u16string author;
    std::u16string text;
};

struct ThreadRecord {
    platform::Flags<ThreadFlag> flags;
    std::u16string id;
    std::u16string party_id;
    std::u16string party_name;
    std::u16string date;
    std::u16string snippet;
    std::list<MessageRecord> messages; ///< Newest first.
    int message_count = 0;
};

using ThreadList = std::list<ThreadRecord>;

enum class InboxFlag : unsigned {
    SentFolder = 1,
    UnreadOnly = 2,
    ListThreads = 4,
    ReadMessages = 8,
};
using InboxFlags = platform::Flags<InboxFlag>;

} // namespace orvane::sharing
