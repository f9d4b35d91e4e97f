#pragma once

#include "platform/graphics/device_context.h"
#include "skin/list/list_geometry.h"
#include "skin/style/skin_style.h"

#include <array>
#include <optional>

namespace orvane::skin {

class CButtonStyle;
class CCanvas;
class CColorStyle;

/// The children of a "grid" element: four fonts, six fills and two line colours.
enum class ListElement {
    /// The font without a name.
    Text,
    FocusedText,
    Title,
    FocusedTitle,
    /// The fill without a name.
    Background,
    OutArea,
    Row,
    Selected,
    Unfocused,
    Stripped,
    RowLine,
    StrippedLine,
};

/// Turns an element into its counterpart for a selected item.
enum class ListHighlight { None, Focused, Unfocused };

/// The "grid" element: one look of a list view. A style made by code, which has no skin node, takes the
/// system's colours.
class CListStyle : public CSkinStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    const ListGeometry& GetGeometry() const { return geometry_; }
    ListMode GetMode() const { return mode_; }

    /// Null when the skin lacks it.
    CColorStyle* GetElement(ListElement element, ListHighlight highlight = ListHighlight::None) const;
    std::optional<ColorRef> GetColor(ListElement element,
                                     ListHighlight highlight = ListHighlight::None) const;
    /// The system font for an element that is no font.
    platform::Font GetFont(ListElement element, ListHighlight highlight = ListHighlight::None) const;
    platform::Brush GetBrush(ListElement element, ListHighlight highlight = ListHighlight::None) const;
    /// Whether the skin has that fill, with a colour or an image.
    bool HasFill(ListElement element) const;
    CButtonStyle* GetCheckBoxStyle() const;

    void FillElement(ListElement element, CCanvas& canvas, const Rect& rect, const Rect& clip,
                     ListHighlight highlight = ListHighlight::None) const;
    /// A line along a rect without height, else its outline.
    void DrawLine(ListElement element, CCanvas& canvas, const Rect& rect) const;

private:
    static constexpr std::size_t kElementCount = static_cast<std::size_t>(ListElement::StrippedLine) + 1;

    CColorStyle* FindElement(ListElement element) const;
    std::optional<ColorRef> GetDefaultColor(ListElement element, ListHighlight highlight) const;

    ListGeometry geometry_ = ListGeometry::Preset();
    ListMode mode_ = ListMode::List;
    mutable std::array<std::optional<CColorStyle*>, kElementCount> elements_;
    mutable std::optional<platform::Font> default_title_font_;
};

} // namespace orvane::skin
