/*
 * Finds a desktop font file for a requested font and opens it as a FreeType face, with two caches
 * in between. FindFace looks the request up in `matches`; a miss goes to Match, which has
 * fontconfig pick the nearest file, and then to Open, which keeps one face for each file and
 * index. Failures are stored as null in both maps, so they are not tried again.
 */
#include "platform/graphics/font_library.h"

#include "platform/base/scope_guard.h"
#include "platform/text/convert.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <map>
#include <tuple>

/// The leak checker asks for this, by this name. Fontconfig reaches some of its blocks by offsets, which the
/// checker cannot follow.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig";
}

/// The checker misjudges the thread-local storage of modules that have been unloaded, and crashes on it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" [[gnu::visibility("default")]] const char* __lsan_default_options()
{
    return "print_suppressions=0:intercept_tls_get_addr=0";
}

namespace orvane::platform::detail {
namespace {

using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;

/// The desktop's substitutions are left out on purpose: they would put some other face in the place of a
/// handheld's, where ours belongs.
Pattern MakePattern(const LogFont& font, char32_t character)
{
    Pattern pattern(FcPatternCreate(), FcPatternDestroy);
    // Families are added in order of preference: the requested name first, then the two fallbacks.
    // An empty name adds nothing, so Inter then leads.
    for (const std::string& family :
         {ToUtf8(font.face_name), std::string("Inter"), std::string("DejaVu Sans")}) {
        if (!family.empty())
            FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    }
    // A weight of 0 or less counts as normal, and 1000 is the top of the OpenType scale.
    const int weight = font.weight > 0 ? std::min(font.weight, 1000) : FW_NORMAL;
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeightFromOpenType(weight));
    FcPatternAddInteger(pattern.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddInteger(pattern.get(), FC_WIDTH, FC_WIDTH_NORMAL);
    FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
    FcPatternAddBool(pattern.get(), FC_COLOR, FcFalse);
    if (character != 0) {
        FcCharSet* characters = FcCharSetCreate();
        // The pattern takes its own reference to the set, so ours has to be released here.
        const ScopeGuard destroy([&] { FcCharSetDestroy(characters); });
        FcCharSetAddChar(characters, character);
        FcPatternAddCharSet(pattern.get(), FC_CHARSET, characters);
    }
    return pattern;
}

} // namespace

struct FontLibrary::Parts {
    FT_Face Match(const LogFont& font, char32_t character)
    {
        FcResult result = FcResultNoMatch;
        // `file` below points into this pattern, so the pattern must outlive the call to Open.
        const Pattern match(FcFontMatch(config, MakePattern(font, character).get(), &result),
                            FcPatternDestroy);
        FcChar8* file = nullptr;
        int index = 0;
        if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
            return nullptr;
        FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
        FT_Face face = Open(reinterpret_cast<const char*>(file), index);
        // Fontconfig gives the nearest font even if that one lacks the character, so the face
        // itself is asked. Glyph index 0 means that it is missing.
        return face && (character == 0 || FT_Get_Char_Index(face, character) != 0) ? face : nullptr;
    }

    FT_Face Open(const std::string& file, int index)
    {
        const auto [entry, is_new] = faces.try_emplace({file, index}, nullptr);
        // FreeType writes straight into the map's entry, which stays in place when others are
        // added.
        if (is_new && FT_New_Face(freetype, file.c_str(), index, &entry->second) != 0)
            entry->second = nullptr;
        // A face with bitmaps only stays in the map but is reported as null.
        return entry->second && FT_IS_SCALABLE(entry->second) ? entry->second : nullptr;
    }

    FcConfig* config = nullptr;
    FT_Library freetype = nullptr;
    std::map<std::pair<std::string, int>, FT_Face> faces;
    // MakePattern uses just these four parts of a request, so requests that differ in anything
    // else share an entry.
    std::map<std::tuple<std::u16string, int, bool, char32_t>, FT_Face> matches;
};

FontLibrary::FontLibrary() : parts_(std::make_unique<Parts>())
{
    // Without FreeType `config` stays null, which is the one sign of failure that FindFace checks.
    if (FT_Init_FreeType(&parts_->freetype) == 0)
        parts_->config = FcInitLoadConfigAndFonts();
}

FontLibrary::~FontLibrary()
{
    // This also closes each face still open, which is why the maps hold plain pointers.
    FT_Done_FreeType(parts_->freetype);
    if (parts_->config)
        FcConfigDestroy(parts_->config);
}

FT_Face FontLibrary::FindFace(const LogFont& font, char32_t character)
{
    if (!parts_->config)
        return nullptr;
    const auto [entry, is_new] =
        parts_->matches.try_emplace({font.face_name, font.weight, font.italic, character}, nullptr);
    if (is_new)
        entry->second = parts_->Match(font, character);
    return entry->second;
}

} // namespace orvane::platform::detail
