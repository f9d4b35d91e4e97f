/*
 * Lists the files of all bins as one flat folder, and makes the root item that such a listing
 * starts from. Begin queues the bin folders and fetches the first file ahead of need; after an
 * optional up item, Next hands out the file already fetched and looks for the one after it. The
 * search exhausts one bin before it takes the next from the queue. The root item is kept as a bare
 * pointer, so it must outlive the listing.
 */
#include "shell/recycle/recycle_folder.h"

#include "foundation/files/path.h"
#include "foundation/settings/language.h"
#include "platform/base/lasting.h"
#include "platform/text/case.h"
#include "shell/recycle/recycle_bin.h"
#include "shell/recycle/recycle_root.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr std::size_t kRootNameCapacity = 64;

bool IsIndexFile(std::u16string_view name)
{
    return EqualsNoCase(name, kRecycleIndexName) || EqualsNoCase(name, kRecycleTempIndexName);
}

} // namespace

HResult CRecycleFolder::Begin(EnumFlags flags, ItemSpan items, EnumFilter /*filter*/)
{
    End();
    // A request for folders alone is refused; one that names neither folders nor files passes.
    const bool is_folders_only = flags.Has(EnumFlag::Folders) && !flags.Has(EnumFlag::Files);
    if (items.size() != 1 || is_folders_only)
        return E_FAIL;
    root_ = items.front();
    listing_flags_ = flags;
    const std::vector<std::u16string> bins = GetBinFolders();
    bins_to_come_.assign(bins.begin(), bins.end());
    // Fetched ahead so that empty bins are noticed here and not at the first Next.
    next_file_ = FindNextBinnedFile();
    return next_file_ || flags.Has(EnumFlag::UpItem) ? S_OK : E_FAIL;
}

ShellResult<ShellItemPtr> CRecycleFolder::Next()
{
    if (listing_flags_.Has({EnumFlag::UpItem, EnumFlag::Files})) {
        // Clearing the flag makes the up item come once; later calls go on to the files.
        listing_flags_.Clear(EnumFlag::UpItem);
        return CreateUpItem(*root_, listing_flags_.Has(EnumFlag::FullPaths) ? NameForm::FullPath
                                                                            : NameForm::Component);
    }
    if (!next_file_)
        return E_FAIL;
    ShellItemPtr item = CreateShellItem(foundation::JoinPath(bin_, next_file_->name), &*next_file_, root_,
                                        NameForm::FullPath);
    item->item_attributes.Set(ItemAttr::InRecycleBin);
    item->root_tag = root_->root_tag;
    // The search may advance only after the item is made, since it overwrites next_file_ and can
    // move bin_ to another volume.
    next_file_ = FindNextBinnedFile();
    return item;
}

void CRecycleFolder::End()
{
    listing_flags_ = {};
    bins_to_come_.clear();
    bin_search_ = {};
    next_file_.reset();
}

std::optional<FindData> CRecycleFolder::FindNextBinnedFile()
{
    // Begin leaves the search empty, so the first pass finds nothing and goes straight on to the
    // first volume.
    do {
        while (auto file = bin_search_.FindNextFile()) {
            if (!IsIndexFile(file->name))
                return std::move(*file);
        }
    } while (NextVolume());
    return std::nullopt;
}

bool CRecycleFolder::NextVolume()
{
    if (bins_to_come_.empty())
        return false;
    bin_ = std::move(bins_to_come_.front());
    bins_to_come_.pop_front();
    auto search = FindFirstFile(foundation::JoinPath(bin_, u"*"));
    // A bin that cannot be searched gives an empty search and still counts as a step; false is
    // returned only when no volumes are left.
    bin_search_ = search ? std::move(*search) : FileSearch();
    return true;
}

ShellResult<ShellFolderPtr> CRecycleModule::CreateFolder(WindowHandle /*owner*/)
{
    return ShellFolderPtr(new CRecycleFolder);
}

ShellItemPtr GetRecycleBinRootItem(NameForm form)
{
    // There is no such folder on the disk to ask for its attributes.
    const FindData folder{.attributes = FileAttribute::Directory};
    ShellItemPtr root = CreateShellItem(u'\\' + foundation::LoadResString(IDS_RECYCLE_BIN, kRootNameCapacity),
                                        &folder, nullptr, form);
    root->item_attributes = ItemAttr::InRecycleBin;
    root->icon = kRecycleBinIcon;
    root->flags.Set({ItemFlag::RecycleBinRoot, ItemFlag::NoSubfolders});
    root->module = &Lasting<CRecycleModule>();
    return root;
}

} // namespace orvane::shell
