#pragma once

#include "platform/files/file.h"
#include "shell/recycle/recycle_bin.h"

namespace orvane::shell {

/// The CRC-32 of the name in lower case.
std::uint32_t HashBinFileName(std::u16string_view name);

/// The index file of one bin, as docs/formats/recycle-index.md lays it out. It holds the file without
/// sharing.
class CRecycleBinIndex final : public IRecycleBinIndex {
public:
    CRecycleBinIndex(std::u16string_view bin_folder, CreateIndex create);

    bool Add(std::uint32_t size, std::u16string_view origin) override;
    std::optional<RecycleEntry> GetEntry(std::size_t index) override;
    std::optional<RecycleEntry> Find(std::u16string_view name) override;
    bool RemoveRange(std::size_t first, std::size_t last) override;
    void Purge(int percent) override;

    /// `Purge`, to a number of bytes.
    void PurgeTo(std::uint64_t limit);

private:
    struct Slot {
        std::uint32_t hash = 0;
        std::uint32_t size = 0;
        std::uint32_t path_offset = 0;
    };

    /// All that comes before the paths.
    struct Table {
        std::uint32_t capacity = 0;
        std::vector<Slot> slots;

        std::uint64_t GetPathAreaStart() const;
        std::vector<std::uint8_t> EncodeHeader() const;
    };

    /// A stretch of the path area.
    struct PathRange {
        std::uint64_t begin = 0;
        std::uint64_t end = 0;
    };

    enum class Validity { Good, Damaged, Unreadable };

    static std::vector<std::uint8_t> EncodeSlots(std::span<const Slot> slots);

    ErrorCode OpenFile();
    void CloseFile();
    void CreateRecycleIndexFile();
    Validity Validate();
    bool ReadIndexTable(std::uint32_t count);
    bool ConvertOlderLayout();

    bool AppendEntry(Slot slot, std::u16string_view origin);
    bool Grow();
    std::vector<bool> FindSupersededEntries() const;

    bool Rewrite(Table table, PathRange dropped);
    bool WriteTemp(const Table& table, PathRange dropped);
    bool CopyToTemp(platform::File& temp, PathRange paths);
    std::u16string GetTempPath() const;

    std::u16string folder_;
    std::u16string path_;
    platform::File file_;
    Table table_; ///< Empty while the file is not open.
    std::uint64_t path_area_size_ = 0;
};

} // namespace orvane::shell
