#pragma once

#include "platform/base/flags.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace orvane::skin {

class CSettingsPage;

enum SettingItemFlag : std::uint32_t {
    /// Choosing the row posts its label as a command, with the row's address as the data.
    SIF_COMMAND = 0x1,
    SIF_SUBPAGE = 0x2,
    SIF_CHECK = 0x4,
    /// The radio rows of a page are one group.
    SIF_RADIO = 0x8,
    /// The check box shows and sets the value's bits in the bound word.
    SIF_BIND_MASK = 0x1000000,
    /// The radio button is selected while the bound word equals the value, and sets it.
    SIF_BIND_VALUE = 0x2000000,
    /// Choosing the row also goes back to the parent page.
    SIF_BACK = 0x4000000,
    SIF_SELECTED = 0x10000000,
    /// The second line starts with a hyphen.
    SIF_BULLET = 0x40000000,
    /// The second line starts with blanks.
    SIF_INDENT = 0x80000000,
};
using SettingItemFlags = Flags<SettingItemFlag>;

constexpr SettingItemFlags operator|(SettingItemFlag a, SettingItemFlag b)
{
    return {a, b};
}

/// A settings word, which must outlive the row, with the row's mask or value:
/// `{settings.flags, ViewerFlag::Dither}`, `{settings.zoom_mode, ZoomMode::FitDisplay}`.
struct SettingBinding {
    SettingBinding() = default;

    /// For a number or an enum.
    template <typename Word>
    SettingBinding(Word& word, std::type_identity_t<Word> row_value)
        : read([&word] { return static_cast<std::uint32_t>(word); }),
          write([&word](std::uint32_t bits) { word = static_cast<Word>(bits); }),
          value(static_cast<std::uint32_t>(row_value))
    {
    }

    template <typename Enum>
    SettingBinding(Flags<Enum>& word, std::type_identity_t<Flags<Enum>> mask)
        : read([&word] { return word.ToBits(); }),
          write([&word](std::uint32_t bits) { word = Flags<Enum>::FromBits(bits); }), value(mask.ToBits())
    {
    }

    std::function<std::uint32_t()> read;
    std::function<void(std::uint32_t)> write;
    std::uint32_t value = 0;
};

/// One row of a settings page.
struct SettingItem {
    SettingItemFlags flags;
    /// String ids of the two lines, 0 for none. They are also the title and the path of the row's page.
    int label = 0;
    int description = 0;
    /// When not empty, these stand in for the strings.
    std::u16string main_text;
    std::u16string second_text;
    SettingBinding binding;
    /// What a `SIF_SUBPAGE` row opens.
    std::unique_ptr<CSettingsPage> page;

    bool IsSelected() const { return flags.Has(SIF_SELECTED); }
    std::u16string GetMainLine() const;
    /// With its indent or bullet; empty when the row has none.
    std::u16string GetSecondLine() const;
};

/// Selects the row or not, as the word says.
void BindItem(SettingItem& item, SettingBinding binding);

} // namespace orvane::skin
