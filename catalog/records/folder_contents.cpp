/*
 * Lists a folder's files once, in lower case, and answers from that list whether a name has gone.
 */
#include "catalog/records/folder_contents.h"

#include "foundation/files/path.h"
#include "platform/files/find.h"
#include "platform/text/case.h"

namespace orvane::catalog {

bool CFolderContents::IsGone(std::u16string_view name)
{
    if (!listed_)
        List();
    return lower_case_names_ && !lower_case_names_->contains(platform::ToLower(name));
}

void CFolderContents::List()
{
    // Set before the attempt, so a failed listing is not repeated and leaves the names unset.
    listed_ = true;
    const auto files = platform::FindAllFiles(foundation::JoinPath(folder_, u"*"));
    if (!files)
        return;
    lower_case_names_.emplace();
    for (const platform::FindData& file : *files)
        lower_case_names_->insert(platform::ToLower(file.name));
}

} // namespace orvane::catalog
