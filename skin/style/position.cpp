/*
 * Reads position lists into optional values and places them in a parent as rectangles.
 * ParsePositionList splits the text and ParseItem turns an item into a magnitude with its marks:
 * percent, centred or far edge. RectFromSpec resolves these against a parent, with the same
 * arithmetic for both directions. Until then values stay relative, so one spec serves parents of
 * different sizes. Screens are sorted into orientations here too.
 */
#include "skin/style/position.h"

#include "platform/text/case.h"
#include "platform/window/metrics.h"
#include "skin/style/attributes.h"

#include <cstdlib>
#include <utility>

namespace orvane::skin {

namespace {

/// A description may write a number this large to say that there is no position.
constexpr int kUnsetMagnitude = 2000;

// -5 becomes 5 from the far edge. A zero extent is put at that edge too, and so fills the rest of
// the parent.
PositionValue FromNumber(int number, std::size_t index)
{
    return {.magnitude = std::abs(number),
            .far_edge = number < 0 || (number == 0 && index >= PositionSpec::kWidth)};
}

/// Nothing for an item that unsets the list.
std::optional<PositionValue> ParseItem(std::string_view item, int scale, std::size_t index)
{
    if (platform::StartsWithNoCase(item, "x"))
        return std::nullopt;
    if (platform::StartsWithNoCase(item, "c"))
        return PositionValue{.centered = true};

    const bool percent = item.ends_with('%');
    // A percentage is not scaled, as the parent's size already settles it. The limit below applies
    // after scaling: at scale 2, "1000" becomes 2000 and unsets the list.
    PositionValue value = FromNumber(ParseNumber(item) * (percent ? 1 : scale), index);
    value.percent = percent;
    if (value.magnitude >= kUnsetMagnitude)
        return std::nullopt;
    return value;
}

/// The two edges along one direction.
std::pair<int, int> Place(PositionValue offset, PositionValue extent, int parent_start, int parent_end)
{
    const int parent_size = parent_end - parent_start;
    // 25 percent of a parent 200 wide is 50. The product is taken in 64 bits, before the clamp
    // brings it back into range.
    const auto pixels = [&](PositionValue value) {
        // Nested percentages of more than 100 would grow without end.
        const std::int64_t share = std::int64_t{parent_size} * value.magnitude / 100;
        return value.percent
                   ? static_cast<int>(std::clamp<std::int64_t>(share, -kMaxSkinNumber, kMaxSkinNumber))
                   : value.magnitude;
    };

    const int start = offset.far_edge ? parent_end - pixels(offset) : parent_start + pixels(offset);
    // From the far edge, an extent names an edge and not a length: in a parent from 0 to 240, -10
    // ends at 230. Zero is tested apart because "size" is parsed as a list of its own, where the
    // extents have indexes 0 and 1 and FromNumber does not mark them.
    const int end =
        extent.far_edge || extent.magnitude == 0 ? parent_end - pixels(extent) : start + pixels(extent);
    if (!offset.centered)
        return {start, end};
    // A width of 100 in a parent from 0 to 240 gives 70 to 170. An extent of 0 takes the full size
    // and stays at the start.
    const int centered = parent_start + (parent_size - (end - start)) / 2;
    return {centered, centered + end - start};
}

} // namespace

Orientation ClassifyScreen(Size screen)
{
    if (screen.width == screen.height)
        return Orientation::Square;
    if (screen.width < screen.height)
        return Orientation::Portrait;
    // 800 by 480 is wide and 320 by 240 is landscape. Portrait and square screens have already
    // returned, so a width of 400 or 800 alone does not make a screen wide.
    return screen.width == 400 || screen.width == 800 ? Orientation::Wide : Orientation::Landscape;
}

Orientation GetScreenOrientation()
{
    return ClassifyScreen(platform::GetScreenSize());
}

Rect GetScreenRect()
{
    return Rect::OfSize(platform::GetScreenSize());
}

PositionSpec PositionSpec::FromPixels(int x, int y, int width, int height)
{
    return {{FromNumber(x, kX), FromNumber(y, kY), FromNumber(width, kWidth), FromNumber(height, kHeight)}};
}

bool ParsePositionList(std::string_view text, int scale, std::span<std::optional<PositionValue>> values)
{
    const auto items = SplitList(text);
    // Parsing works on a copy, so running out of items halfway leaves the caller's values as they
    // were.
    std::vector parsed(values.begin(), values.end());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Checked as the loop goes: a lone "x" ends it at the first item and succeeds even for
        // four values. Items beyond the last value are ignored.
        if (i == items.size())
            return false;
        if (items[i].empty())
            continue;
        parsed[i] = ParseItem(items[i], scale, i);
        if (!parsed[i]) {
            parsed.assign(values.size(), std::nullopt);
            break;
        }
    }
    std::copy(parsed.begin(), parsed.end(), values.begin());
    return true;
}

bool ParseRect(std::string_view text, PositionSpec& position, int scale)
{
    if (ParsePositionList(text, scale, position.values))
        return true;
    position = PositionSpec::FromPixels(0, 0, 0, 0);
    return false;
}

Rect RectFromSpec(const PositionSpec& position, const Rect& parent)
{
    // One set value is enough to get a rectangle; the missing ones count as 0.
    if (!position.IsSet())
        return {};
    const auto [left, right] = Place(position.X(), position.Width(), parent.left, parent.right);
    const auto [top, bottom] = Place(position.Y(), position.Height(), parent.top, parent.bottom);
    return {left, top, right, bottom};
}

Rect RectFromSpec(const PositionSpec& position)
{
    // Percent, centring and far-edge marks are ignored here, so -5 and 5 give the same coordinate.
    return Rect::At({position.X().magnitude, position.Y().magnitude},
                    {position.Width().magnitude, position.Height().magnitude});
}

} // namespace orvane::skin
