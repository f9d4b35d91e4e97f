/*
 * Lays out, measures and paints text with a scaled font. DrawText strips the prefixes, has LayOut
 * split, shorten and align the lines, and then either returns the measured size or paints each
 * line into each drawable rectangle. DrawTurnedText skips the layout and places one turned glyph
 * at a time. Widths add up in sub-pixels and become whole pixels at the end, so rounding does not
 * pile up along a line. The public functions take the font lock before they ask for the scaled
 * font and hold it while they use it; the helpers expect it to be held.
 */
#include "platform/graphics/text.h"

#include "platform/graphics/drawing_observer.h"
#include "platform/graphics/pixel_rows.h"
#include "platform/graphics/scaled_font.h"
#include "platform/text/convert.h"

namespace orvane::platform {
namespace {

using detail::kSubPixels;
using detail::ScaledFont;
using detail::SubPixels;

constexpr char16_t kEllipsis = u'\u2026';
// Stands for "no width limit" and also caps measured widths and line positions, which leaves room
// to add such numbers in an int.
constexpr int kUnlimited = 1 << 28;

// Rounds up, so that a box of this width holds the whole text: a width slightly over 10 pixels
// gives 11.
int ToWholePixels(SubPixels width)
{
    return static_cast<int>(std::min<SubPixels>((width + kSubPixels - 1) / kSubPixels, kUnlimited));
}

int MeasureLine(ScaledFont& font, std::u16string_view text)
{
    SubPixels width = 0;
    while (!text.empty())
        width += font.GetAdvance(TakeCodePoint(text));
    return ToWholePixels(width);
}

/// The code units of the longest beginning that is no wider than `room`.
std::size_t CountFitting(ScaledFont& font, std::u16string_view text, SubPixels room)
{
    // Whole code points are taken, so the count does not fall inside a surrogate pair.
    for (std::u16string_view rest = text; !rest.empty();) {
        const std::size_t before = text.size() - rest.size();
        room -= font.GetAdvance(TakeCodePoint(rest));
        if (room < 0)
            return before;
    }
    return text.size();
}

std::u16string_view WithoutTrailingSpaces(std::u16string_view text)
{
    // If there are only spaces, or nothing, the search gives npos, and npos + 1 wraps to 0, which
    // yields an empty view.
    return text.substr(0, text.find_last_not_of(u' ') + 1);
}

/// How much of a paragraph goes on its first line: never nothing, so that wrapping comes to an end.
std::size_t FindLineEnd(ScaledFont& font, std::u16string_view text, int width)
{
    const std::size_t fitting = CountFitting(font, text, width * kSubPixels);
    if (fitting == text.size())
        return fitting;
    // The search includes the unit at `fitting`, so a word that just fits may have its space
    // beyond the edge. With room for two letters, "ab cd" breaks after 3 units, into "ab " and
    // "cd". The whole run of spaces stays on the first line.
    if (const std::size_t space = text.find_last_of(u' ', fitting); space != text.npos)
        return std::min(text.find_first_not_of(u' ', space), text.size());
    // Paths and file names have no spaces, but read better when broken at one of these.
    if (const std::size_t mark = text.substr(0, fitting).find_last_of(u"\\/-_");
        mark != text.npos && mark > 0)
        return mark + 1;
    // A single code point is taken even if it is too wide, and it may be two units long. Without
    // this, SplitLines would loop forever on a narrow width.
    std::u16string_view rest = text;
    TakeCodePoint(rest);
    return std::max(fitting, text.size() - rest.size());
}

std::vector<std::u16string_view> SplitLines(ScaledFont& font, std::u16string_view text, int width)
{
    std::vector<std::u16string_view> lines;
    for (;;) {
        const std::size_t end = text.find_first_of(u"\r\n");
        std::u16string_view paragraph = text.substr(0, end);
        // The body runs at least once, so an empty paragraph still gives a line: "a\n\nb" makes
        // three lines, and "a\n" makes two.
        do {
            lines.push_back(paragraph.substr(0, FindLineEnd(font, paragraph, width)));
            paragraph.remove_prefix(lines.back().size());
        } while (!paragraph.empty());
        if (end == text.npos)
            return lines;
        // "\r\n" counts as one break, while a lone "\r" or "\n" is a break of its own.
        text.remove_prefix(end + (text.substr(end).starts_with(u"\r\n") ? 2 : 1));
    }
}

std::u16string WithoutPrefixes(std::u16string_view text)
{
    std::u16string plain;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An ampersand is skipped and the unit after it is copied unseen, so "&&" leaves one and
        // "&File" becomes "File". At the very end there is nothing to copy and the ampersand just
        // goes.
        if (text[i] != u'&' || ++i < text.size())
            plain += text[i];
    }
    return plain;
}

std::u16string EndWithEllipsis(ScaledFont& font, std::u16string_view text, int width)
{
    // If the ellipsis alone is wider than `width`, the room is negative, no text fits and the
    // ellipsis stands by itself.
    const std::size_t fitting = CountFitting(font, text, width * kSubPixels - font.GetAdvance(kEllipsis));
    return std::u16string(WithoutTrailingSpaces(text.substr(0, fitting))) + kEllipsis;
}

struct Line {
    std::u16string text;
    Rect rect;
};

struct Layout {
    std::vector<Line> lines;
    Rect bounds;
    bool has_ellipsis = false;
};

// Centring wins when both flags are set. In a room of 100, a size of 30 starts at 35 when centred
// and at 70 when aligned to the end; a size above the room starts before `start`.
int Align(int start, int room, int size, bool center, bool end)
{
    return start + (center ? (room - size) / 2 : end ? room - size : 0);
}

Layout LayOut(ScaledFont& font, std::u16string_view text, const Rect& rect, TextFormat format)
{
    const int height = font.GetMetrics().height;
    const bool is_single = format & DT_SINGLELINE;
    const bool is_measuring = format & DT_CALCRECT;
    const bool wraps = !is_single && format & DT_WORDBREAK && rect.Width() > 0;
    const bool may_shorten = format & DT_END_ELLIPSIS && rect.Width() > 0;
    const std::vector<std::u16string_view> texts =
        is_single ? std::vector{text} : SplitLines(font, text, wraps ? rect.Width() : kUnlimited);

    std::size_t count = texts.size();
    // Keeps the lines that fit whole, but at least one: a height of 50 with lines of 20 keeps two.
    // Measuring keeps them all, as the height is then what is being asked for.
    if (may_shorten && !is_measuring)
        count = std::min<std::size_t>(count, std::max(rect.Height() / std::max(height, 1), 1));
    int top = rect.top;
    if (is_single && !is_measuring)
        top = Align(rect.top, rect.Height(), height, format & DT_VCENTER, format & DT_BOTTOM);

    // The left and right edges start out inverted, so that the first line sets both.
    Layout layout{.bounds = {kUnlimited, top, -kUnlimited, top}};
    for (std::size_t i = 0; i < count && top < kUnlimited; ++i, top += height) {
        // The spaces a line was broken at must not count in its width, or centred and
        // right-aligned lines would sit too far to the left.
        std::u16string line(wraps ? WithoutTrailingSpaces(texts[i]) : texts[i]);
        // The last line that is kept gets an ellipsis even if it fits, to show that lines below it
        // were dropped.
        const bool hides_more = i + 1 == count && count < texts.size();
        if (may_shorten && (hides_more || MeasureLine(font, line) > rect.Width())) {
            line = EndWithEllipsis(font, line, rect.Width());
            layout.has_ellipsis = true;
        }
        const int width = MeasureLine(font, line);
        const int left = Align(rect.left, rect.Width(), width, format & DT_CENTER, format & DT_RIGHT);
        layout.lines.push_back({std::move(line), Rect::At({left, top}, {width, height})});
        layout.bounds.left = std::min(layout.bounds.left, left);
        layout.bounds.right = std::max(layout.bounds.right, left + width);
        layout.bounds.bottom = top + height;
    }
    return layout;
}

void PaintGlyph(Bitmap& bitmap, const Rect& clip, const detail::GlyphImage& image, Point pen, ColorRef color)
{
    const Rect placed = image.rect.Offset(pen);
    const Rect part = placed.Intersection(clip);
    for (int y = part.top; y < part.bottom; ++y) {
        // The coverage is stored row by row without padding. For a glyph 8 wide, clipped by one
        // row at the top and two columns at the left, the first level is at 1 * 8 + 2 = 10.
        const std::size_t start =
            static_cast<std::size_t>(y - placed.top) * placed.Width() + (part.left - placed.left);
        detail::BlendRow(bitmap, {part.left, y}, std::span(image.coverage).subspan(start, part.Width()),
                         color);
    }
}

void PaintLine(DeviceContext& dc, const Rect& clip, ScaledFont& font, const Line& line)
{
    const DeviceContext::State& state = dc.GetState();
    const TextMetrics& metrics = font.GetMetrics();
    const Rect rect = line.rect.Offset(dc.GetPixelOffset());
    // Glyphs may reach outside their line, so the test allows a font height on every side before
    // it skips the line.
    if (!rect.Inflated(metrics.height, metrics.height).Intersects(clip))
        return;
    if (state.bk_mode == BkMode::Opaque && rect.Intersects(clip))
        detail::FillPixels(*dc.GetBitmap(), rect.Intersection(clip), state.bk_color);

    SubPixels x = 0;
    for (std::u16string_view rest = line.text; !rest.empty();) {
        const char32_t character = TakeCodePoint(rest);
        // The whole pixels move the pen and the remainder picks the glyph image, so the spacing
        // stays finer than a pixel.
        const Point pen{rect.left + static_cast<int>(x / kSubPixels), rect.top + metrics.ascent};
        if (pen.x > clip.right + metrics.height)
            return;
        PaintGlyph(*dc.GetBitmap(), clip, font.GetImage(character, x % kSubPixels), pen, state.text_color);
        x += font.GetAdvance(character);
    }
}

/// Counter-clockwise, about the point 0, 0.
Rect TurnRect(Rect rect, int degrees)
{
    // A quarter turn takes the point x, y to y, -x, as y grows downwards. The rectangle 0, 0, 10,
    // 4 becomes 0, -10, 4, 0, with its edges still in order.
    for (; degrees > 0; degrees -= 90)
        rect = {rect.top, -rect.right, rect.bottom, -rect.left};
    return rect;
}

detail::GlyphImage TurnGlyph(const detail::GlyphImage& image, int degrees)
{
    detail::GlyphImage turned{TurnRect(image.rect, degrees), image.coverage};
    auto level = image.coverage.begin();
    for (int y = image.rect.top; y < image.rect.bottom; ++y) {
        for (int x = image.rect.left; x < image.rect.right; ++x) {
            // A pixel is turned as a 1 by 1 rectangle, not as a point: pixel 0, 0 goes to 0, -1 at
            // 90 degrees, and turning its corner alone would be off by one.
            const Point at = TurnRect(Rect::At({x, y}, {1, 1}), degrees).TopLeft() - turned.rect.TopLeft();
            turned.coverage[static_cast<std::size_t>(at.y) * turned.rect.Width() + at.x] = *level++;
        }
    }
    return turned;
}

void ReportDrawn(DeviceContext& dc, std::u16string_view text, const Layout& layout, const Rect& limit,
                 int slack)
{
    DrawingObserver* observer = DrawingObserver::current;
    if (!observer || text.empty())
        return;
    // Text counts as cut if it was shortened or passes the limit sideways at all, or up or down by
    // more than `slack`.
    const bool is_cut = layout.has_ellipsis || !limit.Inflated(0, slack).Contains(layout.bounds);
    observer->OnTextDrawn(*dc.GetBitmap(), text,
                          layout.bounds.Intersection(limit).Offset(dc.GetPixelOffset()), is_cut);
}

} // namespace

