#pragma once

#include "skin/control/control_flags.h"
#include "skin/style/position.h"
#include "skin/style/skin_style.h"

namespace orvane::skin {

class CColorStyle;
class CFillStyle;
class CFontStyle;
class CImageStyle;
class CPenStyle;

/// The "control" element, and the base of every control's style: where the control lies on each shape of
/// screen, and the flags that it starts with.
class CControlStyle : public CSkinStyle {
public:
    explicit CControlStyle(ControlFlags flags = CTRLF_VISIBLE) : flags_(flags) {}

    void CopyFrom(const CSkinStyle& source) override;
    /// Reads "style" but answers false, as subclasses have words of their own in it. A "size" of one number
    /// is left alone too: that is a font's.
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// Always set: wide falls back to landscape, the others to portrait, and portrait to the whole parent.
    PositionSpec GetPosition(Orientation orientation) const;
    Rect GetRect(const Rect& parent, Orientation orientation = GetScreenOrientation()) const
    {
        return RectFromSpec(GetPosition(orientation), parent);
    }

    ControlFlags GetControlFlags() const { return flags_; }
    /// How many 256ths of its brightness the screen keeps behind a popup of this style.
    std::optional<int> GetBackgroundOpacity() const { return background_opacity_; }

    /// The child of that name, or the first without a name; null when there is none.
    CFontStyle* GetFontStyle(std::string_view name = {}) const;
    CFillStyle* GetFillStyle(std::string_view name = {}) const;
    CPenStyle* GetPenStyle(std::string_view name = {}) const;
    CColorStyle* GetColorStyle(std::string_view name = {}) const;
    CImageStyle* GetImageStyle(std::string_view name = {}) const;

private:
    bool SetPosition(std::string_view name, std::string_view value);
    void SetStyleWords(std::string_view words);

    std::array<PositionSpec, 4> positions_; ///< by `Orientation`
    std::optional<int> background_opacity_;
    ControlFlags flags_;
};

} // namespace orvane::skin
