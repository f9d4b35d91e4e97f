#pragma once

#include "platform/window/window.h"
#include "skin/controls/text_control.h"

namespace orvane::skin {

// An edit control's own flags. They are read when it first takes the focus.
inline constexpr ControlFlag EDITF_PASSWORD{0x1};
inline constexpr ControlFlag EDITF_MULTILINE{0x2};
inline constexpr ControlFlag EDITF_NUMBER{0x4};
inline constexpr ControlFlag EDITF_AUTOVSCROLL{0x8};
inline constexpr ControlFlag EDITF_AUTOHSCROLL{0x10};
inline constexpr ControlFlag EDITF_WANTRETURN{0x20};

/// The "edit" element: a "text" with the colours "bkgnd" and "border".
class CEditStyle : public CTextStyle {
public:
    void CopyFrom(const CSkinStyle& source) override;
    bool SetAttribute(std::string_view name, std::string_view value) override;

    /// The null brush without a background colour.
    platform::Brush GetBrush() const { return {background_}; }
    void DrawEdit(CCanvas& canvas, Rect rect, std::u16string_view text, ControlFlags state) const;

private:
    std::optional<ColorRef> background_ = Rgb(255, 255, 255);
    std::optional<ColorRef> border_ = Rgb(0, 0, 0);
};

/// A text field. It is painted like a label until it takes the focus; then a native edit window lies over it,
/// and the input panel is up.
class CEditCtrl : public CControl {
public:
    static constexpr int kMaxTypedLength = 94;

    explicit CEditCtrl(const Rect& rect = {}, int id = 0, std::u16string_view text = {});
    ~CEditCtrl() override;

    /// With what has been typed so far.
    const std::u16string& GetText();
    /// An open field has all of it selected.
    void SetText(std::u16string_view text);

    void Paint(CCanvas& canvas, const Rect& clip) override;
    void Layout(const Rect& parent_rect) override;
    bool OnEvent(ControlEvent event, CControl* other) override;
    void SetState(ControlFlags clear, ControlFlags set, Redraw redraw) override;

    /// The answer to `WM_CTLCOLOREDIT`: 0 unless it comes from an edit control's native window.
    static platform::LResult AnswerColorRequest(platform::WParam wparam, platform::LParam lparam);

private:
    static platform::LResult NativeProc(platform::WindowHandle window, platform::MessageId message,
                                        platform::WParam wparam, platform::LParam lparam);

    bool IsOpen() const;
    bool CreateNativeWindow();
    Rect GetNativeRect() const;
    void Open();
    void Close();

    std::u16string text_;
    platform::OwnedWindow native_;
    platform::WindowProcedure native_procedure_ = nullptr;
};

} // namespace orvane::skin
