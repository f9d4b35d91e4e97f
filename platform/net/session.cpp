#include "platform/net/session.h"

#include "platform/net/transfer.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"

namespace orvane::platform {

void CookieJar::ForgetHost(std::u16string_view host)
{
    // A line begins with its cookie's host, or with a dot and its domain.
    const std::string start = ToUtf8(host) + '\t';
    std::erase_if(lines_, [&](const std::string& line) {
        return StartsWithNoCase(line, start) || StartsWithNoCase(line, "#HttpOnly_" + start);
    });
}

ConnectionPool::~ConnectionPool()
{
    if (share_)
        GetCurl()->share_cleanup(share_);
}

CURLSH* ConnectionPool::GetShare(const CurlLibrary& curl)
{
    if (!share_) {
        share_ = curl.share_init();
        (curl.share_setopt)(share_, CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
    }
    return share_;
}

std::shared_ptr<ConnectionPool> MakeConnectionPool()
{
    return std::make_shared<ConnectionPool>();
}

} // namespace orvane::platform
