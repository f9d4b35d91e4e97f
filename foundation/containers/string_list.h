#pragma once

#include "foundation/containers/dyn_array.h"
#include "foundation/text/string_hash.h"

#include <string>

namespace orvane::foundation {

class CStringList : public CDynArray<std::u16string> {
public:
    std::u16string* Add(std::u16string_view text) { return CDynArray::Add(std::u16string(text)); }

    /// The index of the first equal string, or -1.
    int Find(std::u16string_view text, CaseSensitive case_sensitive = CaseSensitive::No) const;
};

} // namespace orvane::foundation
