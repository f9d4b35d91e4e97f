#pragma once

#include "skin/paint/canvas.h"
#include "skin/window/skin_window.h"

#include <string>

namespace orvane::skin {

/// Posted by the frame to itself, to go full-screen once an activation has settled.
inline constexpr platform::MessageId WM_SKIN_FULLSCREEN = 0x82DC;

/// Like `IDCLOSE`, this destroys the frame's window.
inline constexpr int CMD_APP_EXIT = 0xE141;

struct FrameOptions {
    /// "GrpFrame" when empty.
    std::u16string_view class_name;
    /// When given, its tree is built and displayed. It stays the caller's.
    CControl* root = nullptr;
    /// The root's style; "mainwnd" when null.
    CControlStyle* style = nullptr;
    /// Of the icon and of the title's string.
    int resource_id = 0;
    /// Hides the taskbar while the window is active.
    bool full_screen = false;
    /// Otherwise the window appears only after the root's tree has been built.
    bool visible = true;
};

enum class Force : bool { No, Yes };

/// The program's top-level window. It covers the screen, owns the canvas that all controls paint into,
/// answers `GetActiveView`, and ends the message loop when it goes.
class CSkinFrame : public CSkinWindow {
public:
    CSkinFrame();
    ~CSkinFrame() override;

    /// True when the window exists afterwards.
    bool Create(const FrameOptions& options);
    /// True when it acted: unless forced, it does not when the state is the wanted one already.
    bool SetFullScreen(bool on, Force force);
    virtual void UpdateIcons();

    platform::LResult WindowProc(platform::MessageId message, platform::WParam wparam,
                                 platform::LParam lparam) override;

protected:
    bool OnCreate() override;
    bool OnCommand(const Command& command) override;

    CBitmapCanvas canvas_;

private:
    void OnSize(platform::WParam wparam, platform::LParam lparam);
    void OnActivate(bool active);

    /// Empty while no class is registered.
    std::u16string class_name_;
    int resource_id_ = 0;
    bool wants_full_screen_ = false;
    bool is_full_screen_ = false;
    bool full_screen_pending_ = false;
    bool handling_size_ = false;
};

/// Gives the window the icon resource as its small and its large icon.
void SetIcons(const CWndObject& window, int resource_id);

} // namespace orvane::skin
