#include "catalog/operations/item_folder.h"

#include "catalog/items/item.h"

namespace orvane::catalog {

using namespace shell;
using platform::FileAttribute;

namespace {

/// Whoever wrote the album chose the name, and must not choose the folder that a copy lands in.
std::u16string MakeFileName(std::u16string_view name)
{
    std::u16string file_name(name.substr(name.find_last_of(u"\\/") + 1));
    if (file_name.find_first_not_of(u'.') == file_name.npos)
        file_name.insert(0, u"_");
    return file_name;
}

class CItemStream final : public CShellStream {
public:
    explicit CItemStream(foundation::StreamPtr stream) : stream_(std::move(stream)) {}

    std::size_t Read(std::span<std::uint8_t> buffer) override
    {
        const std::size_t count = stream_->Read(buffer);
        Check(count > 0 || buffer.empty());
        return count;
    }

    std::size_t Write(std::span<const std::uint8_t> bytes) override
    {
        const std::size_t count = stream_->Write(bytes);
        Check(count > 0 || bytes.empty());
        return count;
    }

    bool Seek(std::uint64_t position) override
    {
        return Check(stream_->Seek(static_cast<std::int64_t>(position), foundation::STREAM_SEEK_BEGIN) >= 0);
    }

    std::optional<std::uint64_t> Tell() override
    {
        const std::int64_t position = stream_->Tell();
        return Check(position >= 0) ? std::optional<std::uint64_t>(position) : std::nullopt;
    }

    std::intptr_t GetHandle() override { return stream_->GetHandle(); }
    ErrorCode GetError() const override { return error_; }

private:
    bool Check(bool succeeded)
    {
        error_ = succeeded ? ErrorCode::Success : stream_->GetLastError();
        return succeeded;
    }

    foundation::StreamPtr stream_;
    ErrorCode error_ = ErrorCode::Success;
};

/// Enumerates the very records that it is given.
class CItemEnum final : public CShellFolder {
public:
    HResult Begin(EnumFlags, ItemSpan records, EnumFilter) override
    {
        records_ = records;
        cursor_ = 0;
        return S_OK;
    }

    ShellResult<ShellItemPtr> Next() override
    {
        if (cursor_ >= records_.size())
            return E_FAIL;
        return GetItemAllocator().Alloc(*records_[cursor_++]);
    }

    Result<ItemTotals> CountFilesAndBytes(CShellItemListBase& list) override
    {
        ItemTotals totals;
        for (; cursor_ < records_.size(); ++cursor_) {
            if (!CloneItemId(list, *records_[cursor_]))
                return ErrorCode::NotEnoughMemory;
            ++totals.files;
            totals.bytes += records_[cursor_]->size;
        }
        return totals;
    }

    void End() override { cursor_ = 0; }

    Result<ShellStreamPtr> OpenRead(const CShellItem& record, platform::FindData& data) override
    {
        const platform::FileTime time = record.last_write_time;
        data = {record.attributes, time, time, time, record.size, record.name};
        foundation::StreamPtr stream = static_cast<const CItem*>(record.module_data)->OpenStream();
        if (!stream)
            return ErrorCode::OpenFailed;
        return ShellStreamPtr(new CItemStream(std::move(stream)));
    }

private:
    ItemSpan records_;
    std::size_t cursor_ = 0;
};

} // namespace

ShellItemPtr CItemFolder::MakeRecord(CItem& item)
{
    CShellItem record;
    record.module = this;
    record.module_data = &item;
    record.attributes = FileAttribute::Archive;
    record.last_write_time = item.GetFileTime();
    record.size = item.GetFileSize();
    SetShellItemName(record, MakeFileName(item.GetName()));
    return GetItemAllocator().Alloc(std::move(record));
}

ShellResult<ShellFolderPtr> CItemFolder::CreateFolder(platform::WindowHandle)
{
    return ShellFolderPtr(new CItemEnum);
}

std::optional<std::u16string> CItemFolder::GetDetailsOf(const CShellItem& record, ItemColumn column)
{
    switch (column) {
    case ITEMCOL_NAME:
    case ITEMCOL_DISPLAYNAME:
    case ITEMCOL_FILENAME:
        return record.name;
    case ITEMCOL_FULLPATH:
        return u'\\' + record.name;
    case ITEMCOL_EXTENSION:
    case ITEMCOL_TYPE:
        if (record.GetExtension().empty())
            return std::nullopt;
        return std::u16string(record.GetExtension().substr(1));
    default:
        return std::nullopt;
    }
}

} // namespace orvane::catalog
