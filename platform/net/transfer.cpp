/*
 * Runs one exchange on a libcurl easy handle inside a multi handle of its own, on the calling
 * thread. Create sets the handle up from the session, the server and the registry before adding it
 * to the multi handle. RunUntil then alternates Step, in which libcurl moves bytes and calls the
 * static callbacks, with a bounded poll. The callbacks fill received_, which Read drains, and set
 * flags that RunUntil and Step act on. Cookies are copied in from the session's store during
 * set-up and back to it in the destructor.
 */
#include "platform/net/transfer.h"

#include "platform/system/registry.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"

#include <algorithm>
#include <chrono>

namespace orvane::platform {
namespace {

using RealClock = std::chrono::steady_clock;

constexpr std::chrono::milliseconds kLongestPoll{1000};
// Serves twice: as the longest poll when the session has a keep_waiting callback, and as the
// shortest gap between two calls of it.
constexpr std::chrono::milliseconds kAskingInterval{50};

} // namespace

Transfer::Transfer(const CurlLibrary& curl, InternetSession session)
    : curl_(curl), session_(std::move(session)), easy_(curl.easy_init()), multi_(curl.multi_init())
{
}

Transfer::~Transfer()
{
    // Must come first, because the cookies are read out of the easy handle.
    SaveCookies();
    curl_.multi_remove_handle(multi_, easy_);
    curl_.easy_cleanup(easy_);
    curl_.multi_cleanup(multi_);
    // libcurl keeps only a pointer to a list option, so the lists may go only after the handle
    // that uses them.
    for (const auto& entry : lists_)
        curl_.slist_free_all(entry.second);
}

Result<std::unique_ptr<Transfer>> Transfer::Create(const InternetSession& session,
                                                   const InternetServer& server, std::u16string_view path)
{
    const auto url = InternetCreateUrl(server, path);
    if (!url)
        return url.error();
    const CurlLibrary* curl = GetCurl();
    if (!curl)
        return ErrorCode::ModuleNotFound;
    std::unique_ptr<Transfer> transfer(new Transfer(*curl, session));
    // On failure the destructor frees the handles and lists. The cookie store stays as it was,
    // since nothing has connected.
    if (!transfer->Configure(server, *url) ||
        curl->multi_add_handle(transfer->multi_, transfer->easy_) != CURLM_OK)
        return ErrorCode::InternetInternalError;
    return transfer;
}

bool Transfer::Configure(const InternetServer& server, const std::string& url)
{
    // Spares a cancelled transfer the wait for a name look-up, where the library is new enough.
    SetOption(CURLOPT_QUICK_EXIT, 1L);
    if (!server.user.empty() && !(SetOption(CURLOPT_USERNAME, ToUtf8(server.user).c_str()) &&
                                  SetOption(CURLOPT_PASSWORD, ToUtf8(server.password).c_str())))
        return false;
    // The callbacks receive this as their user pointer, so the object must stay at one address;
    // the deleted copy operations see to that. NOSIGNAL keeps libcurl from using signals for
    // time-outs, which would disturb a program with threads.
    return SetOption(CURLOPT_URL, url.c_str()) && ChooseRoute(server) && SetOption(CURLOPT_NOSIGNAL, 1L) &&
           SetOption(CURLOPT_CONNECTTIMEOUT_MS, long{GetClock().ToRealTime(session_.connect_timeout)}) &&
           SetOption(CURLOPT_HEADERFUNCTION, &OnHeader) && SetOption(CURLOPT_HEADERDATA, this) &&
           SetOption(CURLOPT_WRITEFUNCTION, &OnBody) && SetOption(CURLOPT_WRITEDATA, this) &&
           SetOption(CURLOPT_PREREQFUNCTION, &OnConnected) && SetOption(CURLOPT_PREREQDATA, this) &&
           ApplyRedirectTable() && ApplyTrustedCertificates() && LoadCookies();
}

bool Transfer::ChooseRoute(const InternetServer& server)
{
    if (session_.connections && !SetOption(CURLOPT_SHARE, session_.connections->GetShare(curl_)))
        return false;
    // A server with an entry in the redirect table is reached without a proxy. The entry's name is
    // host and port, such as "example.org:443". When uses_proxy holds, the proxy option is not
    // touched and libcurl makes its own choice.
    const bool uses_proxy =
        session_.access == InternetAccess::Preconfigured &&
        !RegistryGetString(RegRoot::LocalMachine, kRedirectsKey, Format(u"%s:%u", server.host, server.port));
    return uses_proxy || SetOption(CURLOPT_PROXY, "");
}

bool Transfer::ApplyTrustedCertificates()
{
    const auto file = RegistryGetString(RegRoot::LocalMachine, kCertificatesKey, kCertificatesValue);
    if (!file || file->empty())
        return true;
    // Clears the directory of certificates, so that libcurl's default one does not add to those in
    // the file.
    SetOption(CURLOPT_CAPATH, static_cast<const char*>(nullptr));
    return SetOption(CURLOPT_CAINFO, ToUtf8(*file).c_str());
}

bool Transfer::LoadCookies()
{
    if (!session_.cookies)
        return true;
    const std::vector<std::string>& lines = session_.cookies->lines_;
    // A file without a name turns cookies on, and reads nothing.
    return SetOption(CURLOPT_COOKIEFILE, "") &&
           std::all_of(lines.begin(), lines.end(), [this](const std::string& line) {
               return SetOption(CURLOPT_COOKIELIST, line.c_str());
           });
}

void Transfer::SaveCookies()
{
    // Without a connection the server cannot have changed any cookie, and a set-up that failed
    // early may not have loaded them all. Saving then could lose some.
    if (!session_.cookies || !is_connected_)
        return;
    auto* const cookies = GetInfo<curl_slist*>(CURLINFO_COOKIELIST);
    // Replaces rather than merges: the handle started with the stored lines, so its list already
    // holds those that are still valid.
    session_.cookies->lines_.clear();
    for (const curl_slist* cookie = cookies; cookie; cookie = cookie->next)
        session_.cookies->lines_.emplace_back(cookie->data);
    curl_.slist_free_all(cookies);
}

bool Transfer::SetBody(RequestBody& body)
{
    // Only the pointer is kept. The rewind makes the upload start at the first byte even if the
    // body was read before, and the seek callback lets libcurl do the same when it has to send the
    // body again.
    body_ = &body;
    return body.Rewind() && SetOption(CURLOPT_READFUNCTION, &OnBodyWanted) &&
           SetOption(CURLOPT_READDATA, this) && SetOption(CURLOPT_SEEKFUNCTION, &OnRewind) &&
           SetOption(CURLOPT_SEEKDATA, this);
}

bool Transfer::ApplyRedirectTable()
{
    const std::vector<std::u16string> sources =
        RegEnumValues({RegRoot::LocalMachine, std::u16string(kRedirectsKey)});
    return std::all_of(sources.begin(), sources.end(), [this](const std::u16string& source) {
        const auto target = RegistryGetString(RegRoot::LocalMachine, kRedirectsKey, source);
        // CONNECT_TO wants "host:port:host:port", so the source "a.example:80" with the target
        // "localhost:8080" becomes "a.example:80:localhost:8080". Only the connection goes
        // elsewhere; the URL keeps its host. A value that cannot be read as a string is skipped
        // without failing the set-up.
        return !target || AddToOption(CURLOPT_CONNECT_TO, ToUtf8(source + u':' + *target));
    });
}

bool Transfer::AddToOption(CURLoption option, const std::string& entry)
{
    // On failure slist_append returns null and leaves the old list intact, so lists_ is
    // overwritten only on success and the destructor can still free it.
    curl_slist* longer = curl_.slist_append(lists_[option], entry.c_str());
    if (longer)
        lists_[option] = longer;
    return longer && SetOption(option, longer);
}

ErrorCode Transfer::RunUntil(const std::function<bool()>& condition)
{
    const std::chrono::milliseconds patience(GetClock().ToRealTime(session_.receive_timeout));
    auto deadline = RealClock::now() + patience;
    while (!is_cancelled_) {
        // Asked before the outcome, so bytes that are already buffered can satisfy a reader even
        // after the exchange has failed. If the exchange ended well, Success comes back although
        // the condition does not hold.
        if (condition())
            return ErrorCode::Success;
        if (outcome_)
            return *outcome_;

        // Until it has connected, the library's own time-out is the one that runs.
        const bool was_connecting = !is_connected_;
        // Taken before Step, so that a difference afterwards means bytes have moved and the
        // deadline starts anew. The step in which the connection is made renews it too.
        const std::uint64_t activity = GetActivity();
        Step();
        const auto now = RealClock::now();
        if (was_connecting || GetActivity() != activity)
            deadline = now + patience;
        else if (now >= deadline && !outcome_)
            return ErrorCode::InternetTimeout;

        if (!outcome_ && !condition()) {
            // Rounding up turns a remainder of 0.3 ms into 1 ms; rounded down to 0, the loop would
            // spin until the deadline. The upper bound also keeps the count within an int.
            const auto wait = std::min(std::chrono::ceil<std::chrono::milliseconds>(deadline - now),
                                       session_.keep_waiting ? kAskingInterval : kLongestPoll);
            curl_.multi_poll(multi_, nullptr, 0, static_cast<int>(wait.count()), nullptr);
            AskWhetherToWait();
        }
    }
    return ErrorCode::InternetCancelled;
}

void Transfer::Step()
{
    int count = 0;
    if (curl_.multi_perform(multi_, &count) != CURLM_OK)
        outcome_ = ErrorCode::InternetInternalError;
    else if (const CURLMsg* message = curl_.multi_info_read(multi_, &count);
             message && message->msg == CURLMSG_DONE)
        outcome_ = body_error_.value_or(ErrorFromCurl(message->data.result));
}

void Transfer::AskWhetherToWait()
{
    if (!session_.keep_waiting || RealClock::now() - last_asked_ < kAskingInterval)
        return;
    if (!session_.keep_waiting())
        is_cancelled_ = true;
    // Read again after the callback, so the time spent inside it does not count towards the next
    // interval.
    last_asked_ = RealClock::now();
}

std::uint64_t Transfer::GetActivity() const
{
    return bytes_received_ + static_cast<std::uint64_t>(GetInfo<curl_off_t>(CURLINFO_SIZE_UPLOAD_T));
}

Result<std::size_t> Transfer::Read(std::span<std::uint8_t> buffer)
{
    // Moves the unread bytes to the front only when more must arrive. With 1000 bytes held and 900
    // consumed, a read of 200 erases the 900 and waits for 100 more, while a read of 50 moves
    // nothing.
    if (GetBuffered() < buffer.size()) {
        received_.erase(received_.begin(), received_.begin() + static_cast<std::ptrdiff_t>(consumed_));
        consumed_ = 0;
    }
    if (const ErrorCode error = RunUntil([&] { return GetBuffered() >= buffer.size(); });
        error != ErrorCode::Success)
        return error;
    // Falls short of the buffer only when the exchange has ended; 0 for a non-empty buffer means
    // the end. After an error nothing is consumed, so the buffered bytes remain for the next call.
    const std::size_t count = std::min(buffer.size(), GetBuffered());
    std::copy_n(received_.data() + consumed_, count, buffer.data());
    consumed_ += count;
    bytes_read_ += count;
    return count;
}

void Transfer::Cancel()
{
    // The flag is set before the wake-up, so the woken loop finds it. Nothing clears it again, and
    // later runs return InternetCancelled at once.
    is_cancelled_ = true;
    curl_.multi_wakeup(multi_);
}

// libcurl passes 1 as the item size, so the third parameter is the whole byte count. Returning
// anything else than that count ends the exchange with an error.
std::size_t Transfer::OnHeader(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<Transfer*>(transfer);
    self.bytes_received_ += size;
    if (self.header_watcher_)
        self.header_watcher_({data, size});
    return size;
}

std::size_t Transfer::OnBody(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<Transfer*>(transfer);
    self.bytes_received_ += size;
    try {
        self.received_.insert(self.received_.end(), data, data + size);
    } catch (const std::bad_alloc&) {
        // The exception must not pass through libcurl's C code. Taking 0 bytes makes libcurl fail
        // the exchange instead.
        return 0;
    }
    return size;
}

std::size_t Transfer::OnBodyWanted(char* data, std::size_t, std::size_t size, void* transfer)
{
    auto& self = *static_cast<Transfer*>(transfer);
    const auto count = self.body_->Read({reinterpret_cast<std::uint8_t*>(data), size});
    // Kept for Step, as the abort code cannot carry the reason. A count of 0 tells libcurl that
    // the body is complete.
    if (!count)
        self.body_error_ = count.error();
    return count.value_or(CURL_READFUNC_ABORT);
}

int Transfer::OnRewind(void* transfer, curl_off_t offset, int origin)
{
    // Going back to the start is the one seek a RequestBody is asked for; other positions are
    // refused.
    const bool is_rewound =
        offset == 0 && origin == SEEK_SET && static_cast<Transfer*>(transfer)->body_->Rewind();
    return is_rewound ? CURL_SEEKFUNC_OK : CURL_SEEKFUNC_FAIL;
}

int Transfer::OnConnected(void* transfer, char*, char*, int, int)
{
    // libcurl calls this once the connection stands, new or reused, and before it sends the
    // request. From here on the receive time-out counts, and the cookies will be saved.
    static_cast<Transfer*>(transfer)->is_connected_ = true;
    return CURL_PREREQFUNC_OK;
}

} // namespace orvane::platform
