#include "platform/net/http.h"

#include "platform/net/transfer.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"

#include <algorithm>

namespace orvane::platform {
namespace {

constexpr long kMostRedirections = 10;
constexpr int kFirstFinalStatus = 200;

bool IsOneLine(std::u16string_view text)
{
    return std::none_of(text.begin(), text.end(), [](char16_t c) { return c < u' ' && c != u'\t'; });
}

bool IsVerb(std::u16string_view verb)
{
    return !verb.empty() &&
           std::all_of(verb.begin(), verb.end(), [](char16_t c) { return c < 0x80 && IsAlpha(c); });
}

bool SetVerb(Transfer& transfer, std::u16string_view verb)
{
    if (verb == u"HEAD")
        return transfer.SetOption(CURLOPT_NOBODY, 1L);
    if (verb == u"POST")
        return transfer.SetOption(CURLOPT_POSTFIELDS, "");
    return verb == u"GET" || transfer.SetOption(CURLOPT_CUSTOMREQUEST, ToUtf8(verb).c_str());
}

/// A redirection never leaves the web, and drops encryption only where the session allows that.
bool FollowRedirections(Transfer& transfer, const InternetSession& session, InternetScheme scheme)
{
    const bool stays_encrypted = scheme == InternetScheme::Https && !session.may_drop_encryption;
    return transfer.SetOption(CURLOPT_PROTOCOLS_STR, stays_encrypted ? "https" : "http,https") &&
           transfer.SetOption(CURLOPT_FOLLOWLOCATION, 1L) &&
           transfer.SetOption(CURLOPT_MAXREDIRS, kMostRedirections);
}

} // namespace

Result<std::shared_ptr<HttpRequest>> HttpRequest::Open(const InternetSession& session,
                                                       const InternetServer& server, std::u16string_view verb,
                                                       std::u16string_view path)
{
    if (server.scheme == InternetScheme::Ftp)
        return ErrorCode::InternetUnrecognizedScheme;
    if (!IsVerb(verb) || !IsOneLine(session.agent))
        return ErrorCode::InvalidParameter;
    auto created = Transfer::Create(session, server, path);
    if (!created)
        return created.error();
    Transfer& transfer = **created;
    if (!SetVerb(transfer, verb) || !FollowRedirections(transfer, session, server.scheme) ||
        !transfer.SetOption(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}) ||
        !transfer.SetOption(CURLOPT_USERAGENT, ToUtf8(session.agent).c_str()))
        return ErrorCode::InternetInternalError;
    return std::make_shared<HttpRequest>(std::move(*created), ToUtf8(verb));
}

HttpRequest::HttpRequest(std::unique_ptr<Transfer> transfer, std::string verb)
    : transfer_(std::move(transfer)), verb_(std::move(verb))
{
    transfer_->WatchHeaders([this](std::string_view line) { OnHeaderLine(line); });
}

HttpRequest::~HttpRequest() = default;

ErrorCode HttpRequest::AddHeader(std::u16string_view line)
{
    if (!IsOneLine(line))
        return ErrorCode::InvalidParameter;
    return transfer_->AddToOption(CURLOPT_HTTPHEADER, ToUtf8(line)) ? ErrorCode::Success
                                                                    : ErrorCode::NotEnoughMemory;
}

ErrorCode HttpRequest::Send()
{
    return transfer_->RunUntil([this] { return has_final_headers_; });
}

ErrorCode HttpRequest::Send(RequestBody& body)
{
    // The two empty headers keep the library from adding its own; a content type of the caller's still goes.
    const bool is_ready =
        transfer_->SetBody(body) &&
        transfer_->SetOption(CURLOPT_POSTFIELDS, static_cast<const char*>(nullptr)) &&
        transfer_->SetOption(CURLOPT_POST, 1L) &&
        transfer_->SetOption(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.GetSize())) &&
        (verb_ == "POST" || transfer_->SetOption(CURLOPT_CUSTOMREQUEST, verb_.c_str())) &&
        transfer_->AddToOption(CURLOPT_HTTPHEADER, "Expect:") &&
        transfer_->AddToOption(CURLOPT_HTTPHEADER, "Content-Type:");
    return is_ready ? Send() : ErrorCode::InternetInternalError;
}

void HttpRequest::UseOldProtocolVersion()
{
    transfer_->SetOption(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
}

void HttpRequest::OnHeaderLine(std::string_view line)
{
    if (!Trim(line).empty()) {
        names_location_ |= StartsWithNoCase(line, "Location:");
        return;
    }
    const int status = GetStatusCode();
    const bool is_redirection = std::exchange(names_location_, false) && status / 100 == 3;
    has_final_headers_ |= status >= kFirstFinalStatus && !is_redirection;
}

int HttpRequest::GetStatusCode() const
{
    return static_cast<int>(transfer_->GetInfo<long>(CURLINFO_RESPONSE_CODE));
}

std::optional<std::uint64_t> HttpRequest::GetContentLength() const
{
    const auto length = transfer_->GetInfo<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T);
    return length < 0 ? std::nullopt : std::optional<std::uint64_t>(length);
}

Result<std::size_t> HttpRequest::Read(std::span<std::uint8_t> buffer)
{
    return transfer_->Read(buffer);
}

std::uint64_t HttpRequest::GetPosition() const
{
    return transfer_->GetBytesRead();
}

void HttpRequest::SetReceiveTimeout(Milliseconds timeout)
{
    transfer_->SetReceiveTimeout(timeout);
}

void HttpRequest::Cancel()
{
    transfer_->Cancel();
}

} // namespace orvane::platform
