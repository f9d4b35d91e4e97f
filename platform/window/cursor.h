#pragma once

namespace orvane::platform {

/// The handheld shows no cursor unless it is busy, so `None` is the desktop's ordinary pointer too.
enum class Cursor { None = 0, Arrow = 32512, Wait = 32514 };

/// Shows at once. Answers the previous cursor.
Cursor SetCursor(Cursor cursor);
Cursor GetCursor();

} // namespace orvane::platform
