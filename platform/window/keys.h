#pragma once

namespace orvane::platform {

/// A `VK_` code; letters and digits have their upper-case ASCII codes.
using KeyCode = int;

inline constexpr KeyCode VK_LBUTTON = 0x01;
inline constexpr KeyCode VK_BACK = 0x08;
inline constexpr KeyCode VK_TAB = 0x09;
inline constexpr KeyCode VK_RETURN = 0x0D;
inline constexpr KeyCode VK_SHIFT = 0x10;
inline constexpr KeyCode VK_CONTROL = 0x11;
inline constexpr KeyCode VK_MENU = 0x12;
inline constexpr KeyCode VK_ESCAPE = 0x1B;
inline constexpr KeyCode VK_SPACE = 0x20;
inline constexpr KeyCode VK_PRIOR = 0x21;
inline constexpr KeyCode VK_NEXT = 0x22;
inline constexpr KeyCode VK_END = 0x23;
inline constexpr KeyCode VK_HOME = 0x24;
inline constexpr KeyCode VK_LEFT = 0x25;
inline constexpr KeyCode VK_UP = 0x26;
inline constexpr KeyCode VK_RIGHT = 0x27;
inline constexpr KeyCode VK_DOWN = 0x28;
inline constexpr KeyCode VK_INSERT = 0x2D;
inline constexpr KeyCode VK_DELETE = 0x2E;
inline constexpr KeyCode VK_F1 = 0x70;
inline constexpr KeyCode VK_F2 = 0x71;

/// As of the message last taken from the queue. `VK_LBUTTON` is the stylus.
bool IsKeyDown(KeyCode key);

} // namespace orvane::platform