int DrawText(DeviceContext& dc, std::u16string_view text, Rect& rect, TextFormat format)
{
    const std::u16string shown = format & DT_NOPREFIX ? std::u16string(text) : WithoutPrefixes(text);
    const auto lock = detail::LockFonts();
    ScaledFont& font = dc.GetState().font.GetScaled();
    const Layout layout = LayOut(font, shown, rect, format);
    // Counts from the top of the rectangle, including the shift of vertical alignment: a line of
    // 20 centred in a height of 40 gives 30.
    const int bottom = layout.bounds.bottom - rect.top;
    if (format & DT_CALCRECT) {
        rect = Rect::At(rect.TopLeft(), layout.bounds.GetSize());
        return bottom;
    }

    // Accents and italics reach beyond their line.
    const TextMetrics& metrics = font.GetMetrics();
    const Rect reach = layout.bounds.Inflated(metrics.height / 2, metrics.height / 2);
    const Rect limit = format & DT_NOCLIP ? reach : reach.Intersection(rect);
    const Region drawable = dc.GetDrawable(limit.Offset(dc.GetPixelOffset()));
    if (drawable.IsEmpty())
        return bottom;
    for (const Rect& part : drawable.GetRects()) {
        for (const Line& line : layout.lines)
            PaintLine(dc, part, font, line);
    }
    dc.OnDrawn(drawable.GetBounds(), false);
    ReportDrawn(dc, shown, layout, limit, metrics.descent / 2);
    return bottom;
}

