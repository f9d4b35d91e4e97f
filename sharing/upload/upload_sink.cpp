#include "sharing/upload/upload_sink.h"

#include "platform/system/error_text.h"
#include "platform/text/convert.h"

namespace orvane::sharing {

UploadFile UploadFile::Handed(foundation::StreamPtr stream, std::u16string name, std::int64_t size)
{
    UploadFile file;
    file.stream = stream.get();
    file.owned = std::move(stream);
    file.name = std::move(name);
    file.size = size;
    return file;
}

UploadFile UploadFile::Lent(foundation::CStream& stream, std::u16string name, std::int64_t size)
{
    UploadFile file;
    file.stream = &stream;
    file.name = std::move(name);
    file.size = size;
    return file;
}

void CUploadSink::SetError(std::u16string_view text, bool abort)
{
    // A page that a template could do without (noted without abort) must not stand in for the reason that
    // the upload stopped.
    if (!error_.empty() && (abort_ || !abort))
        return;
    error_ = text.substr(0, kMaxErrorLength);
    abort_ = abort;
}

void CUploadSink::StopByUser()
{
    is_stopped_by_user_ = true;
    abort_ = true;
}

void CUploadSink::SetErrorFromLastError(ErrorCode error, std::string_view server_response, bool abort)
{
    // A bare status line ("550 ") tells the user nothing; the server's sentences do.
    constexpr std::size_t kShortestTelling = 9;
    std::u16string text;
    if (server_response.size() >= kShortestTelling)
        text = platform::FromUtf8(server_response);
    else
        text = platform::GetSystemMessage(error);
    if (text.empty())
        text = platform::GetSystemMessage(ErrorCode::GeneralFailure);
    SetError(text, abort);
}

} // namespace orvane::sharing
