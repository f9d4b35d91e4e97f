/*
 * Draws a column of letters beside scrolled content and lets a finger slide along it to pick one,
 * with a preview in the middle of the parent if the style gives it a size. Refresh and
 * PlaceAlongEdge only mark the layout as stale; BuildLetters redoes the font and cells when the
 * bar is next painted, pressed or asked for a letter. A press inside the column starts a slide,
 * which selects cells and tells the listener until the release; other presses go to CScroller.
 * selected_ is an index into cells_, so it must be dropped before the cells change.
 */
#include "skin/scroll/letter_bar.h"

#include "platform/graphics/text.h"
#include "platform/text/case.h"
#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/scroll/scroller_style.h"
#include "skin/style/resource_styles.h"
#include "skin/window/skin_window.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr TextFormat kLetterFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;

// The automatic font is sized for at least this many letters, between these sizes in border units.
constexpr std::size_t kMinFittedLetters = 14;
constexpr int kLargestFont = 14;
constexpr int kSmallestFont = 7;
constexpr int kCrowdedFont = 10;

} // namespace

const CLetterBarStyle* CLetterBar::GetBarStyle() const
{
    return GetStyleAs<CLetterBarStyle>();
}

void CLetterBar::Refresh(std::size_t count)
{
    // Comes first, as it needs the old cells to repaint the selected one.
    DropSelection();
    letter_count_ = std::min(count, kMaxLetters);
    needs_layout_ = true;
    Invalidate();
}

void CLetterBar::PlaceAlongEdge(const Rect& rect)
{
    const Rect before = area_;
    CScroller::PlaceAlongEdge(rect);
    area_ = GetBarStyle() ? RectFromSpec(GetBarStyle()->GetLettersArea(), rect_).Intersection(rect_) : rect_;
    rect_.top = area_.top;
    rect_.bottom = area_.bottom;
    needs_layout_ |= area_ != before;
}

void CLetterBar::BuildLetters()
{
    if (!std::exchange(needs_layout_, false))
        return;
    selected_.reset();
    cells_.clear();
    // Without letters or a style the cells stay empty, and the drawing and press code relies on
    // that before it uses the style unchecked.
    if (letter_count_ == 0 || !GetBarStyle())
        return;
    FitFont();
    cells_ = LayOutLetters(std::span(letters_).first(letter_count_), area_.top, area_.Height(), cell_height_);
}

void CLetterBar::FitFont()
{
    const CFontStyle* font = GetBarStyle()->GetFontStyle();
    const FontFit fit{letter_count_, area_.Height()};
    if (font && font->HasAutomaticSize()) {
        // Fonts are made again only when the count or the height has changed; otherwise font_ and
        // cell_height_ still hold.
        if (std::exchange(last_fit_, fit) != fit)
            ShrinkFontToFit(*font);
        return;
    }
    if (font)
        font_ = font->GetFont();
    else if (GetWindow())
        font_ = GetWindow()->CreateDerivedFont(Bold::Yes, -3, ClearType::Yes);
    cell_height_ = GetTextExtent(font_, u"Q").height - BorderUnits(1);
}

// With border units of one pixel, 26 letters in 260 pixels start at size 10 and go down as far as
// 8 until they fit. In 180 pixels the even share is 6, so the search starts at 10 instead. If
// nothing fits, the last size tried stays. Fewer than 14 letters are sized as if there were 14.
void CLetterBar::ShrinkFontToFit(const CFontStyle& font)
{
    const int count = static_cast<int>(std::max(letter_count_, kMinFittedLetters));
    int size = std::min(area_.Height() / count, BorderUnits(kLargestFont));
    if (size <= BorderUnits(kSmallestFont))
        size = BorderUnits(kCrowdedFont);
    for (; size > BorderUnits(kSmallestFont); --size) {
        font_ = font.MakeFont(size);
        cell_height_ = GetTextExtent(font_, u"O").height - BorderUnits(2);
        if (cell_height_ * count <= area_.Height())
            break;
    }
}

