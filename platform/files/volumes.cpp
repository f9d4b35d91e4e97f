/*
 * Tells which cards are in, how much room a path's volume has, and where the shell's folders are,
 * creating those folders on request.
 */
#include "platform/files/volumes.h"

#include "platform/base/lasting.h"
#include "platform/files/desktop.h"
#include "platform/files/file_system.h"
#include "platform/files/location.h"

#include <sys/statvfs.h>

namespace orvane::platform {
namespace {

// There is no folder for pictures apart from the documents, which are the user's pictures already.
constexpr std::pair<SpecialFolder, std::u16string_view> kSpecialFolders[] = {
    {SpecialFolder::Programs, u"\\Windows\\Start Menu\\Programs"},
    {SpecialFolder::Personal, u"\\My Documents"},
    {SpecialFolder::Favorites, u"\\Windows\\Favorites"},
    {SpecialFolder::Startup, u"\\Windows\\StartUp"},
    {SpecialFolder::StartMenu, u"\\Windows\\Start Menu"},
    {SpecialFolder::ApplicationData, u"\\Application Data"},
    {SpecialFolder::Windows, u"\\Windows"},
    {SpecialFolder::ProgramFiles, u"\\Program Files"},
};

void CreateFolders(std::u16string_view path)
{
    // Tries the deepest folder first and climbs only while the one above is missing. With only
    // `\Windows` there, `\Windows\Start Menu\Programs` fails, `\Windows\Start Menu` is made, and
    // the second try succeeds. Paths must begin with a backslash: one at 0 ends the climb.
    if (CreateDirectory(path) == ErrorCode::PathNotFound && path.rfind(u'\\') > 0) {
        CreateFolders(path.substr(0, path.rfind(u'\\')));
        CreateDirectory(path);
    }
}

} // namespace

std::vector<FindData> FindFlashCards()
{
    std::vector<FindData> cards;
    for (const Mount& mount : Lasting<MountTable>().GetMountsIn(u"")) {
        // Cards that are out stay in the table, so a card counts only if it can be described as a
        // folder now.
        if (auto card = DescribeMount(mount); card && mount.is_card && card->IsDirectory())
            cards.push_back(std::move(*card));
    }
    return cards;
}

Result<DiskSpace> GetDiskFreeSpaceEx(std::u16string_view path)
{
    const auto desktop_path = ToDesktopPath(path);
    if (!desktop_path)
        return desktop_path.error();
    struct statvfs volume;
    if (statvfs(desktop_path->c_str(), &volume) != 0)
        return ErrorFromErrno(errno);
    // Widened before multiplying: 2,000,000 blocks of 4096 bytes are 8,192,000,000, too many for
    // 32 bits.
    return DiskSpace{std::uint64_t{volume.f_bavail} * volume.f_frsize,
                     std::uint64_t{volume.f_blocks} * volume.f_frsize};
}

std::optional<std::u16string> SHGetSpecialFolderPath(SpecialFolder folder, CreateIfMissing create)
{
    for (const auto& [id, path] : kSpecialFolders) {
        if (id != folder)
            continue;
        if (create == CreateIfMissing::Yes && !GetFileAttributes(path))
            CreateFolders(path);
        // CreateFolders reports no errors, so looking again is what tells whether it worked.
        if (GetFileAttributes(path))
            return std::u16string(path);
    }
    // `Network` and `MyPictures` are not in the table and end here too.
    return std::nullopt;
}

} // namespace orvane::platform
