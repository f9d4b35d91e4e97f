#include "sharing/obex/obex_target.h"

#include "foundation/settings/language.h"
#include "sharing/send_string_ids.h"
#include "shell/dialogs/progress.h"
#include "shell/string_ids.h"
#include "skin/dialogs/message_box.h"

namespace orvane::sharing {

using namespace platform;
using namespace shell;

CObexTarget::CObexTarget(WindowHandle owner, ObexDevicePtr device, std::function<void()> on_release)
    : owner_(owner), device_(std::move(device)), on_release_(std::move(on_release))
{
}

CObexTarget::~CObexTarget()
{
    device_ = nullptr;
    if (on_release_)
        on_release_();
}

Result<ShellStreamPtr> CObexTarget::OpenWrite(const CShellItem*, std::u16string_view name, FindData& data,
                                              IfExists)
{
    const ErrorCode error = device_->StartPut(name, data.size);
    if (error == ErrorCode::FileNameTooLong)
        return error;
    if (error != ErrorCode::Success) {
        ReportObexRefusal();
        return ErrorCode::Handled;
    }
    return ShellStreamPtr(device_.get());
}

ErrorCode CObexTarget::CloseStream(ShellStreamPtr& stream)
{
    stream = nullptr;
    return ErrorCode::Success;
}

ErrorCode CObexTarget::CommitWrite(ShellStreamPtr&, const FindData&, Durability)
{
    return device_->EndPut();
}

bool CObexTarget::SetProgressTexts(CProgress& progress, FileOpCommand)
{
    progress.SetText(PROGRESS_TEXT_TITLE, foundation::LoadResString(IDS_SENDING_FILES));
    progress.SetText(PROGRESS_TEXT_LABEL1, foundation::LoadResString(IDS_FILE));
    progress.SetText(PROGRESS_TEXT_LABEL2, foundation::LoadResString(IDS_DEVICE));
    progress.SetText(PROGRESS_TEXT_TARGET, device_->GetName());
    return true;
}

std::u16string CObexTarget::GetErrorText(ErrorCode error)
{
    if (error != ErrorCode::NotConnected && error != ErrorCode::Timeout)
        return {};
    return foundation::LoadResString(IDS_CONNECTION_LOST);
}

void ReportObexRefusal()
{
    skin::ShowMessageBoxFmt(skin::MB_OK | skin::MB_ICONHAND, kNoTitle, IDS_CANNOT_CONNECT_OBEX);
}

} // namespace orvane::sharing
