/*
 * Converts colour adjustments between the widths of a record and those of the imaging code.
 */
#include "catalog/records/picture_record.h"

namespace orvane::catalog {

imaging::ColorAdjust PackColorAdjust(const PictureRecord& record)
{
    const StoredColorAdjust& color = record.color;
    // Contrast and brightness narrow from 32 bits to 8, so only -128 to 127 come through
    // unchanged: 100 stays 100, but 300 becomes 44.
    return {.gamma_red = color.gamma[0],
            .gamma_green = color.gamma[1],
            .gamma_blue = color.gamma[2],
            .contrast = static_cast<std::int8_t>(color.contrast),
            .brightness = static_cast<std::int8_t>(color.brightness),
            .negative = color.negative};
}

StoredColorAdjust UnpackColorAdjust(const imaging::ColorAdjust& adjust)
{
    return {.negative = adjust.negative,
            .contrast = adjust.contrast,
            .brightness = adjust.brightness,
            .gamma = {adjust.gamma_red, adjust.gamma_green, adjust.gamma_blue}};
}

} // namespace orvane::catalog
