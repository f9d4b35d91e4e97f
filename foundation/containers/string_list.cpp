#include "foundation/containers/string_list.h"

#include "platform/text/case.h"

namespace orvane::foundation {

int CStringList::Find(std::u16string_view text, CaseSensitive case_sensitive) const
{
    return FindFrom([&](const std::u16string& stored) {
        return case_sensitive == CaseSensitive::Yes ? stored == text : platform::EqualsNoCase(stored, text);
    });
}

} // namespace orvane::foundation
