#pragma once

#include "skin/style/element_type.h"

#include <span>
#include <string_view>

namespace orvane::skin {

struct ControlBinding;

/// A screen's rows, usually a `constexpr ControlBinding kBindings[]`.
using BindingTable = std::span<const ControlBinding>;

/// Ties the control made of a skin element to the code: `{SkinElementType::Button, "Yes", IDYES, IDS_YES}`.
struct ControlBinding {
    SkinElementType type;
    /// Compared without regard to case. An empty name binds the elements that have none.
    std::string_view name;
    int id = 0;
    /// A string id, 0 for none.
    int caption = 0;
    /// The table for the element's subtree; when empty, this row's own table goes on.
    BindingTable children = {};
};

/// The first row for an element of that type and name, or null.
const ControlBinding* FindControlBinding(SkinElementType type, std::string_view name, BindingTable table);

} // namespace orvane::skin
