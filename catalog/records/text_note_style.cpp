/*
 * Two note styles are equal when every number and colour matches; the face text is compared only
 * after those agree.
 */
#include "catalog/records/text_note_style.h"

#include "platform/text/case.h"

namespace orvane::catalog {

bool operator==(const TextNoteStyle& a, const TextNoteStyle& b)
{
    return a.format == b.format && a.font_size == b.font_size && a.mode == b.mode &&
           a.text_color == b.text_color && a.back_color == b.back_color &&
           platform::EqualsNoCase(a.face, b.face);
}

} // namespace orvane::catalog