Rect CLetterBar::GetColumnRect() const
{
    const CFillStyle* fill = GetBarStyle() ? GetBarStyle()->GetFill(LetterBarElement::LetterBkgnd) : nullptr;
    const bool has_ends = fill && fill->IsDrawable() && area_.top > BorderUnits(1);
    return has_ends ? area_.Inflated(0, -BorderUnits(1)) : area_;
}

Rect CLetterBar::GetCellRect(const LetterEntry& cell) const
{
    return {area_.left, cell.position, area_.right, cell.position + cell_height_};
}

void CLetterBar::Paint(CCanvas& canvas, const Rect& clip)
{
    BuildLetters();
    if (!cells_.empty()) {
        // The bar's clip and font last only for this block; CScroller then paints over the
        // letters.
        const ClipScope within_bar(canvas, clip.Intersection(rect_));
        const SavedDC saved(canvas.GetDC());
        canvas.GetDC().SelectFont(font_);
        DrawColumnEnds(canvas);
        DrawLetters(canvas, clip);
    }
    CScroller::Paint(canvas, clip);
}

void CLetterBar::DrawColumnEnds(CCanvas& canvas) const
{
    const Rect column = GetColumnRect();
    // The two differ only when there is a drawable fill, so the pointer used below is not null.
    if (column == area_)
        return;
    if (const auto color = GetBarStyle()->GetFill(LetterBarElement::LetterBkgnd)->GetColor()) {
        const Rect notched = area_.Inflated(-BorderUnits(1), 0);
        canvas.FillAlpha(Rect{notched.left, area_.top, notched.right, column.top}, *color);
        canvas.FillAlpha(Rect{notched.left, column.bottom, notched.right, area_.bottom}, *color);
    }
}

void CLetterBar::DrawLetters(CCanvas& canvas, const Rect& clip) const
{
    const CLetterBarStyle& style = *GetBarStyle();
    if (const CFillStyle* fill = style.GetFill(LetterBarElement::LetterBkgnd))
        fill->FillRect(canvas, GetColumnRect(), clip);
    const std::optional<ColorRef> with_items = style.GetColor(LetterBarElement::ValLetter);
    const std::optional<ColorRef> without_items = style.GetColor(LetterBarElement::InvLetter);
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        // With nothing selected, the empty optional equals no index and every letter is drawn
        // here. A selected one comes last, so its neighbours cannot paint over it.
        if (index != selected_)
            DrawLetter(canvas, cells_[index], cells_[index].item_count != 0 ? with_items : without_items);
    }
    if (selected_) {
        if (const CFillStyle* fill = style.GetFill(LetterBarElement::Selection))
            fill->FillRect(canvas, GetCellRect(cells_[*selected_]), clip);
        DrawLetter(canvas, cells_[*selected_], style.GetColor(LetterBarElement::SelLetter));
    }
}

void CLetterBar::DrawLetter(CCanvas& canvas, const LetterEntry& cell, std::optional<ColorRef> color) const
{
    canvas.GetDC().SetTextColor(color.value_or(GetSysColor(COLOR_WINDOWTEXT)));
    canvas.DrawText({&cell.letter, 1}, GetCellRect(cell), kLetterFormat);
}

void CLetterBar::PaintOverhang(CCanvas& canvas)
{
    if (preview_.IsEmpty())
        return;
    // Saved before the preview is drawn, or the copy would hold the preview itself.
    preview_backdrop_.Save(canvas, preview_);
    DrawPreview(canvas);
}

void CLetterBar::DrawPreview(CCanvas& canvas) const
{
    const CFontStyle* font = GetBarStyle()->GetPreviewFont();
    if (!font || !selected_)
        return;
    const ClipScope within_preview(canvas, preview_);
    if (const CFillStyle* fill = GetBarStyle()->GetPreviewFill())
        fill->FillRect(canvas, preview_);
    font->DrawStyledText(canvas.GetDC(), {&cells_[*selected_].letter, 1}, preview_, kLetterFormat);
}

