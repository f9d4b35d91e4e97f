/*
 * Drives InvokeItemCommand with a fake module that also serves as its own command object, and
 * checks the result when the command succeeds, fails, throws or cannot be had. The chosen
 * Behaviour decides in GetUIObjectOf whether a command object is given out, and in Answer what its
 * calls return. Each case runs in both command modes.
 */
#include "shell/engine/shell_commands.h"
#include "shell/items/shell_folder.h"
#include "shell/items/shell_module.h"
#include "shell/items/shell_ui_object.h"

#include <gmock/gmock.h>

#include <stdexcept>

namespace orvane::shell {
namespace {

enum class Behaviour { Succeeds, Fails, Throws, IsMissing };

/// A plug-in's records, whose command object does as it is told.
class CCommandModule final : public CShellModule, public IShellCommand {
public:
    explicit CCommandModule(Behaviour behaviour) : behaviour_(behaviour) {}

    ShellResult<RefPtr<CShellFolder>> CreateFolder(platform::WindowHandle) override { return E_NOTIMPL; }
    std::optional<std::u16string> GetDetailsOf(const CShellItem&, ItemColumn) override { return {}; }
    ShellResult<UIObjectPtr> GetUIObjectOf(platform::WindowHandle, ItemSpan, ShellIid iid,
                                           std::optional<std::uint32_t>) override
    {
        // IsMissing refuses even the command interface. The table expects S_OK for it, so an item
        // without a command object must not count as a failed command.
        if (iid != IID_SHELLUI_COMMAND || behaviour_ == Behaviour::IsMissing)
            return E_OUTOFMEMORY;
        return UIObjectPtr(static_cast<IShellCommand*>(this));
    }

    // The command object is the module itself, which stands on the test's stack, so there is
    // nothing to free here.
    void Release() override {}
    HResult Query(FileOpCommand, const CShellItem*) override { return Answer(); }
    HResult Invoke(FileOpCommand, const CShellItem*) override { return Answer(); }

private:
    HResult Answer() const
    {
        // Query and Invoke both answer through here, so the exception leaves whichever of them the
        // mode reaches and must come back as E_FAIL.
        if (behaviour_ == Behaviour::Throws)
            throw std::runtime_error("broken plug-in");
        return behaviour_ == Behaviour::Succeeds ? S_OK : E_FAIL;
    }

    Behaviour behaviour_;
};

TEST(ShellCommands, ACommandObjectThatThrowsHasFailed)
{
    const std::pair<Behaviour, HResult> cases[] = {
        {Behaviour::Succeeds, S_OK},
        {Behaviour::Fails, E_FAIL},
        {Behaviour::Throws, E_FAIL},
        {Behaviour::IsMissing, S_OK},
    };
    for (const auto& [behaviour, result] : cases) {
        CCommandModule module(behaviour);
        const CShellItem item{.module = &module};
        const CShellItem* const items[] = {&item};
        for (const CommandMode mode : {CommandMode::QueryOnly, CommandMode::Invoke})
            EXPECT_EQ(InvokeItemCommand({}, FILEOP_SEND_BLUETOOTH, items, nullptr, mode), result)
                << static_cast<int>(behaviour);
    }
}

} // namespace
} // namespace orvane::shell
