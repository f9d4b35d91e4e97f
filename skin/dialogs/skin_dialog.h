#pragma once

#include "skin/control/control.h"

namespace orvane::skin {

/// A dialog that is laid out from the skin's top-level "control" element of that name. `DoModal` runs it, and
/// `IDOK` and `IDCANCEL` end it.
class CSkinDialog : public CControl {
public:
    explicit CSkinDialog(std::string_view element_name)
        : CControl({}, 0, element_name.empty() ? nullptr : FindTopLevelStyle(element_name))
    {
    }
};

} // namespace orvane::skin
