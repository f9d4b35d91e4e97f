#include "shell/engine/shell_commands.h"

#include "shell/engine/file_operation.h"
#include "shell/items/make_item.h"

#include <vector>

namespace orvane::shell {
namespace {

/// The records of a command's paths.
struct Selection {
    ShellItemPtr destination;
    std::vector<ShellItemPtr> owned;
    std::vector<const CShellItem*> items;
};

ShellResult<Selection> MakeSelection(PathSpan paths, std::optional<std::u16string_view> destination)
{
    if (paths.empty())
        return E_NOT_STARTED;
    Selection selection;
    if (destination) {
        auto item = ItemFromPath(*destination);
        if (!item)
            return item.error();
        selection.destination = std::move(*item);
    }
    // The program listed them: one that has gone is not its twin in another case, which is another file.
    for (const std::u16string& path : paths) {
        auto item = ItemFromPath(path, platform::NameMatch::Exact);
        if (!item)
            return E_NOT_STARTED;
        selection.items.push_back(selection.owned.emplace_back(std::move(*item)).get());
    }
    return selection;
}

bool IsCommandAvailable(FileOpCommand command)
{
    const std::u16string paths[] = {u"\\Windows"};
    return !Failed(InvokeShellCommand({}, command, paths, {}, CommandMode::QueryOnly));
}

} // namespace

HResult InvokeShellCommand(platform::WindowHandle owner, FileOpCommand command, PathSpan paths,
                           std::optional<std::u16string_view> destination, CommandMode mode,
                           std::uint32_t option)
{
    const auto selection = MakeSelection(paths, destination);
    if (!selection)
        return selection.error();
    return InvokeItemCommand(owner, command, selection->items, selection->destination.get(), mode, option);
}

HResult InvokeItemCommand(platform::WindowHandle owner, FileOpCommand command, ItemSpan items,
                          const CShellItem* destination, CommandMode mode, std::uint32_t option)
{
    if (items.empty())
        return E_NOT_STARTED;
    if (!items.front()->module)
        return S_OK;
    try {
        const auto object = items.front()->module->GetUIObjectOf(owner, items, IID_SHELLUI_COMMAND, option);
        if (!object || !*object)
            return S_OK;
        auto& commands = static_cast<IShellCommand&>(**object);
        return mode == CommandMode::QueryOnly ? commands.Query(command, destination)
                                              : commands.Invoke(command, destination);
    } catch (...) {
        return E_FAIL;
    }
}

bool IsBtSendCommandAvailable()
{
    static const bool is_available = IsCommandAvailable(FILEOP_SEND_BLUETOOTH);
    return is_available;
}

bool IsIrdaSendCommandAvailable()
{
    static const bool is_available = IsCommandAvailable(FILEOP_SEND_IRDA);
    return is_available;
}

HResult RunFileOperationOnPaths(platform::WindowHandle owner, FileOpCommand command, PathSpan paths,
                                std::optional<std::u16string_view> destination, ShowProgress progress)
{
    const auto selection = MakeSelection(paths, destination);
    if (!selection)
        return selection.error();
    FileOpRequest request{.command = command,
                          .owner = owner,
                          .items = selection->items,
                          .destination = selection->destination.get()};
    request.flags.Set(FileOpFlag::NoProgress, progress == ShowProgress::No);
    return FileOperation(request) == ErrorCode::Success ? S_OK : E_FAIL;
}

} // namespace orvane::shell
