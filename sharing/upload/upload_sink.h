#pragma once

#include "foundation/io/stream.h"
#include "platform/base/error_code.h"
#include "skin/dialogs/message_box.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace orvane::sharing {

/// One picture that an upload hands to its template.
struct UploadFile {
    /// Null once every picture has been handed out.
    foundation::CStream* stream = nullptr;

    /// Holds `stream` when the template is to release it after the transfer; empty when the sink keeps it.
    foundation::StreamPtr owned;

    /// The picture's file name, at most `CUploadSink::kMaxNameLength` characters.
    std::u16string name;

    std::int64_t size = 0;

    /// The template releases the stream.
    static UploadFile Handed(foundation::StreamPtr stream, std::u16string name, std::int64_t size);
    /// The sink keeps the stream; it must outlive the transfer.
    static UploadFile Lent(foundation::CStream& stream, std::u16string name, std::int64_t size);
};

/// What an upload template needs from the upload that runs it: the pictures, the user, the progress display,
/// and a place for the first error. The template does not own its sink.
class CUploadSink {
public:
    static constexpr std::size_t kMaxErrorLength = 255;
    static constexpr std::size_t kMaxNameLength = 260;

    CUploadSink() = default;
    CUploadSink(const CUploadSink&) = delete;
    CUploadSink& operator=(const CUploadSink&) = delete;
    virtual ~CUploadSink() = default;

    /// Asks the user; returns the button pressed (`IDOK`, `IDYES`, ...).
    virtual int MessageBox(std::u16string_view text, skin::MessageBoxFlags flags) = 0;

    /// The next picture; one without a stream when all are done, or when this one cannot be had: then the
    /// upload ends there, aborted, with the reason set as the error or the user's stop noted.
    virtual UploadFile NextFile() = 0;

    /// Reports a transfer under way; false stops it.
    virtual bool Progress(std::uint64_t done, std::uint64_t total) = 0;

    /// Keeps only the first error of an upload: while no text is held, takes this one (cut to
    /// `kMaxErrorLength`) and sets the abort flag to `abort`. The first error that aborts also replaces one
    /// that did not, so that the user learns why the upload stopped.
    virtual void SetError(std::u16string_view text, bool abort);

    /// The same with the words of the server's last answer when they say more than a status code (over 8
    /// characters), else the system's sentence for `error`.
    void SetErrorFromLastError(ErrorCode error, std::string_view server_response, bool abort);

    /// Aborts the upload for the user, who needs no word of why.
    void StopByUser();

    const std::u16string& GetError() const { return error_; }
    bool IsAborted() const { return abort_; }
    bool IsStoppedByUser() const { return is_stopped_by_user_; }

protected:
    std::u16string error_;
    bool abort_ = false;
    bool is_stopped_by_user_ = false;
};

} // namespace orvane::sharing
