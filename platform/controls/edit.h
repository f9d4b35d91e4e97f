#pragma once

#include "platform/window/window.h"

// The "EDIT" window class. Its text is the window's text; it also takes `WM_CUT`, `WM_COPY`, `WM_PASTE` and
// `WM_CLEAR`, and asks its parent for colours with `WM_CTLCOLOREDIT`. Keys that it has no use for are posted
// on to the parent: escape, tab, the soft keys, return without `ES_WANTRETURN`, and up and down in a single
// line.

namespace orvane::platform {

inline constexpr std::u16string_view kEditClass = u"EDIT";

inline constexpr WindowStyle ES_MULTILINE = 0x0004;
inline constexpr WindowStyle ES_PASSWORD = 0x0020;
inline constexpr WindowStyle ES_AUTOVSCROLL = 0x0040;
inline constexpr WindowStyle ES_AUTOHSCROLL = 0x0080;
inline constexpr WindowStyle ES_NOHIDESEL = 0x0100;
inline constexpr WindowStyle ES_READONLY = 0x0800;
inline constexpr WindowStyle ES_WANTRETURN = 0x1000;
inline constexpr WindowStyle ES_NUMBER = 0x2000;

/// Answers the start and, in the high word, the end.
inline constexpr MessageId EM_GETSEL = 0x00B0;
/// From wParam to lParam; -1 is the end of the text.
inline constexpr MessageId EM_SETSEL = 0x00B1;
/// wParam: how many code units the user can enter; 0 for the default.
inline constexpr MessageId EM_LIMITTEXT = 0x00C5;
inline constexpr MessageId EM_CANUNDO = 0x00C6;
inline constexpr MessageId EM_UNDO = 0x00C7;
inline constexpr MessageId EM_EMPTYUNDOBUFFER = 0x00CD;

/// Notification codes of the `WM_COMMAND` that the parent is sent.
inline constexpr int EN_SETFOCUS = 0x0100;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int EN_CHANGE = 0x0300;

} // namespace orvane::platform