int DrawText(DeviceContext& dc, std::u16string_view text, const Rect& rect, TextFormat format)
{
    Rect copy = rect;
    // The copy is not const, which picks the other overload; passing `rect` itself would call this
    // function again without end.
    return DrawText(dc, text, copy, format);
}

void DrawTurnedText(DeviceContext& dc, std::u16string_view text, Point origin, int degrees)
{
    const auto lock = detail::LockFonts();
    ScaledFont& font = dc.GetState().font.GetScaled();
    const TextMetrics& metrics = font.GetMetrics();
    const Point corner = origin + dc.GetPixelOffset();
    for (SubPixels x = 0; !text.empty() && x < kUnlimited * kSubPixels;) {
        const char32_t character = TakeCodePoint(text);
        const SubPixels advance = font.GetAdvance(character);
        // Glyphs are placed as on an upright line whose top-left corner is 0, 0. Reach, image and
        // pen are then turned about that point and moved to `corner`, so they stay in step.
        const Point pen{static_cast<int>(x / kSubPixels), metrics.ascent};
        const Rect reach = Rect::At({pen.x, 0}, {ToWholePixels(advance), metrics.height})
                               .Inflated(metrics.height / 2, metrics.height / 2);
        if (const Region drawable = dc.GetDrawable(TurnRect(reach, degrees).Offset(corner));
            !drawable.IsEmpty()) {
            const detail::GlyphImage image = TurnGlyph(font.GetImage(character, x % kSubPixels), degrees);
            const Point turned_pen = corner + TurnRect(Rect::At(pen, {}), degrees).TopLeft();
            for (const Rect& part : drawable.GetRects())
                PaintGlyph(*dc.GetBitmap(), part, image, turned_pen, dc.GetState().text_color);
            dc.OnDrawn(drawable.GetBounds(), false);
        }
        x += advance;
    }
}

Size GetTextExtent(Font font, std::u16string_view text)
{
    const auto lock = detail::LockFonts();
    ScaledFont& scaled = font.GetScaled();
    return {MeasureLine(scaled, text), scaled.GetMetrics().height};
}

std::vector<int> GetCaretOffsets(Font font, std::u16string_view text)
{
    const auto lock = detail::LockFonts();
    ScaledFont& scaled = font.GetScaled();
    std::vector<int> offsets{0};
    SubPixels x = 0;
    for (std::u16string_view rest = text; !rest.empty();) {
        x += scaled.GetAdvance(TakeCodePoint(rest));
        // Fills in every unit just consumed, so both halves of a surrogate pair get the x after
        // the pair, and the result has one more entry than `text` has units. Taking off half a
        // pixel turns rounding up into rounding to the nearest: 10.4 gives 10 and 10.6 gives 11.
        offsets.resize(text.size() - rest.size() + 1, ToWholePixels(x - kSubPixels / 2));
    }
    return offsets;
}

std::vector<std::u16string_view> BreakLines(Font font, std::u16string_view text, int width)
{
    const auto lock = detail::LockFonts();
    return SplitLines(font.GetScaled(), text, width);
}

} // namespace orvane::platform
