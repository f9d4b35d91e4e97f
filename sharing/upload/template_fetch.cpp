#include "foundation/device/message_pump.h"
#include "foundation/device/wait_cursor.h"
#include "foundation/settings/language.h"
#include "imaging/system_decoder.h"
#include "platform/net/http.h"
#include "platform/net/url.h"
#include "platform/text/convert.h"
#include "sharing/upload/template_syntax.h"
#include "sharing/upload/upload_strings.h"
#include "sharing/upload/upload_template.h"

#include <algorithm>
#include <array>

// How a template reaches the template server, for the provider list, the icons and the template itself, and
// the pages that HTTP_REQUEST fetches; and how a run that failed is reported.

namespace orvane::sharing {

namespace {

constexpr std::u16string_view kDefaultAgent = u"MSIE 6.0";
constexpr std::string_view kProviderList = "/upl_provs.txt";
constexpr std::array<std::uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

bool IsPng(std::string_view data)
{
    return data.size() >= kPngSignature.size() &&
           std::equal(
               kPngSignature.begin(), kPngSignature.end(), data.begin(),
               [](std::uint8_t expected, char byte) { return expected == static_cast<std::uint8_t>(byte); });
}

bool IsWebAddress(const platform::UrlComponents& address)
{
    return address.server.scheme == platform::InternetScheme::Http ||
           address.server.scheme == platform::InternetScheme::Https;
}

std::u16string TrimmedFolderPath(std::u16string path)
{
    while (!path.empty() && path.back() == u'/')
        path.pop_back();
    return path;
}

} // namespace

platform::InternetSession& CUploadTemplate::OpenSession()
{
    if (session_)
        return *session_;
    session_.emplace();
    const auto* agent = GetVar("Agent");
    session_->agent = agent ? platform::FromUtf8(*agent) : std::u16string(kDefaultAgent);
    session_->access = platform::InternetAccess::Direct;
    session_->cookies = std::make_shared<platform::CookieJar>();
    session_->connections = platform::MakeConnectionPool();
    session_->keep_waiting = [this] {
        foundation::PumpPendingMessages();
        return !sink_.IsAborted();
    };
    return *session_;
}

std::optional<std::string> CUploadTemplate::Download(const platform::UrlComponents& address,
                                                     platform::ErrorCode& error)
{
    auto request = platform::HttpRequest::Open(OpenSession(), address.server, u"GET", address.path);
    if (!request) {
        error = request.error();
        return std::nullopt;
    }
    (*request)->AddHeader(u"Accept: */*");
    error = (*request)->Send();
    if (error != ErrorCode::Success)
        return std::nullopt;
    std::string body;
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        const auto count = (*request)->Read(buffer);
        if (!count) {
            error = count.error();
            return std::nullopt;
        }
        if (*count == 0)
            return body;
        if (body.size() + *count > kMaxResponse) {
            error = ErrorCode::InsufficientBuffer;
            return std::nullopt;
        }
        body.append(reinterpret_cast<const char*>(buffer.data()), *count);
    }
}

std::optional<platform::UrlComponents> CUploadTemplate::GetTemplateFolder() const
{
    auto address = platform::InternetCrackUrl(settings_.template_server);
    if (!address || !IsWebAddress(*address) || address->server.host.size() > kMaxServerHost)
        return std::nullopt;
    address->path = TrimmedFolderPath(address->path);
    return *address;
}

void CUploadTemplate::Fail(int string_id)
{
    sink_.SetError(foundation::LoadResString(string_id), true);
}

void CUploadTemplate::TellUser()
{
    if (user_stopped_ || sink_.IsStoppedByUser())
        return;
    if (sink_.GetError().empty())
        Fail(IDS_UPLOAD_FAILED);
    sink_.MessageBox(sink_.GetError(), skin::MB_OK | skin::MB_ICONHAND);
}

