/*
 * Notes each drawn text with the pixels at its glyphs' edges, and later compares these with the
 * screen to tell which texts can still be seen. Records are kept latest first, and scrolling moves
 * their rectangles along. The mutex guards the list, since drawing and searching may happen on
 * different threads.
 */
#include "tests/support/platform/text_recorder.h"

#include <algorithm>
#include <tuple>

namespace orvane::test {
namespace {

constexpr std::size_t kMostRecords = 2000;
constexpr std::u16string_view kCutStart = u"...";

int Area(const Rect& rect)
{
    return rect.Width() * rect.Height();
}

bool ShareTheirPlace(const Rect& a, const Rect& b)
{
    // True when more than half of the smaller one is covered. Areas of 400 and 1000 that share 250
    // match, as 500 > 400.
    return 2 * Area(a.Intersection(b)) > std::min(Area(a), Area(b));
}

} // namespace

void TextRecorder::OnTextDrawn(const platform::Bitmap& bitmap, std::u16string_view text, const Rect& rect,
                               bool is_cut)
{
    // One that does not fit at all may have been shortened before it was drawn: "..." and its end.
    const bool lost_start = text.starts_with(kCutStart);
    Record record{{std::u16string(text), rect, is_cut || lost_start, lost_start && !is_cut}};
    const Rect part = rect.Intersection(bitmap.GetBounds());
    if (!bitmap.Is565() || part.IsEmpty())
        return;
    // The edges of the glyphs are where a pixel differs from the one before it.
    for (int y = part.top; y < part.bottom; ++y) {
        const Pixel565* row = bitmap.Row565(y);
        for (int x = part.left + 1; x < part.right; ++x) {
            // Offsets count from the text's own corner, not from the clipped part, so they stay
            // valid when the record moves.
            if (row[x] != row[x - 1])
                record.ink.push_back({{x - rect.left, y - rect.top}, row[x]});
        }
    }
    const std::lock_guard lock(mutex_);
    // The same text redrawn in the same place with the same pixels replaces its old record, so
    // repainting does not fill the list.
    std::erase_if(records_, [&](const Record& old) {
        return old.shown.rect == rect && old.shown.text == text && old.ink == record.ink;
    });
    records_.push_front(std::move(record));
    if (records_.size() > kMostRecords)
        records_.pop_back();
}

void TextRecorder::OnScrolled(const Rect& area, Point delta)
{
    const std::lock_guard lock(mutex_);
    // A record that the scrolled area does not touch stays as it is. One that it touches moves
    // along, and is dropped once it has left the area.
    std::erase_if(records_, [&](Record& record) {
        if (!area.Intersects(record.shown.rect))
            return false;
        record.shown.rect = record.shown.rect.Offset(delta);
        return !area.Intersects(record.shown.rect);
    });
}

/// Most of it is enough: a scroll bar or a caret may lie over the rest.
bool TextRecorder::IsOn(const platform::Bitmap& screen, const Record& record)
{
    const Point corner = record.shown.rect.TopLeft();
    const Rect bounds = screen.GetBounds();
    // With 40 edge pixels, 10 may be missing and the 11th decides against it; with fewer than 4,
    // none may be.
    const std::size_t allowed = record.ink.size() / 4;
    std::size_t missing = 0;
    for (const Ink& ink : record.ink) {
        const Point at = corner + ink.offset;
        const bool is_there = bounds.Contains(at) && screen.Row565(at.y)[at.x] == ink.pixel;
        if (!is_there && ++missing > allowed)
            return false;
    }
    // A text that left no edges, such as one of blanks, cannot be recognised and counts as not
    // shown.
    return !record.ink.empty();
}

std::vector<ShownText> TextRecorder::FindShown(const platform::Bitmap& screen) const
{
    const std::lock_guard lock(mutex_);
    std::vector<ShownText> texts;
    for (const Record& record : records_) {
        // Later texts come first, so one found on the screen hides older ones in its place. A
        // later text that is itself gone hides nothing.
        const bool is_replaced = std::any_of(texts.begin(), texts.end(), [&](const ShownText& later) {
            return ShareTheirPlace(later.rect, record.shown.rect);
        });
        if (!is_replaced && IsOn(screen, record))
            texts.push_back(record.shown);
    }
    std::sort(texts.begin(), texts.end(), [](const ShownText& a, const ShownText& b) {
        return std::tie(a.rect.top, a.rect.left) < std::tie(b.rect.top, b.rect.left);
    });
    return texts;
}

} // namespace orvane::test
