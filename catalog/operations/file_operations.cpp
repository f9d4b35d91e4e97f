#include "catalog/operations/file_operations.h"

#include "catalog/items/item.h"
#include "catalog/operations/item_folder.h"
#include "shell/engine/file_operation.h"
#include "shell/engine/shell_commands.h"
#include "shell/items/make_item.h"

namespace orvane::catalog {

using namespace shell;
using platform::WindowHandle;

namespace {

HResult RunOnAlbumPictures(WindowHandle owner, FileOpCommand command, std::span<CItem* const> pictures,
                           std::optional<std::u16string_view> destination)
{
    ShellResult<ShellItemPtr> target = destination ? ItemFromPath(*destination) : ShellItemPtr();
    if (!target)
        return target.error();

    CItemFolder module;
    std::vector<ShellItemPtr> owned;
    std::vector<const CShellItem*> records;
    for (CItem* picture : pictures)
        records.push_back(owned.emplace_back(module.MakeRecord(*picture)).get());
    if (FileOperation({.command = command, .owner = owner, .items = records, .destination = target->get()}) !=
        ErrorCode::Success)
        return E_FAIL;

    for (CItem* picture : pictures)
        picture->SetState(ItemState::Checked, false);
    return S_OK;
}

} // namespace

HResult RunFileOperation(WindowHandle owner, FileOpCommand command, std::span<CItem* const> items,
                         std::optional<std::u16string_view> destination)
{
    if (!items.empty() && items.front()->GetRecord().IsEmbedded())
        return RunOnAlbumPictures(owner, command, items, destination);

    std::vector<std::u16string> paths;
    for (const CItem* item : items)
        paths.push_back(item->GetPath());
    return RunFileOperationOnPaths(owner, command, paths, destination);
}

} // namespace orvane::catalog
