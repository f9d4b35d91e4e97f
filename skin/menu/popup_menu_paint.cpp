// The two looks of a popup menu: the plain one, and rows painted as boxes.

#include "foundation/settings/language.h"
#include "platform/graphics/drawing.h"
#include "platform/window/metrics.h"
#include "skin/controls/box_style.h"
#include "skin/menu/menu_style.h"
#include "skin/menu/popup_menu.h"
#include "skin/paint/canvas.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kGapAfterIconUnits = 4;
constexpr int kBoxIconInsetUnits = 5;

} // namespace

// The presence of a row style picks the look. PaintBoxItem dereferences that style without a test,
// so it must be reached only through this check.
void CPopupMenu::Paint(CCanvas& canvas, const Rect& clip)
{
    const auto* style = GetStyleAs<CMenuStyle>();
    if (!style)
        return;
    if (!style->GetRowStyle())
        return PaintPlain(canvas, clip);
    for (int index = 0; index < list_->GetCount(); ++index) {
        Rect rect = *GetItemRect(index);
        if (!rect.Intersects(clip))
            continue;
        // The last line of pixels is left for the line between the rows.
        --rect.bottom;
        PaintBoxItem(canvas, index, rect, clip);
    }
}

// The icon sits at the left edge of the rect, centred in its height: an icon of 16 in a row of 20
// leaves 2 above it. A negative item.icon means there is none.
void CPopupMenu::DrawIcon(CCanvas& canvas, const MenuItem& item, const Rect& rect, const CControlStyle& fills,
                          std::string_view fill_name)
{
    if (!icons_ || item.icon < 0)
        return;
    // The key colour follows the fill that lies under the icon, so callers name it: a fill of the
    // box for box rows, one of the menu style for plain rows.
    if (const CFillStyle* beneath = fills.GetFillStyle(fill_name))
        icons_->SetKeyColor(beneath->GetColor());
    const Point corner{rect.left, rect.top + (rect.Height() - icon_size_.height) / 2};
    icons_->Draw(canvas, Rect::At(corner, icon_size_), item.icon, {});
}

void CPopupMenu::PaintBoxItem(CCanvas& canvas, int index, const Rect& rect, const Rect& clip)
{
    const CMenuStyle& style = GetMenuStyle();
    const MenuItem& item = (*list_)[index];
    const bool is_header = index == 0 && HasHeaderRow();
    const bool is_last = index == list_->GetCount() - 1;
    // A header style that is missing or is not a CBoxStyle gives null, and the header is then
    // drawn with the ordinary row style.
    auto* const header = is_header ? dynamic_cast<CBoxStyle*>(style.GetHeaderStyle()) : nullptr;
    CBoxStyle& box = header ? *header : *style.GetRowStyle();

    const std::u16string caption = item.caption != 0 ? foundation::LoadResStringShared(item.caption) : u"";
    // A second page makes the box show its "next" arrow.
    BoxRow row{.caption = caption, .text = item.text, .page_count = item.submenu ? 2 : 1};
    row.look.Set(BOXF_ROUNDTOP, index == 0);
    row.look.Set(BOXF_ROUNDBOTTOM, is_last);
    row.look.Set(CTRLF_FOCUSED, index == selection_);
    row.look.Set(CTRLF_DISABLED, item.flags.Has(MIF_DISABLED));
    box.DrawRow(canvas, rect, clip, row);

    if (!is_header)
        DrawIcon(canvas, item, rect.Offset({BorderUnits(kBoxIconInsetUnits), 0}), box,
                 index == selection_ ? "Focus" : "");
    // One check control serves the whole menu. It is moved to each checked row in turn, so Layout
    // must come before Paint.
    if (check_ && item.flags.Has(MIF_CHECKED)) {
        check_->Layout(rect);
        check_->Paint(canvas, clip);
    }
    // Paint has already shortened the rect, so rect.bottom is the line of pixels it kept free: a
    // row from 0 to 20 arrives as 0 to 19, and its line is drawn at 19.
    if (const CPenStyle* lines = style.GetPenStyle("Lines"); lines && !is_last)
        lines->DrawBorder(canvas, {rect.left, rect.bottom, rect.right, rect.bottom});
}