TemplateProviders CUploadTemplate::FetchProviders()
{
    TemplateProviders providers;
    const auto missing = FindMissingTemplateSettings(settings_);
    if (!missing.empty()) {
        std::u16string names;
        for (const auto& name : missing)
            names += (names.empty() ? u"" : u", ") + name;
        auto text = foundation::LoadResString(IDS_UPLOAD_NOT_SET_UP);
        if (const auto at = text.find(u"%s"); at != std::u16string::npos)
            text.replace(at, 2, names);
        sink_.SetError(text, true);
        TellUser();
        return providers;
    }
    foundation::CWaitCursor wait;
    auto folder = GetTemplateFolder();
    auto error = ErrorCode::InternetInvalidUrl;
    std::optional<std::string> list;
    if (folder) {
        auto list_address = *folder;
        list_address.path += platform::FromUtf8(kProviderList);
        if (list_address.path.size() <= kMaxListPath)
            list = Download(list_address, error);
    }
    if (list)
        AddProviders(*folder, *list, providers);
    if (providers.names.empty()) {
        if (list)
            Fail(IDS_UPLOAD_NO_PROVIDER);
        else
            sink_.SetErrorFromLastError(error, {}, true);
        wait.Restore();
        TellUser();
    }
    return providers;
}

void CUploadTemplate::AddProviders(const platform::UrlComponents& folder, std::string_view list,
                                   TemplateProviders& providers)
{
    for (const auto line : SplitLines(list)) {
        const auto comma = line.find(',');
        if (comma == std::string_view::npos || comma == 0)
            continue;
        // The icon lies in the same folder: its name stays one segment of the address.
        auto icon_address = folder;
        icon_address.path += u"/" + platform::FromUtf8(platform::PercentEncode(line.substr(comma + 1)));
        auto error = ErrorCode::Success;
        const auto icon = Download(icon_address, error);
        if (!icon || !IsPng(*icon))
            continue;
        const auto bitmap =
            imaging::DecodeImageToBitmap({reinterpret_cast<const std::uint8_t*>(icon->data()), icon->size()});
        if (!bitmap)
            continue;
        if (!providers.icons)
            providers.icons.emplace(bitmap->GetSize());
        if (providers.icons->AddMasked(*bitmap, imaging::kIconMaskColor) < 0)
            continue;
        providers.names.push_back(platform::FromUtf8(line.substr(0, comma)));
    }
}

bool CUploadTemplate::RunTemplate(std::u16string_view provider)
{
    if (text_.empty() && !FetchTemplate(provider)) {
        TellUser();
        return false;
    }
    function_runs_left_ = kMaxFunctionRuns;
    const bool succeeded = RunLines(0) && GetVar("Success") != nullptr;
    if (!succeeded)
        TellUser();
    return succeeded;
}

bool CUploadTemplate::FetchTemplate(std::u16string_view provider)
{
    auto address = GetTemplateFolder();
    if (!address) {
        sink_.SetErrorFromLastError(ErrorCode::InternetInvalidUrl, {}, true);
        return false;
    }
    // The provider's name comes from the server, and stays one segment of the address.
    address->path += u"/" + platform::FromUtf8(platform::PercentEncode(platform::ToUtf8(provider))) + u".txt";
    const auto full = platform::InternetCreateUrl(address->server, address->path);
    if (!full || full->size() > kMaxTemplateAddress) {
        sink_.SetErrorFromLastError(ErrorCode::InternetInvalidUrl, {}, true);
        return false;
    }
    auto error = ErrorCode::Success;
    auto text = Download(*address, error);
    if (!text) {
        sink_.SetErrorFromLastError(error, {}, true);
        return false;
    }
    text_ = std::move(*text);
    return true;
}

std::optional<std::string> CUploadTemplate::HttpRequest(std::string_view arguments, std::size_t& end)
{
    const auto address_arg = ParseTemplateArg(arguments, 0, ')');
    if (!address_arg)
        return std::nullopt;
    end = address_arg->next;
    auto error = ErrorCode::InternetInvalidUrl;
    std::optional<std::string> body;
    const auto address_text = ExpandText(address_arg->text, kMaxRequestAddress);
    if (address_text) {
        // A template is downloaded code: it may read web pages, and nothing else.
        const auto address = platform::InternetCrackUrl(platform::FromUtf8(*address_text));
        if (!address)
            error = address.error();
        else if (!IsWebAddress(*address))
            error = ErrorCode::InternetUnrecognizedScheme;
        else
            body = Download(*address, error);
    }
    if (!body)
        sink_.SetErrorFromLastError(error, {}, false);
    return body;
}

} // namespace orvane::sharing
