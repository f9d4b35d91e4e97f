/*
 * Reads the look of a box from its skin attributes and paints a row in two layers: the fills of
 * the frame, then arrows and texts. The layers can be drawn apart, so a box can scroll its content
 * inside a frame that stays put. Drawing and measuring both take their rects, fonts and formats
 * from `GetTextParts`, which keeps a measured height in line with what is painted. Drawing an
 * arrow also updates `arrow_zone_`, which the control reads to place its taps.
 */
#include "skin/controls/box_style.h"

#include "platform/window/metrics.h"
#include "skin/paint/canvas.h"
#include "skin/style/attributes.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr int kDefaultSeparatorPercent = 33;
constexpr int kArrowZoneUnits = 20;
constexpr int kArrowInsetUnits = 2;
constexpr int kTextInsetUnits = 4;
constexpr int kBlankLines = 2;

constexpr Keyword<ControlFlags> kLookWords[] = {
    {BOXF_TEXTSMALL, "textsmall"}, {BOXF_ROUNDTOP, "rup"},
    {BOXF_ROUNDBOTTOM, "rdown"},   {BOXF_ROUNDTOP | BOXF_ROUNDBOTTOM, "round"},
    {BOXF_SINGLEBOX, "singlebox"}, {BOXF_MULTIROWS, "multirows"},
};

/// Unlike the words of other elements, these count only in lower case.
ControlFlags ParseLook(std::string_view words)
{
    // The words add up, so "rup rdown" gives the same look as "round". A word that is not in the
    // table is skipped.
    ControlFlags look;
    for (const std::string_view word : SplitList(words)) {
        for (const auto& row : kLookWords) {
            if (word == row.name)
                look.Set(row.id);
        }
    }
    return look;
}

std::optional<ColorRef> ColorOf(const CFillStyle* fill)
{
    // A missing fill and a fill without a colour come out the same, and `DrawFrame` then leaves
    // that part unpainted.
    return fill ? fill->GetColor() : std::nullopt;
}

std::string_view GetTextFontName(ControlFlags look)
{
    // Being disabled goes before the text size, so a small disabled box gets "Disabled" too.
    if (look.Has(CTRLF_DISABLED))
        return "Disabled";
    return look.Has(BOXF_TEXTSMALL) ? "Text" : "TextLarge";
}

} // namespace

struct CBoxStyle::TextPart {
    std::u16string_view text;
    const CFontStyle* font;
    Rect rect;
    TextFormat format;
};

CBoxStyle::CBoxStyle()
    : CControlStyle(CTRLF_VISIBLE | CTRLF_FOCUSABLE), separator_{kDefaultSeparatorPercent},
      arrow_zone_(BorderUnits(kArrowZoneUnits))
{
}

void CBoxStyle::CopyFrom(const CSkinStyle& source)
{
    CControlStyle::CopyFrom(source);
    // The cast is unchecked: the source must be a `CBoxStyle`. The arrow zone is not copied, as
    // `DrawArrows` sets it from the pictures it draws.
    const auto& other = static_cast<const CBoxStyle&>(source);
    look_ = other.look_;
    separator_ = other.separator_;
}

bool CBoxStyle::SetAttribute(std::string_view name, std::string_view value)
{
    if (CControlStyle::SetAttribute(name, value))
        return true;
    if (name == "style") {
        // Adds to the look that is already there; a second "style" does not take words away.
        look_.Set(ParseLook(value));
    } else if (name == "separator" && value.ends_with('%')) {
        const int percent = ParseNumber(value);
        // A percentage outside 0 to 100 falls back to the default, so "120%" becomes 33.
        separator_ = {percent < 0 || percent > 100 ? kDefaultSeparatorPercent : percent};
    } else if (name == "separator") {
        separator_ = {std::max(ParseLength(value), 0), false};
    } else {
        return false;
    }
    return true;
}

int CBoxStyle::GetSeparatorX(const Rect& rect, ControlFlags look) const
{
    if (look.Has(BOXF_SINGLEBOX))
        return 0;
    // An offset from the rect's left edge, not a coordinate: 33 percent of a width of 240 gives
    // 79. A fixed length may exceed the width, so callers that need a limit set it themselves.
    return separator_.is_percent ? rect.Width() * separator_.value / 100 : separator_.value;
}

const CFillStyle* CBoxStyle::GetRowFill(ControlFlags look) const
{
    const CFillStyle* const focused = look.Has(CTRLF_FOCUSED) ? GetFillStyle("TextFocus") : nullptr;
    return focused ? focused : GetFillStyle("Text");
}

const CFillStyle* CBoxStyle::GetCaptionFill(const Rect& rect, ControlFlags look) const
{
    // Null here stands for a row without a caption part, and the row's own fill then covers the
    // whole rect.
    if (GetSeparatorX(rect, look) < 1)
        return nullptr;
    const CFillStyle* const focused = look.Has(CTRLF_FOCUSED) ? GetFillStyle("Focus") : nullptr;
    return focused ? focused : GetFillStyle();
}

void CBoxStyle::DrawRow(CCanvas& canvas, const Rect& rect, const Rect& clip, const BoxRow& row)
{
    DrawFrame(canvas, rect, clip, row.look);
    DrawContent(canvas, rect, clip, row);
}

