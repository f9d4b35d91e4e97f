/*
 * Names TIFF as the format for the shared picture reader target.
 */
#include "fuzz/imaging/picture_reader.h"

const std::u16string_view orvane::test::kFuzzedExtension = u"tif";
