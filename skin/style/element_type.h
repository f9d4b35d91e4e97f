#pragma once

#include <cstdint>

namespace orvane::skin {

/// What an element of the skin description is. From `Control` on they take a place on the screen; those below
/// are the resources that styles refer to.
enum class SkinElementType : std::uint32_t {
    None = 0,
    Application = 3,
    Macros = 4,
    Defaults = 5,
    Effect = 20,
    Image = 21,
    Color = 0x100,
    Fill = 0x200,
    Font = 0x400,
    Pen = 0x800,
    Control = 0x8000,
    ScrollBar = 0x8001,
    LetterBar = 0x8002,
    ListView = 0x8003,
    Grid = 0x8004,
    Button = 0x8016,
    TabCtrl = 0x8017,
    BoxCtrl = 0x8018,
    Text = 0x8019,
    Edit = 0x801A,
    Menu = 0x801B,
    Slider = 0x801C,
    ImgCtrl = 0x801D,
    ImageView = 0x801E,
    PopupDlg = 0x801F,
};

constexpr bool IsControlElement(SkinElementType type)
{
    return (static_cast<std::uint32_t>(type) & 0xFFF00) ==
           static_cast<std::uint32_t>(SkinElementType::Control);
}

} // namespace orvane::skin
