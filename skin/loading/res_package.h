#pragma once

#include "foundation/io/stream.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace orvane::skin {

struct SkinPicture;

/// Reads a skin package: an indexed archive of named entries (docs/formats/skin-package.md). A loose file
/// beside the package stands in for the entry of its name.
class CResPackage {
public:
    /// A cached entry is read only once, and its stream is shared until `Close`.
    enum class Cache : bool { No, Yes };
    using EntryStream = std::shared_ptr<foundation::CStream>;

    /// True too when it is open already. A package that was found invalid stays refused until `Close`.
    bool Open(std::u16string_view path);
    void Close();

    std::size_t GetCount() const { return entries_.size(); }
    /// Without regard to case.
    std::optional<std::size_t> Find(std::u16string_view name) const;
    /// At position 0; null when there is neither a loose file nor a readable entry.
    EntryStream OpenStream(std::u16string_view name, Cache cache = Cache::No);

    /// An index outside the package has no name and no value.
    std::u16string_view GetEntryName(std::size_t index) const;
    /// The value is the caller's, and is not owned.
    SkinPicture* GetEntryValue(std::size_t index) const;
    void SetEntryValue(std::size_t index, SkinPicture* value);

private:
    struct Entry {
        std::uint32_t offset = 0;
        std::uint32_t size = 0;
        std::uint32_t hash = 0;
        std::u16string name;
        EntryStream cached;
        SkinPicture* value = nullptr;
    };

    std::optional<std::uint16_t> ReadEntryCount();
    std::optional<Entry> ReadEntry();

    foundation::StreamPtr file_;
    bool invalid_ = false;
    std::u16string folder_; ///< with its last backslash
    std::vector<Entry> entries_;
};

/// Whether a name in a skin stands for itself, rather than for a file in the skin's folder.
constexpr bool IsAbsoluteSkinPath(std::u16string_view name)
{
    return name.starts_with(u'\\') || (name.size() > 1 && name[1] == u':');
}

} // namespace orvane::skin
