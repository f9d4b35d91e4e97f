#pragma once

#include "platform/controls/native_control.h"
#include "platform/dialogs/dialog.h"

namespace orvane::platform {

/// The window of a dialog: it holds the controls, and offers its messages to the dialog procedure.
class DialogWindow final : public NativeControl {
public:
    DialogWindow(WindowHandle window, const CreateStruct&) : NativeControl(window) {}

    /// Makes the controls and starts the procedure. Answers whether that wants the first control focused.
    bool Initialize(const DialogTemplate& items, WindowProcedure procedure, LParam param);
    void AddItem(const DialogItem& item);

    void SetResult(LResult result) { result_ = result; }
    void End(int code) { end_code_ = code; }
    std::optional<int> GetEndCode() const { return end_code_; }

private:
    /// A control with an edge that follows the dialog's right one.
    struct Anchored {
        WindowHandle window;
        int left = 0;
        int right = 0;
    };

    LResult OnMessage(MessageId message, WParam wparam, LParam lparam) override;
    std::optional<LResult> OfferToProcedure(MessageId message, WParam wparam, LParam lparam);
    int ToX(int units) const;
    void FollowRightEdge() const;

    WindowProcedure procedure_ = nullptr;
    std::vector<Anchored> anchored_;
    LResult result_ = 0;
    std::optional<int> end_code_;
};

} // namespace orvane::platform
