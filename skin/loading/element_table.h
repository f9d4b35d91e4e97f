#pragma once

#include "skin/style/element_type.h"

#include <memory>
#include <span>
#include <string_view>

namespace orvane::skin {

class CControl;
class CSkinStyle;

/// All that the skin needs to know about one kind of element.
struct ElementKind {
    SkinElementType type;
    std::string_view name;
    std::unique_ptr<CSkinStyle> (*make_style)();
    /// Null for an element that makes no control.
    std::unique_ptr<CControl> (*make_control)(std::u16string_view caption) = nullptr;
};

std::span<const ElementKind> GetElementKinds();

/// Null for a type without a row.
const ElementKind* FindElementKind(SkinElementType type);
std::unique_ptr<CSkinStyle> CreateSkinStyle(SkinElementType type);

} // namespace orvane::skin
