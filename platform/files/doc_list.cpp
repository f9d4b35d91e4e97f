#include "platform/files/doc_list.h"

#include "platform/files/hand_off.h"
#include "platform/system/programs.h"
#include "platform/window/window.h"

namespace orvane::platform {
namespace {

constexpr std::u16string_view kClassName = u"DocList";

/// The other program reads the file long after our caller has moved on, so it gets a copy of its own.
ErrorCode Beam(std::u16string_view path)
{
    if (!HasProgram(DesktopProgram::Beam))
        return ErrorCode::FileNotFound;
    const auto folder = MakeHandOffFolder(u"Beam");
    const auto copy = folder ? CopyForHandOff(path, *folder) : folder.error();
    return copy ? StartProgram(DesktopProgram::Beam, {*copy}) : copy.error();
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
