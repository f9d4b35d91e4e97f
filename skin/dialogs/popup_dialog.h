#pragma once

#include "skin/control/control.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

/// The "popupdlg" element. Its "fill" child is the panel's body, and the one named "title" its title bar.
class CPopupDlgStyle : public CControlStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    int GetTitleHeight() const { return values_.title_height; }
    int GetBorder() const { return values_.border; }
    /// 0 to 256.
    int GetOpacity() const { return values_.opacity; }
    int GetRound() const { return values_.round; }

private:
    struct Values {
        Values();
        int title_height;
        int border;
        int opacity = 256;
        int round = 0;
    };
    Values values_;
};

/// A dialog that is drawn as a panel over the present screen, and ends with `IDOK`, `IDCANCEL`, `IDYES` or
/// `IDNO`.
class CPopupDlg : public CControl {
public:
    explicit CPopupDlg(CControlStyle* style);
    /// With the style of the skin's top-level "popupdlg" element of that name, if there is one.
    explicit CPopupDlg(std::string_view element_name);

    using CControl::DoModal;
    /// Over the active view when there is no owner. Answers 0 at once when the style is no "popupdlg".
    virtual int DoModal(CControl* owner, BindingTable bindings);

    void Paint(CCanvas& canvas, const Rect& clip) override;
    void Layout(const Rect& parent_rect) override;
    Gestures OnPointer(GestureCode code, Point point, Point down) override;
    bool OnCommand(const Command& command) override;
};

} // namespace orvane::skin
