/*
 * Holds text ids for the notes, among them the title of the text note dialog.
 */
#pragma once

namespace orvane::viewer {

inline constexpr int IDS_TEXT_NOTE = 21002;
inline constexpr int IDS_NOTES_FULL = 21003;

} // namespace orvane::viewer
