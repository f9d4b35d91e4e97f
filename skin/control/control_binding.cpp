/*
 * Scans the table from the top, testing the type before the name, so a later duplicate row is
 * never reached.
 */
#include "skin/control/control_binding.h"

#include "foundation/text/string_hash.h"

namespace orvane::skin {

const ControlBinding* FindControlBinding(SkinElementType type, std::string_view name, BindingTable table)
{
    for (const ControlBinding& row : table) {
        if (row.type == type && foundation::EqualsNoCaseA(name, row.name))
            return &row;
    }
    return nullptr;
}

} // namespace orvane::skin
