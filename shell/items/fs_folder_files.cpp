#include "foundation/files/file_utils.h"
#include "platform/files/file_system.h"
#include "shell/items/file_stream.h"
#include "shell/items/fs_folder.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_modules.h"
#include "shell/plugins/zip_module.h"

namespace orvane::shell {

using namespace platform;

namespace {

Result<std::u16string> GetEntryPath(const CShellItem* folder, std::u16string_view name)
{
    if (!folder)
        return ErrorCode::PathNotFound;
    std::u16string path = WithTrailingBackslash(GetItemText(*folder, ITEMCOL_FULLPATH)).append(name);
    if (path.size() >= kMaxPath)
        return ErrorCode::FileNameTooLong;
    return path;
}

Result<File> OpenSource(std::u16string_view path)
{
    if (path.size() >= kMaxPath)
        return ErrorCode::FileNameTooLong;
    // The record was listed: a twin in another case is another file.
    auto file = OpenFileForReading(path, NameMatch::Exact);
    if (file.error() == ErrorCode::SharingViolation)
        return CreateFile(path, FileAccess::Read, FileShare::ReadWrite, FileCreation::OpenExisting,
                          NameMatch::Exact);
    return file;
}

Result<PendingFile> CreateTarget(std::u16string_view path)
{
    auto file = PendingFile::Create(path);
    if (file.error() != ErrorCode::PathNotFound)
        return file;
    if (const ErrorCode error = CreateMissingFolders(GetParentPath(path)); error != ErrorCode::Success)
        return error;
    return PendingFile::Create(path);
}

} // namespace

Result<ShellStreamPtr> CFsFolder::OpenRead(const CShellItem& item, FindData& data)
{
    auto file = OpenSource(GetItemText(item, ITEMCOL_FULLPATH));
    auto information = file ? file->GetInformation() : file.error();
    if (!information)
        return information.error();
    data = std::move(*information);
    data.name = item.GetFileName();
    data.attributes.Clear(kRomAttributes);
    return ShellStreamPtr(new CShellFileStream(std::move(*file)));
}

Result<ShellStreamPtr> CFsFolder::OpenWrite(const CShellItem* folder, std::u16string_view name,
                                            FindData& data, IfExists if_exists)
{
    auto path = GetEntryPath(folder, name);
    if (!path)
        return path.error();
    if (auto existing = GetFileInformation(*path, NameMatch::Exact);
        existing && if_exists == IfExists::Fail) {
        data = std::move(*existing);
        return ErrorCode::FileExists;
    }
    auto file = CreateTarget(*path);
    // To our caller `FileExists` would mean the target, not the name that it is written under.
    if (!file)
        return file.error() == ErrorCode::FileExists ? ErrorCode::CannotMake : file.error();
    return ShellStreamPtr(new CShellFileStream(std::move(*file), std::move(*path), if_exists));
}

ErrorCode CFsFolder::CommitWrite(ShellStreamPtr& stream, const FindData& source, Durability durability)
{
    auto* file = dynamic_cast<CShellFileStream*>(stream.get());
    const ErrorCode error = file ? file->Commit(source, durability) : ErrorCode::InvalidHandle;
    CloseStream(stream);
    return error;
}

ErrorCode CFsFolder::CreateFolder(const CShellItem* folder, std::u16string_view name)
{
    const auto path = GetEntryPath(folder, name);
    const ErrorCode error = path ? CreateDirectory(*path) : path.error();
    return error == ErrorCode::AlreadyExists && !foundation::IsDirectory(*path, NameMatch::Exact)
               ? ErrorCode::CannotMake
               : error;
}

ErrorCode CFsFolder::Delete(const CShellItem& item, std::u16string_view name)
{
    const auto path = name.empty() ? Result<std::u16string>(GetItemText(item, ITEMCOL_FULLPATH))
                                   : GetEntryPath(&item, name);
    if (!path)
        return path.error();
    // A link to a folder is a dangling one once that folder has gone, and `DeleteFile` takes any link.
    const bool is_folder =
        name.empty() ? item.IsFolder() && !item.IsLink() : foundation::IsDirectory(*path, NameMatch::Exact);
    if (is_folder)
        return RemoveDirectory(*path);
    GetZipModule().ReleaseArchive(name.empty() ? &item : nullptr, *path);
    return OverrideReadOnly(*path, [&] { return DeleteFile(*path); });
}

} // namespace orvane::shell
