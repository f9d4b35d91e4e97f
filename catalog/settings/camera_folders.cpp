/*
 * Keeps a numbered list of camera folders in the registry and fills it when the first entry is
 * missing. Candidates come from the storage cards, then from registry hints, and those that exist
 * are saved from index 0 upward. Detection runs only on a request for index 0, so callers need to
 * ask for that one before the others.
 */
#include "catalog/settings/camera_folders.h"

#include "catalog/names.h"
#include "catalog/settings/record_exchange.h"
#include "foundation/containers/string_list.h"
#include "foundation/files/file_utils.h"
#include "foundation/files/special_folders.h"
#include "platform/text/format.h"

namespace orvane::catalog {

using foundation::CStringList;
using platform::RegRoot;

namespace {

constexpr std::u16string_view kCameraFolder = u"\\DCIM";
constexpr std::u16string_view kPicturesKey = u"Software\\Microsoft\\Pictures";
constexpr std::u16string_view kCameraKey = u"System\\Pictures\\Camera\\OEM\\PictureLocation";

// Subkeys count from 1: index 0 is stored under Browser1.
void ExchangeCameraFolder(std::u16string& path, int index, Exchange direction)
{
    CRecordExchange(platform::Format(u"Browser%d", index + 1), direction).Value(u"CameraDir", path);
}

void AddCandidate(CStringList& candidates, std::u16string_view path)
{
    // Stripped before the search, so that a folder given with and without the backslash is listed
    // once. A missing hint arrives here as an empty path and is dropped.
    path = WithoutTrailingBackslash(path);
    if (!path.empty() && candidates.Find(path) < 0)
        candidates.Add(path);
}

void AddHint(CStringList& candidates, RegRoot root, std::u16string_view key_path, std::u16string_view name)
{
    foundation::CRegKey key(key_path, root);
    if (key.Open())
        AddCandidate(candidates, key.GetString(name, platform::kMaxPath).value_or(u""));
}

CStringList ListCandidates()
{
    CStringList candidates;
    for (const platform::FindData& card : foundation::ListStorageCards())
        AddCandidate(candidates, platform::Format(u"\\%s%s", card.name, kCameraFolder));
    AddHint(candidates, RegRoot::CurrentUser, kPicturesKey, u"StorageCardPath");
    if (candidates.IsEmpty())
        AddHint(candidates, RegRoot::CurrentUser, kPicturesKey, u"LocalPath");
    AddHint(candidates, RegRoot::LocalMachine, kCameraKey, u"External");
    if (candidates.IsEmpty())
        AddCandidate(candidates, kCameraFolder);
    return candidates;
}

/// Readers stop at the first missing number, so the folders that exist are numbered without gaps.
void DetectCameraFolders()
{
    int index = 0;
    for (const std::u16string& candidate : ListCandidates()) {
        // If the first of three candidates does not exist, the second gets index 0 and the third
        // index 1.
        if (foundation::PathExists(candidate))
            SaveCameraFolder(candidate, index++);
    }
}

} // namespace

void SaveCameraFolder(std::u16string_view path, int index)
{
    std::u16string stored(WithoutTrailingBackslash(path));
    ExchangeCameraFolder(stored, index, Exchange::Save);
}

std::optional<std::u16string> GetStoredCameraFolder(int index)
{
    // Stays empty when nothing is stored, which becomes nullopt below.
    std::u16string path;
    ExchangeCameraFolder(path, index, Exchange::Load);
    return path.empty() ? std::nullopt : std::optional(path);
}

std::optional<std::u16string> GetCameraFolder(int index)
{
    // While no candidate exists nothing is stored, so each such request searches again.
    if (index == 0 && !GetStoredCameraFolder(0))
        DetectCameraFolders();
    return GetStoredCameraFolder(index);
}

} // namespace orvane::catalog
