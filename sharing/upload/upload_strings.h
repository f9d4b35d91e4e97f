#pragma once

namespace orvane::sharing {

constexpr int IDS_UPLOAD_NOT_SET_UP = 1380;
constexpr int IDS_UPLOAD_NO_PROVIDER = 1381;
constexpr int IDS_UPLOAD_NO_SERVER = 1382;
constexpr int IDS_UPLOAD_NO_REQUEST = 1383;
constexpr int IDS_UPLOAD_REFUSED = 1384;
constexpr int IDS_UPLOAD_FAILED = 1385;
constexpr int IDS_UPLOAD_UNREADABLE = 1386;

} // namespace orvane::sharing
