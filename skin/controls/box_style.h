#pragma once

#include "platform/graphics/text.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

class CCanvas;

// The look of a row. `CTRLF_FOCUSED` and `CTRLF_DISABLED` count too.
inline constexpr ControlFlag BOXF_TEXTSMALL{0x1};
inline constexpr ControlFlag BOXF_ROUNDTOP{0x2};
inline constexpr ControlFlag BOXF_ROUNDBOTTOM{0x4};
/// There is no caption part.
inline constexpr ControlFlag BOXF_SINGLEBOX{0x10};
inline constexpr ControlFlag BOXF_MULTIROWS{0x20};

/// What a box shows. Arrows point to the pages before and after.
struct BoxRow {
    ControlFlags look;
    std::u16string_view caption;
    std::u16string_view text;
    int page = 0;
    int page_count = 1;
};

/// The "boxctrl" element: paints a row with a caption and a text side by side.
class CBoxStyle : public CControlStyle {
public:
    CBoxStyle();

    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// What the "style" attribute says.
    ControlFlags GetLook() const { return look_; }
    /// The width of the caption part.
    int GetSeparatorX(const Rect& rect, ControlFlags look) const;
    /// How far from each end of the row a tap turns the page.
    int GetArrowZone() const { return arrow_zone_; }

    void DrawRow(CCanvas& canvas, const Rect& rect, const Rect& clip, const BoxRow& row);
    void DrawFrame(CCanvas& canvas, const Rect& rect, const Rect& clip, ControlFlags look) const;
    void DrawContent(CCanvas& canvas, const Rect& rect, const Rect& clip, const BoxRow& row);
    /// The height of the texts, with two blank lines after them.
    int MeasureContent(platform::DeviceContext& dc, const Rect& rect, const BoxRow& row) const;

private:
    struct Separator {
        int value = 0;
        bool is_percent = true;
    };
    struct TextPart;

    std::array<TextPart, 2> GetTextParts(const Rect& rect, const BoxRow& row) const;
    const CFillStyle* GetRowFill(ControlFlags look) const;
    const CFillStyle* GetCaptionFill(const Rect& rect, ControlFlags look) const;
    void DrawArrows(CCanvas& canvas, const Rect& rect, const BoxRow& row);

    ControlFlags look_;
    Separator separator_;
    int arrow_zone_;
};

} // namespace orvane::skin
