#include "sharing/bluetooth/widcomm_sender.h"

#include "foundation/files/file_utils.h"
#include "platform/window/queue.h"
#include "sharing/bluetooth/bluetooth_strings.h"
#include "sharing/bluetooth/device_picker.h"
#include "shell/dialogs/progress.h"
#include "skin/dialogs/message_box.h"

#include <new>

namespace orvane::sharing {

using namespace platform;
using shell::CProgress;
using enum shell::ProgressId;

namespace {

constexpr Milliseconds kPutPollInterval = 250;
constexpr Milliseconds kCloseWait = 100;
/// A file up to this size fills the second bar at once.
constexpr std::uint64_t kFollowedFileSize = 32768;

void PostToTarget(WindowHandle window, MessageId message, LParam lparam = 0)
{
    if (window)
        PostMessage(window, message, 0, lparam);
}

void ReportSendFailure(std::u16string_view path)
{
    const std::size_t slash = path.rfind(u'\\');
    const std::u16string name(slash == path.npos ? u"???" : path.substr(slash + 1));
    skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONHAND, kNoTitle, IDS_CANNOT_SEND_FILE, name);
}

/// The part of the progress that follows one file.
class FileProgress {
public:
    FileProgress(CProgress* progress, std::u16string_view path, std::uint64_t size) : progress_(progress)
    {
        if (!progress_)
            return;
        progress_->SetText(PROGRESS_TEXT_TARGET, path);
        if (progress_->HasTwoBars()) {
            follows_on_bar2_ = size > kFollowedFileSize;
            if (follows_on_bar2_)
                progress_->SetValue(PROGRESS_RANGE_BAR2, 0, static_cast<std::int64_t>(size));
            else
                progress_->SetValue(PROGRESS_RANGE_BAR2, 100, 100);
        }
        progress_->SetValue(PROGRESS_RESET_SPEED, 0, 0);
    }

    /// Answers whether the user has cancelled.
    bool Report(long sent)
    {
        if (!progress_)
            return IsQuitting();
        const long step = sent - reported_;
        reported_ = sent;
        progress_->SetValue(PROGRESS_STEP_BAR1, step, CProgress::kRelative);
        if (follows_on_bar2_)
            progress_->SetValue(PROGRESS_STEP_BAR2, step, CProgress::kRelative);
        if (progress_->Pump() || IsQuitting())
            return true;
        progress_->SetValue(PROGRESS_ADD_BYTES, step, 0);
        return false;
    }

private:
    CProgress* progress_;
    bool follows_on_bar2_ = false;
    long reported_ = 0;
};

} // namespace

void CWidcommSender::OnDeviceFound(CallbackWord, const WidcommDevice& device, bool)
{
    const WindowHandle target = GetTargetWindow();
    if (!target)
        return;
    auto copy = std::unique_ptr<WidcommDevice>(new (std::nothrow) WidcommDevice(device));
    // Once posted, the copy belongs to the window that takes the message.
    if (copy && PostMessage(target, WM_WIDCOMM_DEVICE_FOUND, 0, ToLParam(copy.get())))
        static_cast<void>(copy.release());
}

void CWidcommSender::OnInquiryComplete(CallbackWord, long, short)
{
    PostToTarget(GetTargetWindow(), WM_WIDCOMM_INQUIRY_DONE);
}

void CWidcommSender::OnFtpOpenResponse(CallbackWord, long, long result)
{
    if (result != 0)
        connection_ = 0;
    result_ = result;
    PostToTarget(GetTargetWindow(), WM_WIDCOMM_FTP_OPENED);
}

void CWidcommSender::OnFtpCloseResponse(CallbackWord, long, long result)
{
    connection_ = 0;
    if (result != 0)
        result_ = result;
    event_.Set();
}

void CWidcommSender::OnFtpProgress(CallbackWord, long, short, long sent, long, long result)
{
    bytes_sent_ = sent;
    result_ = result;
}

void CWidcommSender::OnFtpPutResponse(CallbackWord, long, long result)
{
    // The response is what says that the peer refused the file.
    if (result != 0)
        result_ = result;
    event_.Set();
}

void WidcommSenderCloser::operator()(CWidcommSender* sender) const
{
    CloseWidcommSender(sender);
}

WidcommSenderPtr OpenWidcommSender(WindowHandle owner, std::u16string& device_name)
{
    std::unique_ptr<CWidcommSender> sender(new (std::nothrow) CWidcommSender);
    if (!sender || !BindWidcommApi())
        return nullptr;
    if (!sender->Connect()) {
        sender.reset();
        UnbindWidcommApi();
        skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONHAND, kNoTitle, IDS_BLUETOOTH_NOT_STARTED);
        return nullptr;
    }
    WidcommCallbacks callbacks = kEveryWidcommCallback;
    sender->RegisterCallbacks(callbacks, 0);
    WidcommSenderPtr connected(sender.release());
    if (!RunDevicePicker(*connected, owner, device_name))
        return nullptr;
    return connected;
}

ErrorCode WidcommSendFile(CWidcommSender* sender, std::u16string_view path, CProgress* progress)
{
    if (!sender)
        return ErrorCode::InvalidParameter;
    const std::uint64_t size = foundation::GetFileSizeByName(path);
    FileProgress file_progress(progress, path, size);
    sender->bytes_sent_ = 0;
    sender->result_ = 0;
    if (!sender->PutFile(path)) {
        // The run goes on with the next file, but this one has not gone.
        ReportSendFailure(path);
        return ErrorCode::InvalidParameter;
    }

    while (WaitForSingleObject(sender->event_, kPutPollInterval) != WaitResult::Signalled) {
        if (file_progress.Report(sender->bytes_sent_)) {
            sender->AbortFtp();
            return ErrorCode::Handled;
        }
    }
    file_progress.Report(sender->bytes_sent_);
    const bool has_failed = sender->result_ != 0 || !sender->HasConnection() ||
                            static_cast<std::uint64_t>(sender->bytes_sent_.load()) != size;
    if (!has_failed)
        return ErrorCode::Success;
    ReportSendFailure(path);
    return ErrorCode::Handled;
}

void CloseWidcommSender(CWidcommSender* sender)
{
    if (!sender)
        return;
    sender->SetTargetWindow({});
    sender->CloseFtpConnection();
    WaitForSingleObject(sender->event_, kCloseWait);
    sender->ClearCallbacks(kEveryWidcommCallback);
    sender->ReleaseApi();
    UnbindWidcommApi();
    delete sender;
}

} // namespace orvane::sharing
