/*
 * Turns a name-sorted list into the runs behind a letter bar, in one pass over the entries. The
 * sorting is what makes it work: a prefix shared by the first and last names is shared by those
 * between, so only two names are compared. The character after that prefix then picks each entry's
 * run.
 */
#include "browser/list/initials.h"

#include "catalog/items/item.h"
#include "platform/text/case.h"

#include <algorithm>

namespace orvane::browser {

using catalog::CItem;
using platform::ToUpper;

namespace {

std::size_t MeasureCommonPrefix(std::u16string_view a, std::u16string_view b)
{
    const auto same = [](char16_t x, char16_t y) { return ToUpper(x) == ToUpper(y); };
    return std::mismatch(a.begin(), a.end(), b.begin(), b.end(), same).first - a.begin();
}

} // namespace

std::size_t ListInitials(std::span<CItem* const> entries, std::span<skin::LetterEntry> letters)
{
    if (entries.empty())
        return 0;
    const auto first_file = std::find_if_not(entries.begin(), entries.end(), std::mem_fn(&CItem::IsFolder));
    const std::size_t first = first_file == entries.end() ? 0 : first_file - entries.begin();
    // "IMG_0123" and "IMG_0456" share 5 characters, so their letters are '1' and '4'.
    const std::size_t prefix = MeasureCommonPrefix(entries[first]->GetName(), entries.back()->GetName());

    std::size_t count = 0;
    for (std::size_t index = first; index < entries.size(); ++index) {
        const std::u16string_view name = entries[index]->GetName();
        const char16_t letter = prefix < name.size() ? ToUpper(name[prefix]) : u' ';
        // Characters below '0', such as the space given to a name no longer than the prefix, join
        // the run before. A full table ends the listing at the next new letter.
        if (count > 0 && (letter == letters[count - 1].letter || letter < u'0'))
            ++letters[count - 1].item_count;
        else if (count < letters.size())
            letters[count++] = {.letter = letter, .first_item = static_cast<int>(index), .item_count = 1};
        else
            break;
    }
    return count;
}

} // namespace orvane::browser
