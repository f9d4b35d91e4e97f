#pragma once

#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::catalog {

/// What is different about an item since its record was read or written.
enum class ItemChange : std::uint32_t {
    Thumbnail = 0x1,
    TextNoteStyle = 0x8,
    ReservedWord = 0x10,
    View = 0x20, ///< Position or zoom.
    Rotation = 0x40,
    ColorAdjust = 0x80,
    EntriesRemoved = 0x200, ///< Only of a whole list.
    Notes = 0x400,          ///< The name, the text note, its style or the drawing notes.
    SecondText = 0x800,
};
using ItemChanges = Flags<ItemChange>;

} // namespace orvane::catalog
