#pragma once

#include "platform/base/geometry.h"
#include "platform/graphics/font.h"

#include <array>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

struct FT_FaceRec_;

namespace orvane::platform::detail {

/// Positions along a line of text count in 64ths of a pixel, which keeps small text evenly spaced.
using SubPixels = std::int64_t;
inline constexpr SubPixels kSubPixels = 64;

struct GlyphImage {
    /// Relative to the pen's pixel on the base line.
    Rect rect;
    std::vector<std::uint8_t> coverage;
};

/// All fonts share the faces, so one lock covers them: hold it around every use of a `ScaledFont`.
[[nodiscard]] std::unique_lock<std::recursive_mutex> LockFonts();

/// One face at one size, with the glyphs that have been used.
class ScaledFont {
public:
    explicit ScaledFont(LogFont log_font) : log_font_(std::move(log_font)) {}

    const LogFont& GetLogFont() const { return log_font_; }
    const TextMetrics& GetMetrics();
    SubPixels GetAdvance(char32_t character) { return GetGlyph(character).advance; }

    /// For a pen that stands `fraction` beyond a whole pixel. Valid until the next call on any font.
    const GlyphImage& GetImage(char32_t character, SubPixels fraction);

    void DropImages();

private:
    static constexpr int kPhases = 4;

    struct Glyph {
        FT_FaceRec_* face = nullptr;
        unsigned index = 0;
        SubPixels advance = 0;
        std::array<std::optional<GlyphImage>, kPhases> images;
    };

    void Load();
    Glyph& GetGlyph(char32_t character);
    Glyph LoadGlyph(char32_t character);
    GlyphImage Render(const Glyph& glyph, int phase) const;

    LogFont log_font_;
    FT_FaceRec_* face_ = nullptr;
    SubPixels em_ = 0;
    TextMetrics metrics_;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace orvane::platform::detail
