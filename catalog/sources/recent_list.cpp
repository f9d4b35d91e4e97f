/*
 * Keeps a bounded list of paths in the registry as numbered strings and a count. Add and Remove
 * load the list, change it in memory and save it whole; GetAt and GetAll load it and strip a tab
 * that ends an entry. The object itself holds just the key path and the limit. With an empty key
 * path, loading gives nothing and saving does nothing.
 */
#include "catalog/sources/recent_list.h"

#include "catalog/settings/settings_store.h"
#include "foundation/settings/reg_key.h"
#include "platform/files/file_info.h"
#include "platform/text/case.h"
#include "platform/text/format.h"

#include <algorithm>

namespace orvane::catalog {

namespace {

constexpr std::size_t kMaxFavorites = 24;
constexpr std::u16string_view kSubkey = u"RecentFiles";
constexpr std::u16string_view kCountName = u"FCount";

/// An entry may be stored as a menu row: "&1 ", then the path.
constexpr std::size_t kMenuPrefixLength = 3;

std::u16string GetEntryName(std::size_t index)
{
    return platform::Format(u"File%d", index);
}

std::u16string_view WithoutTab(std::u16string_view entry)
{
    return entry.ends_with(u'\t') ? entry.substr(0, entry.size() - 1) : entry;
}

std::u16string_view WithoutSingleBackslash(std::u16string_view path)
{
    const bool has_one = path.size() > 2 && path.ends_with(u'\\') && !path.ends_with(u"\\\\");
    return has_one ? path.substr(0, path.size() - 1) : path;
}

std::u16string_view ParseEntry(std::u16string_view stored)
{
    const std::u16string_view entry = WithoutSingleBackslash(stored);
    // &1 \Photos becomes \Photos. The min keeps substr from throwing on a text shorter than the
    // prefix, which comes out empty and is dropped by Load.
    return entry.starts_with(u'&') ? entry.substr(std::min(entry.size(), kMenuPrefixLength)) : entry;
}

/// Removes the oldest equal entry.
bool RemoveRecentMatch(std::vector<std::u16string>& entries, std::u16string_view path)
{
    const auto match = std::find_if(entries.rbegin(), entries.rend(), [path](const std::u16string& entry) {
        return platform::EqualsNoCase(WithoutTab(entry), WithoutTab(path));
    });
    if (match == entries.rend())
        return false;
    // The base of a reverse iterator lies one place after its element, hence the step back.
    entries.erase(std::prev(match.base()));
    return true;
}

} // namespace

CRecentList::CRecentList(std::u16string key_path, std::size_t max_entries)
    : key_path_(std::move(key_path)), max_entries_(max_entries)
{
}

CRecentList CRecentList::Favorites()
{
    return {std::u16string(kSettingsKey) + u"Favorites", kMaxFavorites};
}

void CRecentList::Add(std::u16string_view path)
{
    path = WithoutSingleBackslash(path);
    std::vector<std::u16string> entries = Load();
    RemoveRecentMatch(entries, path);
    // Save cuts the list at its limit: with 24 favourites and a new one in front, the last of the
    // old ones is not written.
    entries.emplace(entries.begin(), path);
    Save(entries);
}

bool CRecentList::Remove(std::u16string_view path)
{
    std::vector<std::u16string> entries = Load();
    if (!RemoveRecentMatch(entries, path))
        return false;
    Save(entries);
    return true;
}

std::optional<std::u16string> CRecentList::GetAt(std::size_t index) const
{
    const std::vector<std::u16string> entries = GetAll();
    return index < entries.size() ? std::optional(entries[index]) : std::nullopt;
}

std::vector<std::u16string> CRecentList::GetAll() const
{
    std::vector<std::u16string> entries = Load();
    for (std::u16string& entry : entries)
        entry.resize(WithoutTab(entry).size());
    return entries;
}

std::vector<std::u16string> CRecentList::Load() const
{
    foundation::CRegKey key(key_path_);
    if (key_path_.empty() || !key.Open(kSubkey))
        return {};

    std::vector<std::u16string> entries;
    // A missing count reads as 0, and one above the limit is cut to it.
    const std::size_t count = std::min<std::size_t>(key.GetDword(kCountName).value_or(0), max_entries_);
    for (std::size_t i = 0; i < count; ++i) {
        const std::u16string stored = key.GetString(GetEntryName(i), platform::kMaxPath).value_or(u"");
        // Missing and empty values are skipped, so an entry's index can be lower than the number
        // in its value name.
        if (const std::u16string_view entry = ParseEntry(stored); !entry.empty())
            entries.emplace_back(entry);
    }
    return entries;
}

void CRecentList::Save(const std::vector<std::u16string>& entries) const
{
    foundation::CRegKey key(key_path_);
    if (key_path_.empty() || !key.Open(kSubkey, foundation::RegAccess::Write))
        return;

    const std::size_t count = std::min(entries.size(), max_entries_);
    // Values numbered beyond the new count stay in the registry, but Load stops before them.
    key.SetDword(kCountName, static_cast<std::uint32_t>(count));
    for (std::size_t i = 0; i < count; ++i)
        key.SetString(GetEntryName(i), entries[i]);
}

} // namespace orvane::catalog
