#pragma once

namespace orvane::sharing {

// The status texts of the social network's client, in the order of a login.
inline constexpr int IDS_SOCIAL_CONNECTING = 13000;
inline constexpr int IDS_SOCIAL_INITIALIZING_LOGIN = 13001;
inline constexpr int IDS_SOCIAL_AUTHORIZING = 13002;
inline constexpr int IDS_SOCIAL_GETTING_SESSION = 13003;
inline constexpr int IDS_SOCIAL_LOGGING_IN = 13004;
inline constexpr int IDS_SOCIAL_GETTING_TOKEN = 13005;
inline constexpr int IDS_SOCIAL_DOWNLOADING_USERS = 13006;
inline constexpr int IDS_SOCIAL_DOWNLOADING_PHOTO = 13007;
inline constexpr int IDS_SOCIAL_DOWNLOADING_SUBJECTS = 13008;
inline constexpr int IDS_SOCIAL_DOWNLOADING_MESSAGES = 13009;
/// Not a text: the status with which a picture's bytes are reported as they go.
inline constexpr int kSocialUploadStatus = 13010;

} // namespace orvane::sharing
