#pragma once

#include "platform/graphics/font.h"
#include "skin/scroll/scroller.h"

#include <array>

namespace orvane::skin {

class CFontStyle;
class CLetterBarStyle;

/// The column of initials that a long alphabetical list shows over its scroll bar. Sliding over it jumps to
/// the letter under the finger, which a bubble shows large. Without letters it is a plain scroll bar.
class CLetterBar : public CScroller {
public:
    using CScroller::CScroller;

    /// For the listener to fill before `Refresh`.
    std::span<LetterEntry> GetLetterTable() { return letters_; }
    /// That many entries of the table count from now on.
    void Refresh(std::size_t count);
    /// What the column shows; laid out when it is painted.
    std::span<const LetterEntry> GetCells() const { return cells_; }
    /// Marks the letter, or the nearest before it, and reports it. 0 only drops the mark.
    bool SelectLetter(char16_t letter);

    void PlaceAlongEdge(const Rect& rect) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    void PaintOverhang(CCanvas& canvas) override;
    void RestoreBackground(CCanvas& canvas) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

private:
    struct FontFit {
        std::size_t letter_count = 0;
        int height = 0;
        friend bool operator==(const FontFit&, const FontFit&) = default;
    };

    const CLetterBarStyle* GetBarStyle() const;
    void BuildLetters();
    void FitFont();
    void ShrinkFontToFit(const CFontStyle& font);

    Rect GetColumnRect() const;
    Rect GetCellRect(const LetterEntry& cell) const;
    void DrawLetters(CCanvas& canvas, const Rect& clip) const;
    void DrawLetter(CCanvas& canvas, const LetterEntry& cell, std::optional<ColorRef> color) const;
    void DrawColumnEnds(CCanvas& canvas) const;
    void DrawPreview(CCanvas& canvas) const;

    std::optional<std::size_t> HitTestCell(Point point) const;
    void SelectCell(std::size_t cell);
    void DropSelection();
    void OnPress(Point point);
    void OnSlide(Point point);
    void OnRelease();

    std::array<LetterEntry, kMaxLetters> letters_{};
    std::size_t letter_count_ = 0;
    Rect area_;

    std::vector<LetterEntry> cells_;
    bool needs_layout_ = true;
    platform::Font font_;
    std::optional<FontFit> last_fit_;
    int cell_height_ = 0;

    std::optional<std::size_t> selected_;
    /// Empty unless the finger is on the letters.
    Rect preview_;
    CBackdrop preview_backdrop_;
    bool sliding_ = false;
};

} // namespace orvane::skin
