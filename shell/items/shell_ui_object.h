#pragma once

#include "platform/base/ownership.h"
#include "shell/engine/file_op_command.h"
#include "shell/items/shell_item.h"
#include "shell/items/shell_result.h"

namespace orvane::shell {

/// What `CShellModule::GetUIObjectOf` is asked for. The object is of the class named here.
enum class ShellIid {
    IID_SHELLUI_GLOBAL = 2,    ///< One `CShellUIObject` for the whole process.
    IID_SHELLUI_COMMAND = 3,   ///< `IShellCommand`
    IID_SHELLUI_PROPPAGES = 4, ///< `IPropertyPages`
    IID_SHELLUI_PROMPT = 7,    ///< `IPromptUI`
};
using enum ShellIid;

class CShellUIObject {
public:
    /// Does nothing for an object that lasts as long as the process.
    virtual void Release() = 0;

protected:
    virtual ~CShellUIObject() = default;
};
using UIObjectPtr = ReleasePtr<CShellUIObject>;

/// Runs commands on the selection that it was made for.
class IShellCommand : public CShellUIObject {
public:
    virtual HResult Query(FileOpCommand command, const CShellItem* destination) = 0;
    virtual HResult Invoke(FileOpCommand command, const CShellItem* destination) = 0;
};

} // namespace orvane::shell
