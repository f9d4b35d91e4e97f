#include "foundation/containers/string_table.h"

#include "platform/text/case.h"

namespace orvane::foundation::detail {

bool IsSameTableName(std::u16string_view a, std::u16string_view b, CaseSensitive case_sensitive)
{
    return case_sensitive == CaseSensitive::Yes ? a == b : platform::EqualsNoCase(a, b);
}

} // namespace orvane::foundation::detail
