#pragma once

#include "platform/base/color.h"
#include "platform/base/flags.h"
#include "platform/graphics/text.h"
#include "platform/window/messages.h"
#include "skin/list/item_range.h"
#include "skin/list/list_geometry.h"
#include "skin/scroll/kinetic_scroller.h"

#include <string>
#include <string_view>

// What a list view tells and asks its owner. Each record is a `NotifyHeader`, whose code says which record it
// is: `auto& info = static_cast<ListItemInfo&>(notification);`.

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::skin {

enum ListNotify : int {
    /// `NMLISTVIEW`: the user is about to select one item. Non-zero refuses.
    LVN_ITEMCHANGING = -100,
    /// `NMLISTVIEW`: and has done so.
    LVN_ITEMCHANGED = -101,
    /// `ListItemInfo`: fill in what the mask asks for. Non-zero draws the cell, or makes the state count.
    LVN_GETDISPINFO = -177,
    /// `ListItemInfo`: the user checks or unchecks the item. Non-zero accepts.
    LVN_SETDISPINFO = -178,
    /// `NMLISTVIEW`; not in check mode.
    LVNX_DOUBLETAP = -190,
    /// `NMLISTVIEW`, with the point in screen coordinates.
    LVNX_HOLD = -191,
    /// `NMLISTVIEW`; not in check mode.
    LVNX_TAP = -192,
    /// `ListFilterInfo`: the typed text has changed. Non-zero accepts it, with the count in the record.
    LVNX_FILTERCHANGING = -193,
    /// `ListFilterInfo`: an accepted change has been applied.
    LVNX_FILTERCHANGED = -194,
    /// `NMLISTVIEW`: Enter on the one selected item; not in check mode.
    LVNX_RETURN = -196,
    /// `NMLISTVIEW`: the left key, with nowhere further left to go.
    LVNX_BACK = -198,
    /// `ListScrollNotify`: a finger scroll has started or stopped.
    LVNX_SCROLL = -201,
};

enum class ListItemField : std::uint32_t { Text = 0x1, Image = 0x2, State = 0x8 };
using ListItemFields = Flags<ListItemField>;

enum class ListItemState : std::uint32_t {
    /// Selected in a list that has the focus.
    Focused = 0x1,
    /// Selected in a list that has not; in an `NMLISTVIEW`, selected.
    Selected = 0x2,
    Checked = 0x100,
};
using ListItemStates = Flags<ListItemState>;

struct NMLISTVIEW : platform::NotifyHeader {
    /// `kNoItem` for the empty space.
    int item = kNoItem;
    ListItemStates new_state;
    ListItemStates old_state;
    ListItemFields changed;
    /// Zero when a key did it.
    Point point;
};

/// One column of one item. The owner may also change how and where it is drawn.
struct ListItemInfo : platform::NotifyHeader {
    /// Of a longer text, no more is drawn.
    static constexpr std::size_t kMaxTextLength = 255;

    /// What is asked for. `Image` comes with column 0, when the image rect needs painting.
    ListItemFields mask;
    int item = kNoItem;
    int sub_item = 0;
    ListItemStates state;
    ListItemStates state_mask;

    std::u16string text;
    /// Lent until the cell is drawn.
    imaging::CImageBuffer* picture = nullptr;
    /// Has `DrawItemIcon` called without a picture: for a subclass that draws its own.
    bool has_image = false;

    /// Null when only the state is asked for.
    CCanvas* canvas = nullptr;
    ColorRef text_color = 0;
    platform::TextFormat format = 0;
    platform::Font font;
    Rect item_rect;
    Rect text_rect;
    Rect image_rect;
    ListMode mode = ListMode::List;
    /// A drag or a fling is moving the list.
    bool scrolling = false;

    bool IsSelected() const { return state.HasAny({ListItemState::Focused, ListItemState::Selected}); }
};

struct ListScrollNotify : platform::NotifyHeader {
    ScrollPhase phase = ScrollPhase::Stopped;
};

struct ListFilterInfo : platform::NotifyHeader {
    /// Empty when the filter was cleared.
    std::u16string_view text;
    /// The owner sets it to the number of items that pass.
    int item_count = 0;
    /// A character was added, so that only the items that passed before can pass.
    bool appended = false;
};

} // namespace orvane::skin