void CBoxStyle::DrawFrame(CCanvas& canvas, const Rect& rect, const Rect& clip, ControlFlags look) const
{
    const ClipScope repainted(canvas, clip);
    Corners rounded;
    rounded.Set({Corner::TopLeft, Corner::TopRight}, look.Has(BOXF_ROUNDTOP));
    rounded.Set({Corner::BottomLeft, Corner::BottomRight}, look.Has(BOXF_ROUNDBOTTOM));

    Rect rest = rect;
    if (const auto color = ColorOf(GetCaptionFill(rect, look))) {
        const Corners left = rounded & Corners{Corner::TopLeft, Corner::BottomLeft};
        // A fixed separator may be wider than the row, and the caption's fill must not run past
        // its right edge.
        rest.left = std::min(rect.left + GetSeparatorX(rect, look), rect.right);
        canvas.FillRoundRect({rect.left, rect.top, rest.left, rect.bottom}, *color, left);
        // The caption has taken the left corners, so the row's fill has to meet it with a straight
        // edge.
        rounded.Clear(left);
    }
    if (const auto color = ColorOf(GetRowFill(look)))
        canvas.FillRoundRect(rest, *color, rounded);
}

void CBoxStyle::DrawArrows(CCanvas& canvas, const Rect& rect, const BoxRow& row)
{
    const auto draw = [&](std::string_view name, bool at_left, const CFillStyle* beneath) {
        CImageStyle* const arrow = GetImageStyle(name);
        const int width = arrow ? arrow->GetCellSize().width : 0;
        if (width == 0)
            return;
        const int inset = BorderUnits(kArrowInsetUnits);
        const int left = at_left ? rect.left + inset : rect.right - inset - width;
        // The left arrow lies on the caption's fill if there is one, else on the row's, and its
        // key colour has to follow.
        arrow->SetKeyColor(ColorOf(beneath ? beneath : GetRowFill(row.look)));
        arrow->Draw(canvas, {left, rect.top, left + width, rect.bottom}, CImageStyle::kOwnIndex,
                    IMGF_CENTERV);
        // An arrow 16 pixels wide makes the zone 16 plus the margin. Until one has been drawn, the
        // constructor's value holds.
        arrow_zone_ = width + BorderUnits(kArrowZoneUnits);
    };
    if (row.page > 0)
        draw("prev", true, GetCaptionFill(rect, row.look));
    if (row.page < row.page_count - 1)
        draw("next", false, nullptr);
}

std::array<CBoxStyle::TextPart, 2> CBoxStyle::GetTextParts(const Rect& rect, const BoxRow& row) const
{
    // For a rect from 10 to 210 at 33 percent the split is at 76. The caption is aligned right and
    // the text left, so both meet there. With `BOXF_SINGLEBOX` the split is the left edge, and the
    // caption's rect is left without any width.
    const int split = rect.left + GetSeparatorX(rect, row.look);
    const auto between = [&](int left, int right) {
        return Rect{left, rect.top, right, rect.bottom}.Inflated(-BorderUnits(kTextInsetUnits),
                                                                 -BorderUnits());
    };
    // `DT_VCENTER` works with `DT_SINGLELINE` alone, so rows that wrap start at the top.
    const TextFormat format = DT_NOPREFIX | DT_END_ELLIPSIS |
                              (row.look.Has(BOXF_MULTIROWS) ? DT_WORDBREAK : DT_SINGLELINE | DT_VCENTER);
    const CFontStyle* const font = GetFontStyle(GetTextFontName(row.look));
    return {TextPart{row.caption, GetFontStyle(), between(rect.left, split), format | DT_RIGHT},
            TextPart{row.text, font ? font : GetFontStyle(), between(split, rect.right), format | DT_LEFT}};
}

void CBoxStyle::DrawContent(CCanvas& canvas, const Rect& rect, const Rect& clip, const BoxRow& row)
{
    const ClipScope repainted(canvas, clip);
    if (row.page_count > 1)
        DrawArrows(canvas, rect, row);
    for (const TextPart& part : GetTextParts(rect, row)) {
        if (part.font && !part.rect.IsEmpty())
            part.font->DrawStyledText(canvas.GetDC(), part.text, part.rect, part.format);
    }
}

int CBoxStyle::MeasureContent(DeviceContext& dc, const Rect& rect, const BoxRow& row) const
{
    int height = 0;
    int line = 0;
    for (const TextPart& part : GetTextParts(rect, row)) {
        if (!part.font || part.text.empty() || part.rect.Width() <= 0)
            continue;
        const auto measure = [&](std::u16string_view text) {
            // `DT_CALCRECT` writes the size it finds into the rect, hence a copy for each
            // measurement.
            Rect bounds = part.rect;
            part.font->DrawStyledText(dc, text, bounds,
                                      (part.format & ~(DT_END_ELLIPSIS | DT_VCENTER)) | DT_CALCRECT);
            return bounds.Height();
        };
        // The text comes after the caption, so its line height is the one that counts unless it
        // was skipped.
        line = measure(u"yY");
        height = std::max(height, measure(part.text));
    }
    // Whole lines, rounded down, plus the blank ones: a height of 90 with lines of 20 gives (4 +
    // 2) * 20 = 120. If both parts were skipped the result is 0, which a box takes as nothing to
    // scroll.
    return line > 0 ? (height / line + kBlankLines) * line : height;
}

} // namespace orvane::skin
