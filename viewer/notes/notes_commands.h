/*
 * Numbers the commands that switch editing on and off, choose a tool, and add, colour, reorder or
 * remove notes.
 */
#pragma once

namespace orvane::viewer {

// What `CNotesCanvas::OnCommand` takes. The id of a drawing tab is that of its command.
inline constexpr int CMD_NOTES_BEGIN_EDITING = 750;
inline constexpr int CMD_NOTES_END_EDITING = 751;
inline constexpr int CMD_NOTES_SELECT = 752;
inline constexpr int CMD_NOTES_REMOVE_ALL = 753;
inline constexpr int CMD_NOTES_NO_CREATION = 754;
inline constexpr int CMD_NOTES_TEXT = 755;
inline constexpr int CMD_NOTES_FREEHAND = 756;
inline constexpr int CMD_NOTES_RECTANGLE = 757;
inline constexpr int CMD_NOTES_ELLIPSE = 758;
// Gives the selected note the canvas's present fill colour; without a selection nothing changes.
inline constexpr int CMD_NOTES_FILL_COLOR = 760;
inline constexpr int CMD_NOTES_LINE_COLOR = 761;
// Changes no note, and only has the window repainted.
inline constexpr int CMD_NOTES_REDRAW = 762;
// Removes the selected note if it is a text whose words are now empty.
inline constexpr int CMD_NOTES_TEXT_CHANGED = 763;
inline constexpr int CMD_NOTES_REMOVE = 764;
inline constexpr int CMD_NOTES_TO_TOP = 765;
inline constexpr int CMD_NOTES_TO_BOTTOM = 766;
inline constexpr int CMD_NOTES_RAISE = 767;
inline constexpr int CMD_NOTES_LOWER = 768;

} // namespace orvane::viewer
