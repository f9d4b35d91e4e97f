#include "shell/engine/recycling.h"

#include "foundation/files/file_utils.h"
#include "foundation/files/path.h"
#include "foundation/files/special_folders.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "platform/text/format.h"
#include "shell/items/fs_paths.h"
#include "shell/recycle/recycle_bin.h"

#include <limits>

namespace orvane::shell {

using namespace platform;
using foundation::GetFileNamePart;

namespace {

std::u16string GetBinFolder(std::u16string_view path)
{
    return Format(u"%s\\%s", GetVolumePath(path), kRecycleFolderName);
}

ErrorCode DeleteForGood(std::u16string_view path)
{
    return OverrideReadOnly(path, [&] { return DeleteFile(path); });
}

bool CanBeBinned(std::u16string_view path, const FindData& file, std::u16string_view bin_path)
{
    return file.size <= std::numeric_limits<std::uint32_t>::max() && bin_path.size() < kMaxPath &&
           !ContainsPath(foundation::GetNetworkFolderName(), path) &&
           !StartsWithNoCase(GetFileNamePart(path), kRecycleIndexName);
}

ErrorCode MoveIntoBin(std::u16string_view from, std::u16string_view to)
{
    return OverrideReadOnly(to, [&] { return foundation::MoveOrCopyFile(from, to); });
}

} // namespace

ErrorCode DeleteToBin(std::u16string_view path, int percent)
{
    const std::u16string_view name = GetFileNamePart(path);
    const std::u16string bin = GetBinFolder(path);
    const std::u16string bin_path = Format(u"%s\\%s", bin, name);
    const auto file = GetFileInformation(path, NameMatch::Exact);
    if (!file || !CanBeBinned(path, *file, bin_path))
        return DeleteForGood(path);

    if (const ErrorCode error = CreateMissingFolders(bin); error != ErrorCode::Success)
        return error;
    if (file->size >= RecycleBinLimit(bin_path, percent))
        return DeleteForGood(path);

    const auto index = OpenRecycleIndex(bin, CreateIndex::Yes);
    if (const ErrorCode error = MoveIntoBin(path, bin_path); error != ErrorCode::Success)
        return error;
    // Without an entry of its own the file could never be restored.
    if (!ForgetBinnedFile(*index, name) || !index->Add(static_cast<std::uint32_t>(file->size), path)) {
        foundation::MoveOrCopyFile(bin_path, path);
        return ErrorCode::WriteFault;
    }
    index->Purge(percent);
    return ErrorCode::Success;
}

bool IsInBinFolder(std::u16string_view path)
{
    const std::u16string_view folder = GetParentPath(path);
    return EqualsNoCase(GetFileNamePart(folder), kRecycleFolderName) &&
           EqualsNoCase(folder, GetBinFolder(path));
}

ErrorCode DeleteFromBin(std::u16string_view path)
{
    const ErrorCode error = DeleteForGood(path);
    if (error == ErrorCode::Success)
        ForgetBinnedFile(*OpenRecycleIndex(GetParentPath(path), CreateIndex::No), GetFileNamePart(path));
    return error;
}

bool ForgetBinnedFile(IRecycleBinIndex& index, std::u16string_view name)
{
    while (const auto entry = index.Find(name)) {
        if (!index.RemoveRange(entry->index, entry->index))
            return false;
    }
    return true;
}

} // namespace orvane::shell
