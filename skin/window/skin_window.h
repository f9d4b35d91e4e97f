#pragma once

#include "foundation/memory/dib.h"
#include "skin/control/control.h"
#include "skin/window/control_timers.h"
#include "skin/window/wnd_object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace orvane::skin {

class IFrameCallback;

/// Lays the root out again for the size in `lparam`.
inline constexpr platform::MessageId WM_SKIN_RELAYOUT = 0x7F38;
/// The last message of a window: it unbinds the object.
inline constexpr platform::MessageId WM_SKIN_DETACH = 0x7FFF;

/// The `wparam` of a `WM_COMMAND` that, when posted, ends the innermost modal run with 0.
inline constexpr platform::WParam kEndModalMarker = 0xFFFFE;

enum class InputFlag {
    /// The stylus is down and being tracked.
    Stylus = 0x1,
    Animation = 0x2,
};
Flags<InputFlag> GetInputFlags();
void SetInputFlag(InputFlag flag, bool on);

/// The canvas that all controls paint into; null while there is no frame.
CCanvas* GetCurrentCanvas();
void SetCurrentCanvas(CCanvas* canvas);

enum class RelayoutReason { Size = 0, SipShown = 1, SipHidden = 2, Requested = 4 };

/// A real window that shows one tree of controls at a time, its root, and turns messages into calls on them.
/// It owns no control. UI thread only; other threads post to its handle.
class CSkinWindow : public CWndObject {
public:
    CSkinWindow();
    ~CSkinWindow() override;

    /// The procedure of skinned windows. The creation parameter is the `CSkinWindow`.
    static platform::LResult WndProcStatic(platform::WindowHandle window, platform::MessageId message,
                                           platform::WParam wparam, platform::LParam lparam);
    virtual platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                         platform::LParam lparam);

    const Rect& GetClientRect() const { return client_rect_; }
    void Invalidate();
    void Invalidate(const Rect& area);
    /// Paints at once whatever is invalid.
    void Update();
    void PostMessage(platform::MessageId message, platform::WParam wparam = 0,
                     platform::LParam lparam = 0) const;
    platform::LResult SendMessage(platform::MessageId message, platform::WParam wparam = 0,
                                  platform::LParam lparam = 0) const;

    // Roots

    /// The displayed root, or null.
    CControl* GetRoot() const { return root_; }
    /// Hides the present root and displays a tree that has been built before. Answers the previous root.
    CControl* SwitchRoot(CControl* control, Visible visible, UpdateNow update);
    /// Builds a dialog's tree and displays it over the present root, until its `EndModal`.
    void SetRootControl(CControl& control, BindingTable bindings);
    /// While a tree is being built nothing is invalidated or painted.
    bool IsBuildingTree() const { return building_tree_; }

    /// Dispatches messages until the root's run is ended, and answers its code: 0 when the window goes or the
    /// program is quitting.
    virtual int RunModalLoop();
    /// Ends the innermost run, once the present message has been handled.
    void EndModalLoop(int code);

    // Timers: see `CControl::SetTimer`

    int SetControlTimer(CControl& control, int id, int milliseconds);
    void KillControlTimer(const CControl& control, int& id);
    /// Those of one control, or with null of all. True when there were any.
    bool KillControlTimers(const CControl* control);
    CControl* FindTimerOwner(int id) const { return timers_.FindOwner(id); }

    /// Shows one frame after another until the callback has had enough. No message is handled meanwhile.
    void RunAnimation(IFrameCallback& callback, std::uint32_t frame_ms);
    /// Follows a press to its end and reports it to the control under it. False when that wants none of it.
    bool TrackStylus(Point down);

protected:
    /// False fails the window's creation.
    virtual bool OnCreate();
    virtual void Paint(platform::DeviceContext& dc, const Rect& area);
    virtual void Relayout(RelayoutReason reason);
    virtual void OnDestroy() {}
    /// The object has lost its window.
    virtual void OnDetach() {}
    /// What the root has declined. True means handled.
    virtual bool OnCommand(const Command& command);
    /// The answer, when it is handled.
    virtual std::optional<platform::LResult> OnNotify(platform::NotifyHeader& notification);

    void RefreshClientRect();
    /// For destructors: destroys a window that is still there, without letting it call into this object.
    void DropWindow();

private:
    friend class CControl;

    /// A root that lies over another one, its parent.
    struct Popup {
        CControl* control = nullptr;
        /// What shows around the popup; empty when it covers the window.
        foundation::OwnedDib background;
    };
    struct ModalRun {
        const CControl* dialog = nullptr;
        std::optional<int> code;
        bool has_loop = false;
    };

    std::optional<platform::LResult> RouteToControls(const platform::Message& message);
    std::optional<platform::LResult> RouteToRoot(const platform::Message& message);
    std::optional<platform::LResult> RouteToKeyTarget(const platform::Message& message);
    std::optional<platform::LResult> HandleMessage(const platform::Message& message);
    void HandlePaint();
    void HandleSize(const platform::Message& message);
    bool HandleInputPanel(const platform::Message& message);
    void HandleActivation(bool active);
    void HandleOrientation(platform::WParam orientation);
    void HandleDestroy(const platform::Message& message);
    /// The back key, when no control has a use for it.
    bool CancelDialog();

    Rect GetPlaceOf(const CControl& root) const;
    void LayoutRoot(CControl& root);
    void ShowRoot(UpdateNow update);
    int PumpModalRun();
    int RunDialog(CControl& dialog, CControl* owner, BindingTable bindings, UpdateNow update);
    /// False when the control is not running modally.
    bool EndDialog(const CControl& dialog, int code);
    /// Drops every pointer that the window has to the control.
    void ForgetControl(const CControl& control);

    Popup* FindPopup(const CControl& control);
    void CaptureBackground(Popup& popup, CCanvas& canvas);
    void ReleaseBackground(const CControl& popup);
    void PaintRoot(CControl& root, CCanvas& canvas, const Rect& area);
    void RepaintBackground(Popup& popup, CCanvas& canvas);

    CControl* root_ = nullptr;
    Rect client_rect_;
    CControlTimers timers_;
    std::vector<Popup> popups_;
    std::vector<ModalRun> modal_runs_;
    bool building_tree_ = false;
    /// The canvas is not copied to the screen after a paint.
    bool holding_screen_ = false;
    bool active_ = false;
    /// In degrees, to be put back when another program comes to the front.
    int rotation_found_ = 0;
};

/// The root that the frame displays, which owns popups that are given no owner. Null without a frame.
CControl* GetActiveView();

} // namespace orvane::skin
