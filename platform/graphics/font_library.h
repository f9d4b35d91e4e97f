#pragma once

#include "platform/graphics/font.h"

#include <memory>
#include <vector>

struct FT_FaceRec_;

namespace orvane::platform::detail {

/// The desktop's font files, found through fontconfig and opened with FreeType. Not for two threads at once.
class FontLibrary {
public:
    FontLibrary();
    ~FontLibrary();

    /// The face for a font, or with `character` one that has it. Null when there is none. Faces live as long
    /// as the library.
    FT_FaceRec_* FindFace(const LogFont& font, char32_t character = 0);

private:
    struct Parts;
    std::unique_ptr<Parts> parts_;
};

} // namespace orvane::platform::detail
