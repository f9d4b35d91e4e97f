#include "platform/net/http.h"
#include "platform/system/clock.h"
#include "platform/system/random.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "sharing/upload/template_syntax.h"
#include "sharing/upload/upload_strings.h"
#include "sharing/upload/upload_template.h"

#include <algorithm>
#include <array>
#include <charconv>

// How the pictures reach the one HTTP or FTP server that a template names.

namespace orvane::sharing {

namespace {

/// What a request or an FTP store sends of one picture: the body's text before the file, the file from where
/// its stream stands, and the rest of the body. Reports each piece of the file to the sink.
class PictureBody final : public platform::RequestBody {
public:
    PictureBody(std::string_view head, UploadFile& file, std::string_view tail, CUploadSink& sink)
        : head_(head), tail_(tail), file_(file), sink_(sink),
          file_size_(static_cast<std::uint64_t>(std::max<std::int64_t>(file.size, 0))),
          start_(file.stream->Tell())
    {
    }

    std::uint64_t GetSize() const override { return head_.size() + file_size_ + tail_.size(); }

    Result<std::size_t> Read(std::span<std::uint8_t> buffer) override
    {
        if (sent_ < head_.size())
            return CopyText(head_, sent_, buffer);
        const auto file_end = head_.size() + file_size_;
        if (sent_ < file_end)
            return ReadFile(buffer, file_end);
        return CopyText(tail_, sent_ - file_end, buffer);
    }

    bool Rewind() override
    {
        sent_ = 0;
        return start_ >= 0 && file_.stream->SeekTo(start_);
    }

    bool WasStopped() const { return stopped_; }

private:
    Result<std::size_t> CopyText(std::string_view text, std::uint64_t offset, std::span<std::uint8_t> buffer)
    {
        const auto count = std::min<std::size_t>(buffer.size(), text.size() - offset);
        std::copy_n(text.begin() + static_cast<std::ptrdiff_t>(offset), count, buffer.begin());
        sent_ += count;
        return count;
    }

    Result<std::size_t> ReadFile(std::span<std::uint8_t> buffer, std::uint64_t file_end)
    {
        const auto wanted =
            std::min<std::uint64_t>({buffer.size(), CUploadTemplate::kTransferPiece, file_end - sent_});
        const auto count = file_.stream->Read(buffer.first(static_cast<std::size_t>(wanted)));
        if (count == 0)
            return ErrorCode::HandleEof; // the file is shorter than it said
        sent_ += count;
        if (!sink_.Progress(sent_ - head_.size(), file_size_)) {
            stopped_ = true;
            return ErrorCode::Cancelled;
        }
        return count;
    }

    std::string_view head_;
    std::string_view tail_;
    UploadFile& file_;
    CUploadSink& sink_;
    std::uint64_t file_size_;
    std::int64_t start_;
    std::uint64_t sent_ = 0;
    bool stopped_ = false;
};

} // namespace

/// The one server that the pictures go to, by whichever protocol reached it first.
class CUploadTemplate::Connection {
public:
    explicit Connection(platform::InternetServer server) : server_(std::move(server)) {}
    Connection(platform::InternetSession session, const platform::InternetServer& server)
        : server_(server), ftp_(std::make_unique<platform::FtpConnection>(std::move(session), server))
    {
    }

