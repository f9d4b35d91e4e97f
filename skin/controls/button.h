#pragma once

#include "skin/controls/image_control.h"

namespace orvane::skin {

class CTextCtrl;

/// The pressed look; for a check button, also that it is checked.
inline constexpr ControlFlag BTNF_PRESSED{0x4};
/// Holds 1 to 3 for the looks "Type1" to "Type3", and 0 for the button's own image.
inline constexpr ControlFlag BTNF_LOOK{0x3};

/// The codes that a button sends with its id.
enum ButtonNotification {
    /// A check button is checked now.
    BTNN_CHECKED = 1,
    /// A push button was tapped, or a check button is no longer checked.
    BTNN_CLICKED = 2,
};

/// The "button" element. Its "image" children "Pressed" and "Type1" to "Type3" are its other looks.
class CButtonStyle : public CImgCtrlStyle {
public:
    CButtonStyle() : CImgCtrlStyle(CTRLF_VISIBLE | CTRLF_FOCUSABLE) {}

    void DrawButton(CCanvas& canvas, const Rect& rect, ControlFlags state);

private:
    CImageStyle* FindTypeLook(int number) const;
};

/// A push button, or with `CTRLF_CHECK` a check button. Its label is its first "text" element without a name;
/// one named "Pressed" stands in for that while the button is pressed.
class CButton : public CControl {
public:
    /// Pictures that a button's owner may keep with it. The button itself does not draw them.
    struct Images {
        imaging::BitmapView normal;
        imaging::BitmapView pressed;
        imaging::BitmapView icon;
    };

    static constexpr int kNoUserValue = -1;

    explicit CButton(const Rect& rect = {}, int id = 0, std::u16string_view text = {},
                     int user_value = kNoUserValue, ControlFlags flags = CTRLF_VISIBLE | CTRLF_FOCUSABLE,
                     CButtonStyle* style = nullptr);

    /// Replaces all of the flags.
    void Setup(const Rect& rect, int id, std::u16string_view text, int user_value, ControlFlags flags);
    /// A null view keeps the one before. The rect grows around its middle to hold the icon.
    void SetImages(const Rect& rect, int id, const imaging::BitmapView* normal,
                   const imaging::BitmapView* pressed, int user_value, const imaging::BitmapView* icon);
    const Images& GetImages() const { return images_; }
    int GetUserValue() const { return user_value_; }

    /// Null before `OnCreate`, and when the skin gives the button none.
    CTextCtrl* GetLabel() const { return label_; }
    /// Does nothing without a label.
    void SetText(std::u16string_view text);

    /// Only `BTNF_PRESSED` and `CTRLF_DISABLED` count, and clearing wins. Sends no notification.
    void SetButtonState(ControlFlags set, ControlFlags clear);
    bool IsChecked() const { return HasFlag(BTNF_PRESSED); }
    void SetChecked(bool checked);
    /// See `BTNF_LOOK`.
    void SetLook(int number);

    void OnCreate(CControl* parent) override;
    void Paint(CCanvas& canvas, const Rect& clip) override;
    CControl* HitTest(Point point) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;

private:
    void ShowLabelForState();
    Gestures OnPress();
    void OnRelease(GestureCode code, Point point, Point down);

    CTextCtrl* label_ = nullptr;
    CTextCtrl* pressed_label_ = nullptr;
    int user_value_ = kNoUserValue;
    Images images_;
};

} // namespace orvane::skin
