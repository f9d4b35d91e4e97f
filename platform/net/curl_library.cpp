/*
 * Loads libcurl at run time, initialises it and hands out a table of its functions, and translates
 * its result codes into the platform's errors. GetCurl comes first: the functions are reached
 * through its table, which is null if loading or initialising failed.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>
#include <optional>

namespace orvane::platform {
namespace {

std::optional<CurlLibrary> Load()
{
    void* library = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_LOCAL);
    if (!library)
        return std::nullopt;
    const auto bind = [library]<typename Function>(Function*& entry, const char* name) {
        entry = reinterpret_cast<Function*>(dlsym(library, name));
        return entry != nullptr;
    };
    CurlLibrary curl{};
    const bool is_complete =
        bind(curl.global_init, "curl_global_init") && bind(curl.easy_init, "curl_easy_init") &&
        bind(curl.easy_cleanup, "curl_easy_cleanup") && bind(curl.easy_setopt, "curl_easy_setopt") &&
        bind(curl.easy_getinfo, "curl_easy_getinfo") && bind(curl.multi_init, "curl_multi_init") &&
        bind(curl.multi_cleanup, "curl_multi_cleanup") &&
        bind(curl.multi_add_handle, "curl_multi_add_handle") &&
        bind(curl.multi_remove_handle, "curl_multi_remove_handle") &&
        bind(curl.multi_perform, "curl_multi_perform") && bind(curl.multi_poll, "curl_multi_poll") &&
        bind(curl.multi_wakeup, "curl_multi_wakeup") && bind(curl.multi_info_read, "curl_multi_info_read") &&
        bind(curl.share_init, "curl_share_init") && bind(curl.share_setopt, "curl_share_setopt") &&
        bind(curl.share_cleanup, "curl_share_cleanup") && bind(curl.slist_append, "curl_slist_append") &&
        bind(curl.slist_free_all, "curl_slist_free_all");
    // The order matters: global_init may be called only once the table is known to be complete, as
    // its pointer could be null. It has to succeed before any other entry is used.
    if (!is_complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK)
        return std::nullopt;
    return curl;
}

} // namespace

const CurlLibrary* GetCurl()
{
    // Initialising a static local happens once even if several threads arrive together, so
    // global_init is not run twice. Failure is kept as well, and later calls do not try again.
    static const std::optional<CurlLibrary> curl = Load();
    return curl ? &*curl : nullptr;
}

// Uses just the constants of the header, so it works without the library. It judges the transfer
// and not the HTTP status: a reply of 404 normally arrives with CURLE_OK and so gives Success.
ErrorCode ErrorFromCurl(CURLcode code)
{
    switch (code) {
    case CURLE_OK:
        return ErrorCode::Success;
    case CURLE_UNSUPPORTED_PROTOCOL:
        return ErrorCode::InternetUnrecognizedScheme;
    case CURLE_URL_MALFORMAT:
        return ErrorCode::InternetInvalidUrl;
    case CURLE_COULDNT_RESOLVE_HOST:
        return ErrorCode::InternetNameNotResolved;
    case CURLE_COULDNT_CONNECT:
    case CURLE_SSL_CONNECT_ERROR:
        return ErrorCode::InternetCannotConnect;
    case CURLE_OPERATION_TIMEDOUT:
        return ErrorCode::InternetTimeout;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return ErrorCode::InternetBadCertificate;
    case CURLE_LOGIN_DENIED:
        return ErrorCode::InternetLoginFailure;
    // In these cases the exchange broke off after it had begun, unlike the failures to connect
    // above.
    case CURLE_PARTIAL_FILE:
    case CURLE_GOT_NOTHING:
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
        return ErrorCode::InternetConnectionAborted;
    case CURLE_OUT_OF_MEMORY:
        return ErrorCode::NotEnoughMemory;
    default:
        return ErrorCode::InternetInternalError;
    }
}

} // namespace orvane::platform
