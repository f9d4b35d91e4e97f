/*
 * Reads numbers, lists and colours from skin attribute text. The parsers of pairs and colours call
 * TakeNumber in turn, which eats the text from the front. Numbers are clamped, and a pair or
 * colour that does not parse gives nullopt. One scale, kept here, applies to lengths but not to
 * pairs or plain numbers.
 */
#include "skin/style/attributes.h"

#include "platform/text/case.h"
#include "platform/text/numbers.h"
#include "platform/window/metrics.h"

#include <algorithm>

namespace orvane::skin {

using namespace platform;

namespace {

int skin_scale = 1;

int Bounded(std::int64_t number)
{
    // Clamped while still 64 bits wide, so that the cast to int cannot overflow.
    return static_cast<int>(std::clamp<std::int64_t>(number, -kMaxSkinNumber, kMaxSkinNumber));
}

/// Removes the separator and the number after it from the start of the text.
std::optional<int> TakeNumber(std::string_view& text, std::string_view separator, int base = 10)
{
    // On failure the text is left as it was, so ParseColor can try one form after the other.
    if (!StartsWithNoCase(text, separator))
        return std::nullopt;
    const auto [value, length] = ScanInteger(text.substr(separator.size()), base);
    if (length == 0)
        return std::nullopt;
    text.remove_prefix(separator.size() + length);
    return Bounded(value);
}

ColorRef ParseHexColor(std::string_view digits)
{
    const auto digit = [&](std::size_t at) {
        return static_cast<int>(ScanInteger(digits.substr(at, 1), 16).value);
    };
    const auto channel = [&](std::size_t at) { return digit(at) * 16 + digit(at + 1); };
    return Rgb(channel(0), channel(2), channel(4));
}

ColorRef Lighten(ColorRef color, int percent)
{
    // Weights count in 256ths: 20 percent gives 51, which lifts a channel of 100 to 50 + 80 = 130.
    // A negative percentage mixes in black instead.
    const int weight = std::clamp(percent, -100, 100) * 255 / 100;
    return weight < 0 ? MixColors(Rgb(0, 0, 0), color, -weight)
                      : MixColors(Rgb(255, 255, 255), color, weight);
}

} // namespace

std::vector<std::string_view> SplitList(std::string_view text)
{
    // The items are views into the caller's text and must not outlive it. An empty text gives no
    // items.
    std::vector<std::string_view> items;
    while (!text.empty()) {
        const std::size_t comma = std::min(text.find(','), text.size());
        items.push_back(Trim(text.substr(0, comma)));
        // A comma at the end leaves no text for another round, so its item is added here: "a,"
        // gives "a" and an empty one.
        if (comma + 1 == text.size())
            items.emplace_back();
        text.remove_prefix(std::min(comma + 1, text.size()));
    }
    return items;
}

int ParseNumber(std::string_view text)
{
    return Bounded(ScanInteger(text).value);
}

int ParseLength(std::string_view text)
{
    return ParseNumber(text) * skin_scale;
}

std::optional<NumberPair> ParseNumberPair(std::string_view text)
{
    constexpr int kBaseByPrefix = 0;
    const auto first = TakeNumber(text, "", kBaseByPrefix);
    const auto second = TakeNumber(text, ",", kBaseByPrefix);
    if (!first || !second)
        return std::nullopt;
    return NumberPair{*first, *second};
}

std::optional<ColorRef> ParseColor(std::string_view text)
{
    constexpr std::size_t kHexDigits = 6;
    // At least six characters must follow the #; a shorter text falls through and gives nullopt.
    if (text.starts_with('#') && text.size() > kHexDigits)
        return ParseHexColor(text.substr(1));

    if (const auto index = TakeNumber(text, "sysColor(")) {
        const ColorRef color = GetSysColor(*index | SYS_COLOR_INDEX_FLAG);
        const std::size_t colon = text.rfind(':');
        return colon == std::string_view::npos ? color : Lighten(color, ParseNumber(text.substr(colon + 1)));
    }

    const auto red = TakeNumber(text, "rgb(");
    const auto green = TakeNumber(text, ",");
    const auto blue = TakeNumber(text, ",");
    if (!red || !green || !blue)
        return std::nullopt;
    return Rgb(*red, *green, *blue);
}

ColorRef MixColors(ColorRef first, ColorRef second, int weight)
{
    // A weight of 256 gives all of first, 0 all of second.
    const auto mix = [weight](int a, int b) { return (a * weight >> 8) + (b * (256 - weight) >> 8); };
    return Rgb(mix(RedOf(first), RedOf(second)), mix(GreenOf(first), GreenOf(second)),
               mix(BlueOf(first), BlueOf(second)));
}

int GetSkinScale()
{
    return skin_scale;
}

// Lengths parsed earlier keep the old scale.
void SetSkinScale(int scale)
{
    skin_scale = scale;
}

} // namespace orvane::skin
