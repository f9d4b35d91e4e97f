/*
 * Hands out fonts as pointers into one shared list of scaled fonts, which are filled in on demand
 * through FreeType. CreateFontIndirect merely finds or adds an entry; the face is looked up when
 * metrics or a glyph are first wanted, and a glyph is rendered when its image is. All of this
 * changes shared state, so it has to run under the lock from LockFonts.
 */
#include "platform/graphics/font.h"

#include "platform/base/lasting.h"
#include "platform/files/names.h"
#include "platform/graphics/font_library.h"
#include "platform/graphics/scaled_font.h"
#include "platform/window/metrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H

#include <cmath>
#include <cstdlib>
#include <list>

namespace orvane::platform {
namespace detail {
namespace {

constexpr int kSystemFontUnits = 12;
constexpr int kLargestHeight = 4096;
/// An empty square, which is calmer than the face's own mark for a character that no font has.
constexpr char32_t kMissingCharacter = 0x25A1;
/// Zooming over a text note asks for size after size.
constexpr std::size_t kImageCacheBytes = std::size_t{8} << 20;

struct Fonts {
    // Recursive, because GetMetrics of the system font takes the lock and then reaches
    // CreateFontIndirect, which takes it again.
    std::recursive_mutex mutex;
    std::unique_ptr<FontLibrary> library;
    // A list, since a Font holds the address of an element and later additions must not move it.
    std::list<ScaledFont> scaled;
    std::size_t image_bytes = 0;
};

Fonts& GetFonts()
{
    return Lasting<Fonts>();
}

FontLibrary& GetLibrary()
{
    Fonts& fonts = GetFonts();
    if (!fonts.library)
        fonts.library = std::make_unique<FontLibrary>();
    return *fonts.library;
}

/// Pixels are blended as they are stored, not in linear light, which makes light text on a dark ground look
/// thin. This gives the edges their weight back.
std::uint8_t Strengthen(std::uint8_t coverage)
{
    // The ends stay put and the middle rises: 0 and 255 are unchanged, while 128 becomes 128 + 21
    // = 149.
    return static_cast<std::uint8_t>(coverage + coverage * (255 - coverage) / 768);
}

bool IsInvisible(char32_t character)
{
    const bool is_format = (character >= 0x200B && character <= 0x200F) || character == 0xFEFF;
    const bool is_variation_selector = character >= 0xFE00 && character <= 0xFE0F;
    return is_format || is_variation_selector;
}

} // namespace

std::unique_lock<std::recursive_mutex> LockFonts()
{
    return std::unique_lock(GetFonts().mutex);
}

const TextMetrics& ScaledFont::GetMetrics()
{
    if (em_ == 0)
        Load();
    return metrics_;
}

void ScaledFont::Load()
{
    face_ = GetLibrary().FindFace(log_font_);
    const double ascent = face_ ? static_cast<double>(face_->ascender) / face_->units_per_EM : 1;
    const double descent = face_ ? static_cast<double>(-face_->descender) / face_->units_per_EM : 0.2;
    const int height = std::clamp(log_font_.height, -kLargestHeight, kLargestHeight);
    // A negative height is the em itself, a positive one the whole line. With an ascent of 0.9 and
    // a descent of 0.3, a height of 24 gives an em of 20, and -20 gives a line of 24.
    const double em = height < 0 ? -height : height / std::max(ascent + descent, 1.0);

    // Set before any glyph is looked up: GetGlyph takes 0 for not loaded and would enter Load
    // again.
    em_ = std::lround(em * kSubPixels);
    metrics_.height = height < 0 ? static_cast<int>(std::lround(em * (ascent + descent))) : height;
    metrics_.descent = static_cast<int>(std::lround(em * descent));
    // Taken as the remainder, so that the two add up to the height. Rounded separately, 13.5 and
    // 4.5 would make 14 + 5 = 19 in a line of 18.
    metrics_.ascent = metrics_.height - metrics_.descent;
    metrics_.average_char_width = static_cast<int>((GetAdvance(U'x') + kSubPixels / 2) / kSubPixels);
}

ScaledFont::Glyph& ScaledFont::GetGlyph(char32_t character)
{
    if (em_ == 0)
        Load();
    const auto found = glyphs_.find(character);
    return found != glyphs_.end() ? found->second : glyphs_[character] = LoadGlyph(character);
}

ScaledFont::Glyph ScaledFont::LoadGlyph(char32_t character)
{
    if (!face_ || IsInvisible(character))
        return {};
    character = character < U' ' ? U' ' : ToDisplayCharacter(character);
    Glyph glyph{face_, FT_Get_Char_Index(face_, character)};
    // FreeType answers 0 for a character that the face lacks. Another face that has it is tried
    // next, then the square from the font's own face.
    if (glyph.index == 0) {
        if (FT_Face fallback = GetLibrary().FindFace(log_font_, character))
            glyph = {fallback, FT_Get_Char_Index(fallback, character)};
        else
            glyph.index = FT_Get_Char_Index(face_, kMissingCharacter);
    }
    FT_Fixed advance = 0;
    FT_Get_Advance(glyph.face, glyph.index, FT_LOAD_NO_SCALE, &advance);
    glyph.advance = advance * em_ / glyph.face->units_per_EM;
    return glyph;
}

const GlyphImage& ScaledFont::GetImage(char32_t character, SubPixels fraction)
{
    Glyph& glyph = GetGlyph(character);
    // The fraction must be at least 0 and below kSubPixels, or the phase falls outside the images.
    const int phase = static_cast<int>(fraction * kPhases / kSubPixels);
    std::optional<GlyphImage>& image = glyph.images[phase];
    if (!image) {
        Fonts& fonts = GetFonts();
        // Dropping comes before rendering, so the new image survives. It ends the life of images
        // handed out earlier, of whichever font, so a caller must be done with one before asking
        // for the next.
        if (fonts.image_bytes > kImageCacheBytes) {
            for (ScaledFont& font : fonts.scaled)
                font.DropImages();
            fonts.image_bytes = 0;
        }
        image = Render(glyph, phase);
        fonts.image_bytes += image->coverage.size();
    }
    return *image;
}

void ScaledFont::DropImages()
{
    for (auto& [character, glyph] : glyphs_)
        glyph.images = {};
}

// Sets the size each time, since a FreeType face has one current size and may have been left at
// another. At 72 dpi a point is a pixel, so em_ goes in unconverted. A failure gives an empty
// image, which GetImage caches like any other.
GlyphImage ScaledFont::Render(const Glyph& glyph, int phase) const
{
    // Light hinting sharpens the horizontal strokes and leaves the spacing alone.
    if (!glyph.face || FT_Set_Char_Size(glyph.face, 0, em_, 72, 72) != 0 ||
        FT_Load_Glyph(glyph.face, glyph.index, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    FT_GlyphSlot slot = glyph.face->glyph;
    FT_Outline_Translate(&slot->outline, phase * kSubPixels / kPhases, 0);
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_LIGHT) != 0 || slot->bitmap.pixel_mode != FT_PIXEL_MODE_GRAY)
        return {};

    const Size size{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows)};
    // FreeType counts bitmap_top upwards from the baseline, while rows here run downwards: 10
    // above it becomes a top of -10.
    GlyphImage image{Rect::At({slot->bitmap_left, -slot->bitmap_top}, size), {}};
    image.coverage.reserve(static_cast<std::size_t>(size.width) * size.height);
    for (int y = 0; y < size.height; ++y) {
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        std::transform(row, row + size.width, std::back_inserter(image.coverage), Strengthen);
    }
    return image;
}

} // namespace detail

Font CreateFontIndirect(const LogFont& wanted)
{
    LogFont log_font = wanted;
    // Resolved before the search, so that 0 and the same height given outright share one entry and
    // compare equal as fonts.
    if (log_font.height == 0)
        log_font.height = -BorderUnits(detail::kSystemFontUnits);

    const auto lock = detail::LockFonts();
    std::list<detail::ScaledFont>& scaled = detail::GetFonts().scaled;
    const auto found = std::find_if(scaled.begin(), scaled.end(), [&](const detail::ScaledFont& font) {
        return font.GetLogFont() == log_font;
    });
    Font font;
    font.scaled_ = found != scaled.end() ? &*found : &scaled.emplace_back(log_font);
    return font;
}

detail::ScaledFont& Font::GetScaled() const
{
    return scaled_ ? *scaled_ : *CreateFontIndirect({.weight = FW_NORMAL}).scaled_;
}

LogFont Font::GetLogFont() const
{
    return GetScaled().GetLogFont();
}

TextMetrics Font::GetMetrics() const
{
    const auto lock = detail::LockFonts();
    return GetScaled().GetMetrics();
}

} // namespace orvane::platform
