#include "shell/engine/target_names.h"

#include "foundation/files/file_utils.h"
#include "foundation/settings/language.h"
#include "platform/text/case.h"
#include "platform/text/format.h"
#include "platform/text/numbers.h"
#include "shell/items/fs_paths.h"
#include "shell/items/shell_module.h"
#include "shell/string_ids.h"

namespace orvane::shell {

using namespace platform;

namespace {

std::u16string GetSourceRoot(const CShellItem& item, FileOpCommand command)
{
    const CShellItem* holder = command == FILEOP_EXTRACT ? &item : item.parent;
    if (holder && !item.IsInRecycleBin() && !holder->flags.Has(ItemFlag::Proxy))
        return WithTrailingBackslash(GetItemText(*holder, ITEMCOL_FULLPATH));
    const std::u16string path = GetItemText(item, ITEMCOL_FULLPATH);
    return WithTrailingBackslash(path.find(u'\\') == path.npos ? path : GetParentPath(path));
}

std::u16string GetCopyPrefix(int number)
{
    return number == 1 ? foundation::LoadResString(IDS_COPY_OF)
                       : Format(foundation::LoadResString(IDS_COPY_N_OF), number);
}

std::u16string_view WithoutCopyPrefix(std::u16string_view name)
{
    const int number = ToInt(name.substr(name.find(u'(') + 1));
    for (const std::u16string& prefix :
         {GetCopyPrefix(1), Format(foundation::LoadResString(IDS_COPY_N_OF), number)}) {
        if (name.starts_with(prefix))
            return name.substr(prefix.size() + name.substr(prefix.size()).starts_with(u' '));
    }
    return name;
}

} // namespace

std::optional<std::u16string> TargetNames::GetName(const CShellItem& item, std::u16string_view path)
{
    // A selected record is named from its own folder, even where that lies below the one before it.
    if (!remaining_.empty() && path == GetItemText(*remaining_.front(), ITEMCOL_FULLPATH))
        Advance();
    while (root_.empty() || !StartsWithNoCase(path, root_)) {
        if (remaining_.empty())
            return std::nullopt;
        Advance();
    }

    std::u16string name(path.substr(root_.size()));
    if (command_ != FILEOP_DUPLICATE || item.GetKind() != ItemKind::FileSystem)
        return name;
    const std::size_t top_length = name.find(u'\\');
    if (top_length == name.npos)
        duplicate_name_ = MakeDuplicateName(root_, name);
    return name.replace(0, top_length, duplicate_name_);
}

void TargetNames::Advance()
{
    root_ = GetSourceRoot(*remaining_.front(), command_);
    remaining_ = remaining_.subspan(1);
}

std::u16string MakeDuplicateName(std::u16string_view folder, std::u16string_view name)
{
    std::u16string previous;
    for (int number = 1;; ++number) {
        std::u16string candidate = Format(u"%s %s", GetCopyPrefix(number), WithoutCopyPrefix(name));
        // A translation without the number would go round for ever.
        if (candidate == previous || !foundation::PathExists(WithTrailingBackslash(folder) + candidate))
            return candidate;
        previous = std::move(candidate);
    }
}

} // namespace orvane::shell
