#pragma once

#include <cstdint>
#include <string>

namespace orvane::platform {

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;
inline constexpr std::uint8_t CLEARTYPE_COMPAT_QUALITY = 6;

/// What a font is asked for with.
struct LogFont {
    /// In pixels: of the em when negative, of the whole line when positive. 0 is the system font's.
    int height = 0;
    /// 100 to 900; 0 is normal.
    int weight = 0;
    bool italic = false;
    /// Kept for those who read it back: all text is anti-aliased.
    std::uint8_t quality = 0;
    /// A face that the desktop does not have, or none, gives the system's face.
    std::u16string face_name;

    friend bool operator==(const LogFont&, const LogFont&) = default;
};

struct TextMetrics {
    /// Of one line.
    int height = 0;
    int ascent = 0;
    int descent = 0;
    int average_char_width = 0;
};

namespace detail {
class ScaledFont;
}

/// A cheap value that any thread may copy and draw with. There is nothing to free: faces and glyphs are
/// loaded on first use and cached by the platform.
class Font {
public:
    /// The system font.
    Font() = default;

    LogFont GetLogFont() const;
    TextMetrics GetMetrics() const;
    detail::ScaledFont& GetScaled() const;

    friend bool operator==(const Font&, const Font&) = default;

private:
    friend Font CreateFontIndirect(const LogFont& wanted);

    detail::ScaledFont* scaled_ = nullptr;
};

Font CreateFontIndirect(const LogFont& wanted);

/// An em of 12 border units, normal weight.
inline Font GetSystemFont()
{
    return {};
}

} // namespace orvane::platform
