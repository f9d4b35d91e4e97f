#pragma once

#include "viewer/notes/draw_object.h"

#include <span>

// The form in which a picture's record keeps its notes: docs/formats/drawing-notes.md.
namespace orvane::viewer {

struct Notes {
    Size reference;
    NoteList objects;
};

/// Nothing for a blob that is not whole and sound. Records of unknown types are passed over.
std::optional<Notes> ReadNotesBlob(std::span<const std::uint8_t> blob);

/// No bytes for no notes. A stroke too long for one record becomes several; a text must be short enough for
/// its record's 16-bit size, as any is that was typed, read from a blob or that fits a picture's record.
std::vector<std::uint8_t> WriteNotesBlob(const Notes& notes);

} // namespace orvane::viewer