    const platform::InternetServer& GetServer() const { return server_; }
    platform::FtpConnection* GetFtp() const { return ftp_.get(); }

private:
    platform::InternetServer server_;
    std::unique_ptr<platform::FtpConnection> ftp_;
};

CUploadTemplate::CUploadTemplate(CUploadSink& sink, std::u16string values_key,
                                 UploadTemplateSettings settings)
    : sink_(sink), values_key_(std::move(values_key)), settings_(std::move(settings))
{
    platform::SeedRand(platform::GetTickCount());
}

CUploadTemplate::~CUploadTemplate() = default;

void CUploadTemplate::Close()
{
    connection_.reset();
    session_.reset();
}

std::optional<platform::InternetServer> CUploadTemplate::GetUploadServer() const
{
    const auto* host = GetVar("Server");
    const auto* port_text = GetVar("Port");
    if (!host || !port_text || host->empty())
        return std::nullopt;
    std::uint16_t port = 0;
    const auto* last = port_text->data() + port_text->size();
    const auto [stop, problem] = std::from_chars(port_text->data(), last, port);
    if (problem != std::errc() || stop != last || port == 0)
        return std::nullopt;
    platform::InternetServer server;
    server.host = platform::FromUtf8(*host);
    server.port = port;
    return server;
}

CUploadTemplate::Connection* CUploadTemplate::Connect(platform::InternetScheme scheme)
{
    if (!connection_) {
        auto server = GetUploadServer();
        if (!server)
            return nullptr;
        server->scheme = scheme;
        if (scheme == platform::InternetScheme::Ftp)
            connection_ = std::make_unique<Connection>(OpenSession(), *server);
        else
            connection_ = std::make_unique<Connection>(*server);
    }
    return connection_.get();
}

platform::FtpConnection* CUploadTemplate::ConnectFtp()
{
    const auto* connection = Connect(platform::InternetScheme::Ftp);
    return connection ? connection->GetFtp() : nullptr;
}

bool CUploadTemplate::FtpSetDir(std::string_view arguments)
{
    return RunFtpFolderCommand(arguments, &platform::FtpConnection::SetCurrentDirectory);
}

bool CUploadTemplate::FtpCreateDir(std::string_view arguments)
{
    return RunFtpFolderCommand(arguments, &platform::FtpConnection::CreateDirectory);
}

bool CUploadTemplate::RunFtpFolderCommand(std::string_view arguments, FtpFolderCall call)
{
    const auto folder = ParseTemplateArg(arguments, 0, ')');
    if (!folder)
        return false;
    auto* ftp = ConnectFtp();
    if (!ftp) {
        Fail(IDS_UPLOAD_NO_SERVER);
        return false;
    }
    const auto error = (ftp->*call)(platform::FromUtf8(folder->text));
    if (error != ErrorCode::Success)
        sink_.SetErrorFromLastError(error, ftp->GetLastResponse(), true);
    return error == ErrorCode::Success;
}

bool CUploadTemplate::FtpSendFiles(std::string_view arguments)
{
    if (!ParseTemplateArg(arguments, 0, ')'))
        return false;
    auto* ftp = ConnectFtp();
    if (!ftp) {
        Fail(IDS_UPLOAD_NO_SERVER);
        return false;
    }
    while (!sink_.IsAborted()) {
        auto file = NextPicture();
        if (!file.stream)
            break;
        PictureBody body({}, file, {}, sink_);
        const auto error = ftp->PutFile(GetBaseName(file.name), body);
        if (body.WasStopped())
            user_stopped_ = true;
        if (error != ErrorCode::Success)
            sink_.SetErrorFromLastError(error, ftp->GetLastResponse(), true);
    }
    return !sink_.IsAborted();
}

UploadFile CUploadTemplate::NextPicture()
{
    auto file = sink_.NextFile();
    // The length goes ahead of the bytes, so a picture of unknown size cannot be sent.
    if (file.stream && file.size < 0) {
        sink_.SetErrorFromLastError(ErrorCode::InvalidData, {}, true);
        return {};
    }
    return file;
}

bool CUploadTemplate::SendRequest(std::string_view arguments)
{
    const auto header_tag = ParseTemplateArg(arguments, 0, ',');
    const auto body_tag = header_tag ? ParseTemplateArg(arguments, header_tag->next, ',') : std::nullopt;
    if (!body_tag || !ParseTemplateArg(arguments, body_tag->next, ')'))
        return false;
    if (header_tag->text.size() > kMaxName || body_tag->text.size() > kMaxName)
        return false;
    const auto header_block = CutTemplateBlock(text_, header_tag->text);
    const auto body_block = CutTemplateBlock(text_, body_tag->text);
    const auto header = header_block ? ExpandText(*header_block, kMaxHeaderBlock) : std::nullopt;
    const auto body = body_block ? ExpandText(*body_block, kMaxBodyBlock) : std::nullopt;
    if (!header || !body || header->empty() || body->empty()) {
        Fail(IDS_UPLOAD_NO_REQUEST);
        return false;
    }
    if (!GetUploadServer()) {
        Fail(IDS_UPLOAD_NO_SERVER);
        return false;
    }
    if (!GetVar("Object")) {
        Fail(IDS_UPLOAD_NO_REQUEST);
        return false;
    }
    return SendFiles(*header, *body);
}

bool CUploadTemplate::SendFiles(std::string_view header, std::string_view body)
{
    while (!sink_.IsAborted()) {
        auto file = NextPicture();
        if (!file.stream)
            break;
        function_runs_left_ = kMaxFunctionRuns;
        const auto parts = FillPictureBody(body, file.name, body.size() + kBodyGrowth);
        if (!parts) {
            Fail(IDS_UPLOAD_NO_REQUEST);
            break;
        }
        std::string response;
        const auto error = SendHttpRequest(header, parts->head, file, parts->tail, response);
        file.owned.reset();
        if (error != ErrorCode::Success) {
            sink_.SetErrorFromLastError(error, {}, true);
            break;
        }
        if (!SetVar("Response", std::move(response)) || !RunResponseBlocks())
            break;
    }
    return !sink_.IsAborted();
}

bool CUploadTemplate::RunResponseBlocks()
{
    const auto success = text_.find("Success=");
    if (success != std::string::npos && RunLines(success))
        return true;
    const auto failure = text_.find("Error=");
    if (failure != std::string::npos && RunLines(failure)) {
        if (const auto* message = GetVar("Error")) {
            sink_.SetError(platform::FromUtf8(*message), true);
            return false;
        }
    }
    Fail(IDS_UPLOAD_REFUSED);
    return false;
}

ErrorCode CUploadTemplate::SendHttpRequest(std::string_view header, std::string_view head, UploadFile& file,
                                           std::string_view tail, std::string& response)
{
    auto* connection = Connect(platform::InternetScheme::Http);
    if (!connection)
        return ErrorCode::InternetCannotConnect;
    if (connection->GetFtp())
        return ErrorCode::InvalidHandle; // the slot went to FTP first
    const auto* verb = GetVar("Verb");
    const auto* version = GetVar("HTTPVersion");
    if ((verb && verb->size() > kMaxVerb) || (version && version->size() > kMaxVerb))
        return ErrorCode::InvalidParameter;
    auto request = platform::HttpRequest::Open(OpenSession(), connection->GetServer(),
                                               verb ? platform::FromUtf8(*verb) : u"GET",
                                               platform::FromUtf8(*GetVar("Object")));
    if (!request)
        return request.error();
    if (version && *version == "HTTP/1.0")
        (*request)->UseOldProtocolVersion();
    (*request)->AddHeader(u"Accept: */*");
    if (const auto error = AddHeaderLines(**request, header); error != ErrorCode::Success)
        return error;
    PictureBody body(head, file, tail, sink_);
    const auto error = (*request)->Send(body);
    if (body.WasStopped())
        user_stopped_ = true;
    if (error != ErrorCode::Success)
        return error;
    std::array<std::uint8_t, 4096> buffer{};
    for (;;) {
        const auto count = (*request)->Read(buffer);
        if (!count)
            return count.error();
        if (*count == 0)
            return ErrorCode::Success;
        response.append(reinterpret_cast<const char*>(buffer.data()), *count);
    }
}

ErrorCode CUploadTemplate::AddHeaderLines(platform::HttpRequest& request, std::string_view header)
{
    for (const auto line : SplitLines(header)) {
        // The length is the body's own, which the request announces.
        if (line.empty() || platform::StartsWithNoCase(line, std::string_view("Content-Length:")))
            continue;
        if (const auto error = request.AddHeader(platform::FromUtf8(line)); error != ErrorCode::Success)
            return error;
    }
    return ErrorCode::Success;
}

} // namespace orvane::sharing
