/*
 * Runs push and check buttons on one flag, `BTNF_PRESSED`, which is both the pressed look and the
 * checked state. The press changes it at once so that the stylus gets an answer, and the release
 * keeps it, undoes it or lets the button spring back. A command goes out last, after the state is
 * settled. Painting reads the same flag to choose the picture and which of the two labels shows.
 */
#include "skin/controls/button.h"

#include "platform/text/case.h"
#include "skin/controls/text_control.h"

namespace orvane::skin {

namespace {

constexpr std::string_view kPressedName = "Pressed";

/// Makes one direction of a rect as long as the icon, around the middle of the picture that it had room for.
void GrowForIcon(int& start, int& end, int picture, int icon)
{
    // A picture of 20 from 10 to 30 with an icon of 32 gives a margin of 6, so the rect runs from
    // 4 to 36 around the same middle. An icon one pixel longer gives a margin of 0 and changes
    // nothing.
    const int margin = (icon - picture) / 2;
    if (margin > 0) {
        start -= margin;
        end = start + icon;
    }
}

} // namespace

CImageStyle* CButtonStyle::FindTypeLook(int number) const
{
    const std::string prefix = "Type" + std::to_string(number);
    for (const foundation::XmlNode& child : GetChildElements()) {
        // The name need only begin with the prefix, in either case, and the first such image wins.
        if (GetElementType(child) == SkinElementType::Image && platform::StartsWithNoCase(child.name, prefix))
            return GetElementStyle<CImageStyle>(child);
    }
    return nullptr;
}

void CButtonStyle::DrawButton(CCanvas& canvas, const Rect& rect, ControlFlags state)
{
    CImageStyle* look = state.Has(BTNF_PRESSED) ? GetImageStyle(kPressedName) : nullptr;
    // `BTNF_LOOK` sits in the lowest bits, so the masked flags are the number itself. A pressed
    // button without a "Pressed" picture gets here too and keeps its type look.
    if (!look && state.HasAny(BTNF_LOOK))
        look = FindTypeLook(static_cast<int>((state & BTNF_LOOK).ToBits()));
    (look ? *look : GetImage()).DrawDefault(canvas, rect);
}

CButton::CButton(const Rect& rect, int id, std::u16string_view text, int user_value, ControlFlags flags,
                 CButtonStyle* style)
    : CControl({}, 0, style)
{
    Setup(rect, id, text, user_value, flags);
}

void CButton::Setup(const Rect& rect, int id, std::u16string_view text, int user_value, ControlFlags flags)
{
    rect_ = rect;
    SetId(id);
    user_value_ = user_value;
    flags_ = flags;
    SetText(text);
}

void CButton::SetImages(const Rect& rect, int id, const imaging::BitmapView* normal,
                        const imaging::BitmapView* pressed, int user_value, const imaging::BitmapView* icon)
{
    rect_ = rect;
    SetId(id);
    user_value_ = user_value;
    // This replaces the flags as a whole, so a pressed state or a chosen look is gone as well.
    flags_ = CTRLF_NOPOINTER;
    if (normal)
        images_.normal = *normal;
    if (pressed)
        images_.pressed = *pressed;
    if (!icon)
        return;

    images_.icon = *icon;
    // The pressed picture gives the size when there is no normal one. Pictures kept from an
    // earlier call count here too.
    const imaging::BitmapView& face = images_.normal.GetSize().IsEmpty() ? images_.pressed : images_.normal;
    GrowForIcon(rect_.left, rect_.right, face.width, icon->width);
    GrowForIcon(rect_.top, rect_.bottom, face.height, icon->height);
}

void CButton::SetText(std::u16string_view text)
{
    if (label_)
        label_->SetText(text);
}

void CButton::SetButtonState(ControlFlags set, ControlFlags clear)
{
    constexpr ControlFlags kButtonState = BTNF_PRESSED | CTRLF_DISABLED;
    const ControlFlags before = flags_;
    SetState(clear & kButtonState, set & kButtonState, Redraw::Yes);
    // The label follows the disabled state but not the pressed one, which `ShowLabelForState`
    // deals with.
    if (label_)
        label_->SetState(clear & CTRLF_DISABLED, set & CTRLF_DISABLED, Redraw::Yes);
    if (flags_ != before)
        Invalidate();
}

void CButton::SetChecked(bool checked)
{
    // The set mask is the same in both cases; unchecking relies on clearing winning over setting.
    SetButtonState(BTNF_PRESSED, checked ? ControlFlags() : BTNF_PRESSED);
}

void CButton::SetLook(int number)
{
    // Just the two look bits of the number are used, so 5 selects look 1. The other flags stay.
    flags_ = flags_.Without(BTNF_LOOK) | (ControlFlags::FromBits(number) & BTNF_LOOK);
    Invalidate();
}

void CButton::OnCreate(CControl* /*parent*/)
{
    if (!label_)
        label_ = dynamic_cast<CTextCtrl*>(FindByType({}, SkinElementType::Text));
    if (!pressed_label_)
        pressed_label_ = dynamic_cast<CTextCtrl*>(FindByType(kPressedName, SkinElementType::Text));
}

void CButton::Paint(CCanvas& canvas, const Rect& clip)
{
    if (auto* style = GetStyleAs<CButtonStyle>())
        style->DrawButton(canvas, rect_, flags_);
    // The labels must be switched before the children are painted, or this pass would show the
    // label of the previous state.
    ShowLabelForState();
    PaintChildren(canvas, clip);
}

void CButton::ShowLabelForState()
{
    if (!label_ || !pressed_label_)
        return;
    const bool pressed = HasFlag(BTNF_PRESSED);
    // The text is copied at each pressed paint, so `SetText` needs to change the normal label
    // alone.
    if (pressed)
        pressed_label_->SetText(label_->GetText());
    pressed_label_->Show(pressed);
    label_->Show(!pressed);
}

CControl* CButton::HitTest(Point point)
{
    // The button answers for its children as well, so a press on the label is a press on the
    // button.
    return IsVisible() && rect_.Contains(point) ? this : nullptr;
}

Gestures CButton::OnPointer(GestureCode code, Point point, Point down)
{
    if (code.phase == GesturePhase::Query)
        return OnPress();
    if (code.phase == GesturePhase::Release)
        OnRelease(code, point, down);
    return {};
}

Gestures CButton::OnPress()
{
    // Both flags together mean a check button that is checked, and it becomes unchecked. Any other
    // button takes the pressed look.
    SetChecked(!HasFlag(CTRLF_CHECK | BTNF_PRESSED));
    Update();
    // With a free drag no direction is decided, so sliding off the button and back can still end
    // in a click.
    return HasFlag(CTRLF_LONGPRESS) ? Gesture::FreeDrag | Gesture::Hold : Gesture::FreeDrag;
}

void CButton::OnRelease(GestureCode code, Point point, Point down)
{
    const bool held = code.gestures.HasAny(Gesture::LongPress | Gesture::Hold);
    const bool clicked = !held && rect_.Contains(point);
    // A push button springs back in any case. A check button was already switched by `OnPress`, so
    // without a click it is switched again: checked, unchecked by the press, then checked once
    // more.
    if (!HasFlag(CTRLF_CHECK))
        SetChecked(false);
    else if (!clicked)
        SetChecked(!IsChecked());
    Update();

    // These come last: whoever handles the command may destroy the button.
    if (held)
        CControl::OnPointer(code, point, down);
    else if (clicked && GetId() != 0)
        SendCommand({GetId(), IsChecked() ? BTNN_CHECKED : BTNN_CLICKED});
}

} // namespace orvane::skin
