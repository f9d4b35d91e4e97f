#pragma once

#include "platform/base/color.h"
#include "skin/scroll/axis.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

class CCanvas;

/// The "scrollbar" element. Its fill "Scroller" paints the thumb.
class CScrollerStyle : public CControlStyle {
public:
    CScrollerStyle();

    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// How thick the strip is that takes the finger.
    int GetScrollerSize() const { return scroller_size_; }
    /// How thick the thumb is, and how far into the strip it lies.
    int GetTrackerSize() const { return tracker_size_; }
    int GetTrackerPos() const { return tracker_pos_; }

    void DrawThumb(CCanvas& canvas, const Rect& thumb, Axis axis) const;

protected:
    int scroller_size_;
    int tracker_size_;
    int tracker_pos_;
};

/// The named children of a "letterbar" element.
enum class LetterBarElement {
    LetterBkgnd,
    /// The colours of a letter with items, one without, and the one under the finger.
    ValLetter,
    InvLetter,
    SelLetter,
    Selection,
    Scroller,
    SizeMark,
    /// Holds the fill and the font of the bubble.
    LetterPreview,
};

/// The "letterbar" element.
class CLetterBarStyle : public CScrollerStyle {
public:
    CLetterBarStyle() { InitDefaults(Axis::Vertical); }

    void InitDefaults(Axis axis);
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    Size GetPreviewSize() const { return preview_size_; }
    const PositionSpec& GetLettersArea() const { return letters_area_; }

    /// The child of that name and type, or a plain element with that tag; null when there is neither.
    const foundation::XmlNode* GetElement(LetterBarElement element, SkinElementType type) const;
    std::optional<ColorRef> GetColor(LetterBarElement element) const;
    CFillStyle* GetFill(LetterBarElement element) const;
    CFillStyle* GetPreviewFill() const;
    CFontStyle* GetPreviewFont() const;

private:
    static constexpr Size kDefaultPreviewSize{50, 50};

    Size preview_size_ = kDefaultPreviewSize;
    PositionSpec letters_area_;
};

} // namespace orvane::skin
