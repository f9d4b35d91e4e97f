#pragma once

#include <string>

namespace orvane::viewer {

inline constexpr int IDC_NOTE_TEXT = 100;

/// Asks for the words of a new text note, over the active view. Empty when the user gives none or cancels.
std::u16string AskForNoteText();

} // namespace orvane::viewer