void CLetterBar::RestoreBackground(CCanvas& canvas)
{
    preview_backdrop_.Restore(canvas);
    CScroller::RestoreBackground(canvas);
}

std::optional<std::size_t> CLetterBar::HitTestCell(Point point) const
{
    for (std::size_t index = 0; index < cells_.size(); ++index) {
        const Rect cell = GetCellRect(cells_[index]);
        // Only the height counts, so a finger may stray sideways off the bar. Letters without
        // items cannot be hit.
        if (cells_[index].item_count != 0 && point.y >= cell.top && point.y < cell.bottom)
            return index;
    }
    return std::nullopt;
}

bool CLetterBar::SelectLetter(char16_t letter)
{
    // BuildLetters resets selected_ without repainting, so the old cell has to be invalidated
    // before it.
    DropSelection();
    BuildLetters();
    const std::optional<std::size_t> cell = letter ? FindLetterCell(cells_, ToUpper(letter)) : std::nullopt;
    if (cell)
        SelectCell(*cell);
    return cell.has_value();
}

void CLetterBar::SelectCell(std::size_t cell)
{
    DropSelection();
    selected_ = cell;
    // A copy, so the pointer stays good even if the listener causes the cells to be rebuilt.
    const LetterEntry entry = cells_[cell];
    Invalidate(GetCellRect(entry));
    if (GetParent())
        GetParent()->Invalidate(preview_);
    listener_.OnScrollBarEvent(*this, &entry, ScrollBarEvent::LetterChosen);
}

void CLetterBar::DropSelection()
{
    if (!selected_)
        return;
    Invalidate(GetCellRect(cells_[*selected_]));
    if (GetParent())
        GetParent()->Invalidate(preview_);
    selected_.reset();
}

Gestures CLetterBar::OnPointer(GestureCode code, Point point, Point down)
{
    if (code.phase == GesturePhase::Query) {
        BuildLetters();
        // Decided at the press and kept until the release, so a slide goes on outside the column.
        sliding_ = !cells_.empty() && area_.Contains(point);
    }
    // Without letters (a list that is not sorted by name) the bar still shows its thumb over the content; a
    // press that it did not take would reach neither, and the thumb could not be dragged.
    if (!sliding_)
        return CScroller::OnPointer(code, point, down);

    if (code.phase == GesturePhase::Query) {
        OnPress(point);
        return Gesture::FreeDrag;
    }
    if (code.phase == GesturePhase::Release)
        OnRelease();
    else
        OnSlide(point);
    return {};
}

void CLetterBar::OnPress(Point point)
{
    if (const Size size = GetBarStyle()->GetPreviewSize(); GetParent() && !size.IsEmpty()) {
        const Rect& view = GetParent()->GetRect();
        // A size of 80 by 80 in a view of 240 by 320 at the origin gives 80, 120 to 160, 200. It
        // is set before OnSlide, whose selection invalidates it.
        preview_ = Rect::At(view.Center() - Point{size.width / 2, size.height / 2}, size).Intersection(view);
        GetParent()->Invalidate(preview_);
    }
    OnSlide(point);
}

void CLetterBar::OnSlide(Point point)
{
    if (point.y < 0 || point.y > area_.bottom)
        DropSelection();
    else if (const std::optional<std::size_t> cell = HitTestCell(point); cell && cell != selected_)
        SelectCell(*cell);
}

void CLetterBar::OnRelease()
{
    sliding_ = false;
    // Needs preview_ still set, to repaint its place. Clearing the backdrop afterwards keeps
    // RestoreBackground from putting old pixels back.
    DropSelection();
    preview_ = {};
    preview_backdrop_.Clear();
    if (GetParent())
        GetParent()->Invalidate();
    listener_.OnScrollBarEvent(*this, nullptr, ScrollBarEvent::Released);
}

} // namespace orvane::skin
