#include "sharing/social/social_client.h"

#include "sharing/social/social_ids.h"

#include "platform/net/http.h"
#include "platform/system/random.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"

#include <algorithm>

namespace orvane::sharing {

using namespace platform;

namespace {

constexpr std::size_t kPieceSize = 1024;
constexpr std::uint64_t kSmallAnswer = 4096;
constexpr int kAttempts = 3;
constexpr int kFirstFailingStatus = 400;

/// The bytes of a request, handed over in pieces so that the progress can move and be cancelled.
class CBodyPieces : public RequestBody {
public:
    CBodyPieces(std::string bytes, std::function<bool(std::uint64_t done, std::uint64_t total)> progress)
        : bytes_(std::move(bytes)), progress_(std::move(progress))
    {
    }

    std::uint64_t GetSize() const override { return bytes_.size(); }

    Result<std::size_t> Read(std::span<std::uint8_t> buffer) override
    {
        if (progress_ && !progress_(position_, bytes_.size()))
            return ErrorCode::InternetCancelled;
        const std::size_t count = std::min({buffer.size(), kPieceSize, bytes_.size() - position_});
        std::copy_n(bytes_.data() + position_, count, buffer.data());
        position_ += count;
        return count;
    }

    bool Rewind() override
    {
        position_ = 0;
        return true;
    }

private:
    std::string bytes_;
    std::function<bool(std::uint64_t, std::uint64_t)> progress_;
    std::size_t position_ = 0;
};

std::u16string MakePath(std::u16string_view path)
{
    return path.starts_with(u'/') ? std::u16string(path) : u"/" + std::u16string(path);
}

std::optional<std::string> ReadWholeStream(foundation::CStream& stream)
{
    const std::int64_t size = stream.GetSize();
    if (size < 0 || !stream.SeekTo(0))
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    if (!stream.ReadExactly({reinterpret_cast<std::uint8_t*>(bytes.data()), bytes.size()}))
        return std::nullopt;
    return bytes;
}

} // namespace

CSocialClient::CSocialClient(SocialSettings settings)
    : settings_(std::move(settings)), cookies_(std::make_shared<CookieJar>())
{
    for (CInetConnection& slot : slots_) {
        slot.SetCookies(cookies_);
        slot.SetKeepWaiting([this] { return !IsReporting() || Report(range_.current, range_.total, 0); });
    }
}

CSocialClient::~CSocialClient()
{
    CloseConnections();
}

void CSocialClient::CloseConnections()
{
    for (CInetConnection& slot : slots_)
        slot.Close();
}

bool CSocialClient::Report(int done, int total, int status_id)
{
    if (!IsReporting() || progress_(done, total, status_id))
        return true;
    is_cancelled_ = true;
    return false;
}

bool CSocialClient::BeginProgress(int status_id, int start, int end, int total)
{
    range_ = {.start = start, .total = total, .end = end, .current = start};
    return Report(start, total, status_id);
}

bool CSocialClient::DownloadProgress(std::uint64_t bytes, std::uint64_t length, int status_id)
{
    if (!IsReporting())
        return true;
    if (length <= kSmallAnswer)
        range_.current = range_.current < range_.end ? range_.current + 1 : range_.start;
    else
        range_.current =
            range_.start + static_cast<int>(static_cast<std::uint64_t>(range_.end - range_.start) *
                                            std::min(bytes, length) / length);
    return Report(range_.current, range_.total, status_id);
}

const std::u16string* CSocialClient::Request(std::u16string_view host, std::u16string_view path,
                                             const std::string* body, std::uint16_t port,
                                             foundation::CStream* stream)
{
    is_cancelled_ = false;
    if (!access_) {
        for (const InternetAccess access : {InternetAccess::Direct, InternetAccess::Preconfigured}) {
            if (const auto* answer = PostRequest(host, path, body, port, stream, access)) {
                access_ = access;
                return answer;
            }
            CloseConnections();
            if (is_cancelled_)
                break;
        }
        return nullptr;
    }
    for (int attempt = 0; attempt < kAttempts && !is_cancelled_; ++attempt) {
        if (const auto* answer = PostRequest(host, path, body, port, stream, *access_))
            return answer;
        CloseConnections();
    }
    return nullptr;
}

const std::u16string* CSocialClient::PostRequest(std::u16string_view host, std::u16string_view path,
                                                 const std::string* body, std::uint16_t port,
                                                 foundation::CStream* stream, InternetAccess access)
{
    CInetConnection temporary;
    temporary.SetCookies(cookies_);
    CInetConnection* slot = slots_[0].CanServe(host, port)   ? &slots_[0]
                            : slots_[1].CanServe(host, port) ? &slots_[1]
                                                             : &temporary;
    if (!slot->Connect(access, host, port))
        return nullptr;
    const auto request = slot->OpenRequest(u"POST", MakePath(path));
    if (!request) {
        last_error_ = ErrorCode::InternetInternalError;
        return nullptr;
    }

    std::string bytes = body ? *body : std::string();
    std::function<bool(std::uint64_t, std::uint64_t)> progress;
    if (stream) {
        const auto content = ReadWholeStream(*stream);
        if (!content) {
            last_error_ = stream->GetLastError();
            return nullptr;
        }
        bytes += *content + "\r\n--" + GetMultipartBoundary() + "--";
        // Quoted, as stars are no characters of a bare boundary.
        request->AddHeader(u"Content-Type: multipart/form-data; boundary=\"" +
                           FromUtf8(GetMultipartBoundary()) + u"\"");
        progress = [this](std::uint64_t done, std::uint64_t total) {
            if (!IsReporting())
                return true;
            return Report(static_cast<int>(done), static_cast<int>(total), kSocialUploadStatus);
        };
    } else {
        request->AddHeader(u"Content-Type: application/x-www-form-urlencoded");
    }

    CBodyPieces pieces(std::move(bytes), std::move(progress));
    last_error_ = slot->EndRequest(*request, pieces);
    if (last_error_ == ErrorCode::Success && request->GetStatusCode() >= kFirstFailingStatus)
        last_error_ = ErrorCode::InternetConnectionAborted;
    if (last_error_ != ErrorCode::Success)
        return nullptr;

    const auto answer = ReadAnswer(*request);
    if (!answer)
        return nullptr;
    auto text = FromUtf8Strict(*answer);
    response_ = text && !text->empty() ? std::move(*text) : FromAnsi(*answer);
    return &response_;
}

std::optional<std::string> CSocialClient::ReadAnswer(HttpRequest& request)
{
    const std::uint64_t length = request.GetContentLength().value_or(0);
    std::string answer;
    std::array<std::uint8_t, kPieceSize> piece{};
    for (;;) {
        const auto count = request.Read(piece);
        if (!count) {
            last_error_ = count.error();
            return std::nullopt;
        }
        answer.append(AsText(std::span(piece).first(*count)));
        if (!DownloadProgress(answer.size(), length, 0))
            return std::nullopt;
        if (*count < piece.size())
            return answer;
    }
}

std::optional<std::u16string> CSocialClient::FindTagValue(std::u16string_view answer, std::u16string_view tag)
{
    const std::u16string open = u"<" + std::u16string(tag);
    const std::u16string close = u"</" + std::u16string(tag) + u">";
    for (std::size_t at = answer.find(open); at != answer.npos; at = answer.find(open, at + 1)) {
        const std::size_t after = at + open.size();
        if (after >= answer.size() || (answer[after] != u' ' && answer[after] != u'>'))
            continue;
        const std::size_t start = answer.find(u'>', after);
        const std::size_t end = start == answer.npos ? answer.npos : answer.find(close, start);
        if (end == answer.npos)
            return std::nullopt;
        return std::u16string(answer.substr(start + 1, end - start - 1));
    }
    return std::nullopt;
}

std::vector<std::u16string> CSocialClient::FindAllTagValues(std::u16string_view answer,
                                                            std::u16string_view tag)
{
    std::vector<std::u16string> values;
    const std::u16string close = u"</" + std::u16string(tag) + u">";
    while (const auto value = FindTagValue(answer, tag)) {
        values.push_back(*value);
        const std::size_t end = answer.find(close, answer.find(u"<" + std::u16string(tag)));
        answer.remove_prefix(end + close.size());
    }
    return values;
}

int CSocialClient::GetList(const std::vector<UserRecord*>*& list, Milliseconds max_age)
{
    int result = static_cast<int>(friends_.size());
    if (friends_.empty() || GetTickCount() - friends_refreshed_ >= max_age) {
        friends_refreshed_ = GetTickCount();
        result = FetchFriends();
    }
    list = &friends_;
    return result;
}

UserRecord* CSocialClient::ItemAt(int index) const
{
    return index >= 0 && index < static_cast<int>(friends_.size()) ? friends_[static_cast<std::size_t>(index)]
                                                                   : nullptr;
}

UserRecord* CSocialClient::FindItem(UserField field, std::u16string_view value, int& index) const
{
    for (int at = std::max(index, 0); at < static_cast<int>(friends_.size()); ++at) {
        UserRecord* record = friends_[static_cast<std::size_t>(at)];
        if (const auto* found = GetFieldValue(*record, field); found && *found == value) {
            index = at;
            return record;
        }
    }
    return nullptr;
}

const std::u16string* CSocialClient::GetFieldValue(const UserRecord& record, UserField field)
{
    for (const UserFieldValue& node : record.fields)
        if (node.field == field)
            return &node.value;
    return nullptr;
}

void CSocialClient::ClearUsers()
{
    friends_.clear();
    user_cache_.clear();
    users_.clear();
}

void CSocialClient::ClearMessages()
{
    for (int folder = 0; folder < 2; ++folder) {
        threads_[folder].clear();
        has_threads_[folder] = false;
    }
}

std::string MakeQuotable(std::string_view text)
{
    std::string quotable;
    for (const char c : text)
        quotable += static_cast<unsigned char>(c) < 0x20 || c == '"' || c == '\\' || c == 0x7F ? '_' : c;
    return quotable;
}

const std::string& GetMultipartBoundary()
{
    static const std::string boundary = [] {
        SeedRand(GetTickCount());
        std::string text = "*";
        for (int i = 0; i < 3; ++i)
            text += Format("%04x", Rand());
        return text + "*";
    }();
    return boundary;
}

} // namespace orvane::sharing