void CPopupMenu::PaintPlain(CCanvas& canvas, const Rect& clip)
{
    const CMenuStyle& style = GetMenuStyle();
    const int border = style.GetMetrics().border;
    const Rect inner = rect_.Inflated(-border, -border);
    if (const CFillStyle* fill = style.GetFillStyle())
        fill->FillRect(canvas, inner, clip);
    PaintPlainBorder(canvas, inner);

    // The rings of the border lie outside inner, so they are painted before the clip narrows. From
    // here on neither a highlight nor a text can run over them.
    const ClipScope within_border(canvas, inner);
    for (int index = 0; index < list_->GetCount(); ++index) {
        const Rect rect = (*list_)[index].rect.Offset(inner.TopLeft());
        if (rect.Intersects(clip))
            PaintPlainItem(canvas, index, rect);
    }
    PaintPlainLines(canvas, inner);
}

void CPopupMenu::PaintPlainBorder(CCanvas& canvas, const Rect& inner)
{
    const CPenStyle* const pen = GetMenuStyle().GetPenStyle("Border");
    if (!pen)
        return;
    const CMenuStyle::Metrics& metrics = GetMenuStyle().GetMetrics();
    DeviceContext& dc = canvas.GetDC();
    const SavedDC saved(dc);
    dc.SelectPen(pen->GetPen());
    // Rectangle and RoundRect also fill with the current brush, which would cover the fill painted
    // before.
    dc.SelectBrush(kNullBrush);
    // Each ring lies one pixel further out. With a border of 2 the second ring has the bounds of
    // rect_; a border of 0 draws none.
    for (int ring = 1; ring <= metrics.border; ++ring) {
        if (metrics.round != 0)
            RoundRect(dc, inner.Inflated(ring, ring), {metrics.round, metrics.round});
        else
            Rectangle(dc, inner.Inflated(ring, ring));
    }
}

void CPopupMenu::PaintPlainItem(CCanvas& canvas, int index, const Rect& rect)
{
    const CMenuStyle& style = GetMenuStyle();
    const MenuItem& item = (*list_)[index];
    const bool selected = index == selection_;
    const CFillStyle* const highlight = selected ? style.GetFillStyle("Selection") : nullptr;
    const bool highlighted = highlight && highlight->FillRect(canvas, rect);

    const Size margin = style.GetMetrics().margin;
    Rect content = rect.Inflated(-margin.width, -margin.height);
    DrawIcon(canvas, item, content, style, highlighted ? "Selection" : "");
    // Every row makes room once the menu has icons, even a row without one, which keeps the texts
    // aligned.
    if (icons_)
        content.left += BorderUnits(kGapAfterIconUnits) + icon_size_.width;

    const CFontStyle* font = nullptr;
    // Disabled wins over selected, and a style that lacks the named font falls back to its default
    // one.
    if (item.flags.Has(MIF_DISABLED))
        font = style.GetFontStyle("Disabled");
    else if (selected)
        font = style.GetFontStyle("Selection");
    if (!font)
        font = style.GetFontStyle();
    if (!font)
        return;
    // DT_CALCRECT writes the size of the text into the rect, hence the copy. Content from 10 to 30
    // with a text 12 high ends up at 14 to 26.
    Rect measured = content;
    font->DrawStyledText(canvas.GetDC(), item.text, measured, DT_CALCRECT);
    content.top += (content.Height() - measured.Height()) / 2;
    content.bottom = content.top + measured.Height();
    font->DrawStyledText(canvas.GetDC(), item.text, content, DT_NOCLIP);
}

void CPopupMenu::PaintPlainLines(CCanvas& canvas, const Rect& inner)
{
    const CPenStyle* const pen = GetMenuStyle().GetPenStyle("Lines");
    if (!pen || !pen->GetColor())
        return;
    const int columns = GetMenuStyle().GetMetrics().columns;
    for (int column = 1; column < columns; ++column) {
        const int x = inner.left + column * (inner.Width() / columns);
        pen->DrawBorder(canvas, {x, inner.top, x, inner.bottom});
    }
    // Items run row by row, so row * columns is the first item of a row: with 3 columns, row 1
    // starts at item 3. No line goes under the last row.
    for (int row = 0; row < CountRows() - 1; ++row) {
        const int y = inner.top + (*list_)[row * columns].rect.bottom;
        pen->DrawBorder(canvas, {inner.left, y, inner.right, y});
    }
}

} // namespace orvane::skin
