#pragma once

#include "platform/base/flags.h"

#include <cstdint>

namespace orvane::skin {

/// The low 20 bits say what a class of control is like, the others what state one control is in. Bits below
/// 0x1000 are left to each class: `inline constexpr ControlFlag BTNF_PRESSED{0x4};`.
enum ControlFlag : std::uint32_t {
    /// A root without a focused child takes the keys itself.
    CTRLF_KEYTARGET = 0x1000,
    /// As a root, it sees the window's messages first.
    CTRLF_WNDMESSAGES = 0x2000,
    /// Lies over something else: what is beneath is saved before it is painted. As a root it runs modally.
    CTRLF_OVERLAY = 0x8000,
    /// Offered to the window as `WM_DRAWITEM` before it paints itself.
    CTRLF_OWNERDRAW = 0x10000,
    CTRLF_LONGPRESS = 0x20000,
    CTRLF_DOUBLETAP = 0x40000,
    /// The stylus passes through to the first ancestor without this flag.
    CTRLF_NOPOINTER = 0x80000,

    /// The arrow keys stop at it.
    CTRLF_FOCUSABLE = 0x100000,
    CTRLF_CHECK = 0x200000,
    CTRLF_TOUCH_H = 0x400000,
    CTRLF_TOUCH_V = 0x800000,
    /// Has the focus among its siblings.
    CTRLF_FOCUSED = 0x1000000,
    CTRLF_VISIBLE = 0x4000000,
    CTRLF_DISABLED = 0x8000000,
    /// The rect was set by code and is not worked out from the style.
    CTRLF_EXPLICITRECT = 0x10000000,
};

using ControlFlags = Flags<ControlFlag>;

constexpr ControlFlags operator|(ControlFlag a, ControlFlag b)
{
    return {a, b};
}

} // namespace orvane::skin
