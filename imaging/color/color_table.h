#pragma once

#include "imaging/color/color_adjust.h"
#include "platform/base/color.h"

#include <array>

namespace orvane::imaging {

using ChannelTable = std::array<std::uint8_t, 256>;

/// What each level of each channel becomes.
struct ChannelTables {
    ChannelTable red{};
    ChannelTable green{};
    ChannelTable blue{};

    bool IsIdentity() const;

    Pixel565 Map565(Pixel565 pixel) const
    {
        return Pack565(red[pixel >> 8 & 0xF8], green[pixel >> 3 & 0xFC], blue[pixel << 3 & 0xF8]);
    }

    /// Maps `count` pixels of blue, green and red bytes. The target may be the source, or lie before it.
    void Map24(std::uint8_t* target, const std::uint8_t* source, int count) const;
};

enum class ForceBuild : bool { No, Yes };

/// The tables of a colour adjustment: gamma bends the curve, brightness shifts it, contrast then stretches it
/// around the middle.
class CColorTable : public ChannelTables {
public:
    explicit CColorTable(const ColorAdjust& adjust = {});
    CColorTable(std::int8_t gamma, std::int8_t contrast, std::int8_t brightness, bool negative);

    /// False when the tables were those of this adjustment already.
    bool Build(const ColorAdjust& adjust, ForceBuild force = ForceBuild::No);

    bool Equals(const ColorAdjust& adjust) const { return adjust == adjust_; }
    const ColorAdjust& GetAdjust() const { return adjust_; }

private:
    ColorAdjust adjust_;
};

inline void ResetColorTable(CColorTable& table)
{
    table.Build({});
}

} // namespace orvane::imaging
