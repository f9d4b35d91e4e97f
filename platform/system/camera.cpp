/*
 * Takes a photo by running the desktop's camera program on a path that is not yet in use.
 * SHCameraCapture picks the folder and the name, hands KeepWindowsPainted to RunProgram, and
 * afterwards judges by the exit status and the file itself.
 */
#include "platform/system/camera.h"

#include "platform/files/file_system.h"
#include "platform/files/volumes.h"
#include "platform/system/file_time.h"
#include "platform/system/programs.h"
#include "platform/system/registry.h"
#include "platform/text/format.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"

namespace orvane::platform {
namespace {

std::optional<std::u16string> ChooseFolder(std::u16string_view wanted)
{
    if (const auto data = GetFileInformation(wanted); !wanted.empty() && data && data->IsDirectory())
        return std::u16string(wanted);
    return SHGetSpecialFolderPath(SpecialFolder::Personal, CreateIfMissing::Yes);
}

std::u16string MakePhotoPath(const std::u16string& folder)
{
    const SystemTime now = GetLocalTime();
    const std::u16string stem = Format(u"%s\\IMG_%04d%02d%02d_%02d%02d%02d", folder, now.year, now.month,
                                       now.day, now.hour, now.minute, now.second);
    std::u16string path = stem + u".jpg";
    // Photos of the same second get "_2", "_3" and so on behind the time, until a name is free.
    for (int number = 2; GetFileAttributes(path); ++number)
        path = Format(u"%s_%d.jpg", stem, number);
    return path;
}

bool KeepWindowsPainted()
{
    Message message;
    // Input is taken out and dropped, so clicks and keys made meanwhile do not reach the windows
    // later. At most one paint message is dispatched per call.
    while (PeekMessage(message, {WM_MOUSEFIRST, WM_MOUSELAST}, PM_REMOVE) ||
           PeekMessage(message, {WM_KEYFIRST, WM_KEYLAST}, PM_REMOVE)) {
    }
    if (PeekMessage(message, {WM_PAINT, WM_PAINT}, PM_REMOVE))
        DispatchMessage(message);
    return !IsQuitting();
}

} // namespace

bool HasCamera()
{
    return RegistryGetDword(RegRoot::LocalMachine, u"System\\State\\Hardware", u"Camera").value_or(0) != 0;
}

Result<std::u16string> SHCameraCapture(std::u16string_view folder)
{
    const auto chosen = ChooseFolder(folder);
    if (!chosen)
        return ErrorCode::PathNotFound;
    std::u16string path = MakePhotoPath(*chosen);
    const auto file = ToDesktopPath(path);
    if (!file)
        return file.error();

    const auto status = RunProgram(DesktopProgram::Camera, {*file}, KeepWindowsPainted);
    if (!status)
        return status.error();
    // The program may end normally without a photo, so the file must exist too.
    if (*status != 0 || !GetFileAttributes(path))
        return ErrorCode::Cancelled;
    return path;
}

} // namespace orvane::platform
