#pragma once

#include "platform/controls/edit_buffer.h"
#include "platform/controls/edit_layout.h"
#include "platform/controls/native_control.h"
#include "platform/window/keys.h"

namespace orvane::platform {

/// The window that edit.h describes. Its caret does not blink, so that an idle program sleeps.
class EditWindow final : public NativeControl {
public:
    EditWindow(WindowHandle window, const CreateStruct& create);

private:
    static constexpr std::size_t kDefaultLimit = 30000;

    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    std::optional<LResult> OnEditMessage(MessageId message, WParam wparam, LParam lparam);
    void OnStylus(MessageId message, Point point);
    void OnCharacter(char16_t character);
    void OnKey(KeyCode key);
    void OnShortcut(KeyCode key);
    std::optional<std::size_t> FindKeyTarget(KeyCode key) const;
    bool IsForParent(KeyCode key) const;

    bool IsEditable() const;
    void Insert(std::u16string_view text);
    void EraseTowards(std::size_t position);
    void Copy() const;
    bool Undo();
    void MoveCaret(std::size_t position, bool extend);
    void OnTextChanged();

    Rect GetTextRect() const;
    EditLayout MakeLayout() const;
    void ScrollToCaret();
    void Paint();
    void PaintText(DeviceContext& dc) const;

    EditBuffer buffer_;
    std::size_t limit_ = kDefaultLimit;
    Point scroll_;
    bool is_selecting_ = false;
    /// The first half of a character whose second is yet to come.
    char16_t high_surrogate_ = 0;
};

} // namespace orvane::platform
