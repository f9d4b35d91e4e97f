#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::catalog {

/// A list of paths in the registry, the most recent first. Every call goes to the registry, so any number of
/// these objects agree. Paths are compared without regard to case.
class CRecentList {
public:
    /// `key_path` lies under HKEY_LOCAL_MACHINE.
    CRecentList(std::u16string key_path, std::size_t max_entries);

    /// The user's favourite folders and albums.
    static CRecentList Favorites();

    /// Puts the path first. An older equal entry goes, and so does the oldest of a full list.
    void Add(std::u16string_view path);

    /// False when the list did not have it.
    bool Remove(std::u16string_view path);

    std::optional<std::u16string> GetAt(std::size_t index) const;
    std::vector<std::u16string> GetAll() const;

private:
    std::vector<std::u16string> Load() const;
    void Save(const std::vector<std::u16string>& entries) const;

    std::u16string key_path_;
    std::size_t max_entries_;
};

} // namespace orvane::catalog
