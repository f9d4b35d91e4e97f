#pragma once

#include "skin/style/position.h"

namespace orvane::skin {

enum class ListMode {
    /// A grid of pictures with a centred text under each.
    Icons,
    /// Rows, with every column drawn into the item's text rect.
    List,
};

/// Where a list's items, and the parts of an item, lie.
struct ListGeometry {
    /// Within the list; only its size counts.
    PositionSpec item;
    /// Within the item.
    PositionSpec image;
    PositionSpec text;
    int header_height = 0;
    /// Before the first column and above the first row.
    Point margin;

    /// Rows as tall as a small icon: what a list has until its style says otherwise.
    static ListGeometry Preset();
};

/// The geometry worked out for a list of one size. The rects are relative to the item's top-left corner.
struct ListCell {
    Size size;
    Rect image;
    Rect text;
    Rect check_box;
};

} // namespace orvane::skin
