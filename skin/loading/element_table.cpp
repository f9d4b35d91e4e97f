/*
 * Ties each kind of skin element to its tag and to the functions that make its style and, for some
 * kinds, its control. Small templates turn classes into plain function pointers, and these fill
 * one constant table. Lookups by type scan that table and hand out pointers into it, so nothing
 * has to be set up first and no state changes.
 */
#include "skin/loading/element_table.h"

#include "skin/controls/box_control.h"
#include "skin/controls/button.h"
#include "skin/controls/edit_control.h"
#include "skin/controls/image_control.h"
#include "skin/controls/slider.h"
#include "skin/controls/tab_control.h"
#include "skin/controls/text_control.h"
#include "skin/dialogs/popup_dialog.h"
#include "skin/list/list_view.h"
#include "skin/menu/menu_style.h"
#include "skin/scroll/scroller_style.h"
#include "skin/style/control_style.h"
#include "skin/style/image_style.h"
#include "skin/style/resource_styles.h"
#include "skin/view/image_view.h"

#include <algorithm>

namespace orvane::skin {

namespace {

template <typename Class>
std::unique_ptr<CSkinStyle> Style()
{
    return std::make_unique<Class>();
}

// The caption is dropped; the parameter is there so that the signature fits `make_control`.
template <typename Class>
std::unique_ptr<CControl> Control(std::u16string_view /*caption*/)
{
    return std::make_unique<Class>();
}

/// For a class that is constructed from a rect, an id and a text.
template <typename Class>
std::unique_ptr<CControl> Captioned(std::u16string_view caption)
{
    return std::make_unique<Class>(Rect(), 0, caption);
}

using Type = SkinElementType;

// A row that stops after its style leaves `make_control` null by the member's default. A list
// takes two rows: "listview" makes the control with a plain `CControlStyle`, while "grid" makes
// only the `CListStyle` that gives it its look.
constexpr ElementKind kElementKinds[] = {
    // What controls paint with
    {Type::Fill, "fill", Style<CFillStyle>},
    {Type::Pen, "pen", Style<CPenStyle>},
    {Type::Color, "color", Style<CColorStyle>},
    {Type::Font, "font", Style<CFontStyle>},
    {Type::Image, "image", Style<CImageStyle>},
    {Type::Effect, "effect", Style<CEffectStyle>},

    // Simple controls
    {Type::Control, "control", Style<CControlStyle>, Control<CControl>},
    {Type::ImgCtrl, "imgctrl", Style<CImgCtrlStyle>, Control<CImgCtrl>},
    {Type::Button, "button", Style<CButtonStyle>, Captioned<CButton>},
    {Type::Text, "text", Style<CTextStyle>, Captioned<CTextCtrl>},
    {Type::Edit, "edit", Style<CEditStyle>, Captioned<CEditCtrl>},

    // Lists and their bars
    {Type::ListView, "listview", Style<CControlStyle>, Control<CListView>},
    {Type::Grid, "grid", Style<CListStyle>},
    {Type::ScrollBar, "scrollbar", Style<CScrollerStyle>},
    {Type::LetterBar, "letterbar", Style<CLetterBarStyle>},

    // Menus, dialogs and the other controls
    {Type::PopupDlg, "popupdlg", Style<CPopupDlgStyle>},
    {Type::Menu, "menu", Style<CMenuStyle>},
    {Type::BoxCtrl, "boxctrl", Style<CBoxStyle>, Captioned<CBoxCtrl>},
    {Type::TabCtrl, "tabctrl", Style<CTabStyle>, Control<CTabCtrl>},
    {Type::Slider, "slider", Style<CSliderStyle>, Control<CSlider>},
    {Type::ImageView, "imageview", Style<CImageViewStyle>, Control<CImageView>},
};

} // namespace

// The table has static storage, so the span and pointers to its rows stay valid for good.
std::span<const ElementKind> GetElementKinds()
{
    return kElementKinds;
}

const ElementKind* FindElementKind(SkinElementType type)
{
    // The first match wins, so a second row for the same type would never be found here.
    const auto* found = std::find_if(std::begin(kElementKinds), std::end(kElementKinds),
                                     [type](const ElementKind& kind) { return kind.type == type; });
    return found == std::end(kElementKinds) ? nullptr : found;
}

std::unique_ptr<CSkinStyle> CreateSkinStyle(SkinElementType type)
{
    const ElementKind* kind = FindElementKind(type);
    // `make_style` is called unchecked: every row must supply one.
    return kind ? kind->make_style() : nullptr;
}

} // namespace orvane::skin
