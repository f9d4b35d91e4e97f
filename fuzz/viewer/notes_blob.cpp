#include "viewer/notes/notes_blob.h"

#include <cstdlib>

using namespace orvane::viewer;

// What is read is written again, and that reads back to itself.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::optional<Notes> notes = ReadNotesBlob(std::span(data, size));
    if (!notes)
        return 0;
    const std::vector<std::uint8_t> blob = WriteNotesBlob(*notes);
    if (notes->objects.empty())
        return blob.empty() ? 0 : (std::abort(), 0);
    const std::optional<Notes> again = ReadNotesBlob(blob);
    if (!again || WriteNotesBlob(*again) != blob)
        std::abort();
    return 0;
}
