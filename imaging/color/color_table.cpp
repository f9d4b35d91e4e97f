/*
 * Turns a colour adjustment into one 256-entry table per channel, so that mapping a pixel costs
 * only lookups. CColorTable remembers the adjustment its tables were built for and skips a rebuild
 * for the same one.
 */
#include "imaging/color/color_table.h"

#include <algorithm>
#include <cmath>

namespace orvane::imaging {

namespace {

constexpr ChannelTable MakeIdentity()
{
    ChannelTable table{};
    for (std::size_t level = 0; level < table.size(); ++level)
        table[level] = static_cast<std::uint8_t>(level);
    return table;
}

constexpr ChannelTable kIdentity = MakeIdentity();

ChannelTable MakeChannelTable(int gamma, const ColorAdjust& adjust)
{
    constexpr float kGammaStep = 2.0F / 255.0F;
    const float strength = static_cast<float>(gamma) * kGammaStep + 1.0F;
    // Gamma 127 gives a strength of about 2 and an exponent of about 0.5, which brightens. At -128
    // the strength falls just below 0; the infinite exponent then sends every level but 255 to
    // black.
    const double exponent = strength > 0 ? 1.0 / strength : HUGE_VAL;

    ChannelTable table;
    for (int level = 0; level < 256; ++level) {
        // The half makes the later cast, which cuts off the fraction, round to the nearest level.
        const double bent = std::pow(level / 255.0, exponent) * 255.0 + 0.5;
        // With contrast 50, level 50 becomes 0 and level 205 becomes 255. The divisor is odd, so
        // it is never 0; at contrast 127 it is 1.
        const double stretched =
            (bent + adjust.brightness - adjust.contrast) * 255.0 / (255 - 2 * adjust.contrast);
        const int result = static_cast<int>(std::clamp(stretched, 0.0, 255.0));
        table[level] = static_cast<std::uint8_t>(adjust.negative ? 255 - result : result);
    }
    return table;
}

} // namespace

bool ChannelTables::IsIdentity() const
{
    return red == kIdentity && green == kIdentity && blue == kIdentity;
}

void ChannelTables::Map24(std::uint8_t* target, const std::uint8_t* source, int count) const
{
    // Running forwards reads each byte before a target at or before the source can overwrite it.
    for (int x = 0; x < count; ++x, target += 3, source += 3) {
        target[0] = blue[source[0]];
        target[1] = green[source[1]];
        target[2] = red[source[2]];
    }
}

CColorTable::CColorTable(const ColorAdjust& adjust)
{
    // Forced, because adjust_ starts out neutral: a neutral adjustment would count as built
    // already and leave the tables all zero.
    Build(adjust, ForceBuild::Yes);
}

CColorTable::CColorTable(std::int8_t gamma, std::int8_t contrast, std::int8_t brightness, bool negative)
    : CColorTable(ColorAdjust{gamma, gamma, gamma, contrast, brightness, negative})
{
}

bool CColorTable::Build(const ColorAdjust& adjust, ForceBuild force)
{
    if (force == ForceBuild::No && Equals(adjust))
        return false;
    adjust_ = adjust;
    red = MakeChannelTable(adjust.gamma_red, adjust);
    // Channels differ only in gamma, so an equal gamma means an equal table.
    green = adjust.gamma_green == adjust.gamma_red ? red : MakeChannelTable(adjust.gamma_green, adjust);
    blue = adjust.gamma_blue == adjust.gamma_red ? red : MakeChannelTable(adjust.gamma_blue, adjust);
    return true;
}

} // namespace orvane::imaging
