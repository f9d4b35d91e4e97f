#include "shell/engine/file_operation.h"

#include "platform/base/scope_guard.h"
#include "platform/window/cursor.h"
#include "shell/engine/engine.h"

namespace orvane::shell {
namespace {

ISenders* installed_senders = nullptr;

ErrorCode RunRequest(const FileOpRequest& request, FileOpDialogs& dialogs)
{
    ISenders* senders = GetSenders();
    if (request.command == FILEOP_SEND_BLUETOOTH && senders && senders->IsBtSendToAvailable()) {
        return senders->SendFilesWithBtSendTo(request.owner, request.items) ? ErrorCode::Success
                                                                            : ErrorCode::NotSupported;
    }
    const ScopeGuard clear_cursor([] { platform::SetCursor(platform::Cursor::None); });
    return CFileOperation(request, dialogs).Run();
}

} // namespace

void SetSenders(ISenders* senders)
{
    installed_senders = senders;
}

ISenders* GetSenders()
{
    return installed_senders;
}

ErrorCode FileOperation(const FileOpRequest& request)
{
    return FileOperation(request, GetFileOpDialogs());
}

ErrorCode FileOperation(const FileOpRequest& request, FileOpDialogs& dialogs)
{
    if (request.cb != FileOpRequest::kVersion || request.items.empty())
        return ErrorCode::InvalidParameter;
    try {
        return RunRequest(request, dialogs);
    } catch (const std::bad_alloc&) {
        return ErrorCode::NotEnoughMemory;
    } catch (...) {
        return kEngineFault;
    }
}

} // namespace orvane::shell
