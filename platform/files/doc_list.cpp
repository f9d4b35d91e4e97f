#include "platform/files/doc_list.h"

#include "platform/files/file_system.h"
#include "platform/files/pending_file.h"
#include "platform/files/volumes.h"
#include "platform/system/programs.h"
#include "platform/window/window.h"

namespace orvane::platform {
namespace {

constexpr std::u16string_view kClassName = u"DocList";

/// The other program reads the file long after our caller has moved on, so it gets a copy, which stays until
/// one of the same name is beamed.
ErrorCode Beam(std::u16string_view path)
{
    if (!HasProgram(DesktopProgram::Beam))
        return ErrorCode::FileNotFound;
    const std::u16string folder = GetTempPath() + u"Beam\\";
    const std::u16string copy = folder + std::u16string(path.substr(path.rfind(u'\\') + 1));
    CreateDirectory(folder);
    if (!IsSameFile(path, copy)) {
        SetFileAttributes(copy, FileAttribute::Normal);
        if (const ErrorCode error = CopyFile(path, copy, IfExists::Replace); error != ErrorCode::Success)
            return error;
    }
    const auto desktop_path = ToDesktopPath(copy);
    return desktop_path ? StartProgram(DesktopProgram::Beam, {*desktop_path}) : desktop_path.error();
}

LResult DocListProc(WindowHandle window, MessageId message, WParam wparam, LParam lparam)
{
    if (message != DLM_SENDIR)
        return DefWindowProc(window, message, wparam, lparam);
    return lparam != 0 && Beam(PointerFrom<const char16_t>(lparam)) == ErrorCode::Success;
}

} // namespace

WindowHandle DocList_Create(WindowHandle parent)
{
    RegisterClass({.name = std::u16string(kClassName), .procedure = DocListProc});
    return CreateWindowEx({.class_name = kClassName, .style = WS_CHILD, .rect = Rect{}, .parent = parent});
}

} // namespace orvane::platform
