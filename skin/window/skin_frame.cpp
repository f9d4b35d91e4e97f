/*
 * Runs the program's top-level window and owns the canvas that it makes current for painting.
 * Create registers the window class, opens the window and then attaches the root control, if there
 * is one. Window messages keep the canvas large enough and the full-screen state in force, and the
 * rest go on to CSkinWindow. Closing destroys the window, and the detach message ends the message
 * loop.
 */
#include "skin/window/skin_frame.h"

#include "foundation/settings/language.h"
#include "platform/graphics/icon.h"
#include "platform/window/input_panel.h"
#include "platform/window/metrics.h"
#include "platform/window/queue.h"
#include "platform/window/screen.h"
#include "skin/style/position.h"

namespace orvane::skin {

using namespace platform;

namespace {

constexpr std::u16string_view kDefaultClassName = u"GrpFrame";
constexpr std::size_t kMaxClassNameLength = 48;
constexpr std::size_t kTitleCapacity = 128;

CSkinFrame* main_frame = nullptr;

} // namespace

CControl* GetActiveView()
{
    return main_frame ? main_frame->GetRoot() : nullptr;
}

void SetIcons(const CWndObject& window, int resource_id)
{
    // A resource without a loadable icon leaves the window's icons as they were.
    const std::optional<Icon> icon = LoadIcon(resource_id);
    if (!icon)
        return;
    for (const WParam size : {ICON_SMALL, ICON_BIG})
        SendMessage(window.GetHandle(), WM_SETICON, size, ToLParam(&*icon));
}

CSkinFrame::CSkinFrame()
{
    main_frame = this;
}

CSkinFrame::~CSkinFrame()
{
    // A frame constructed later may have taken this place, and then keeps it.
    if (main_frame == this)
        main_frame = nullptr;
    // The canvas is a member and goes with the frame, so it must not stay the current one.
    if (GetCurrentCanvas() == &canvas_)
        SetCurrentCanvas(nullptr);
    // A window class cannot be unregistered while a window of it exists, so the window goes first.
    // The name is empty if registration never succeeded.
    DropWindow();
    if (!class_name_.empty())
        UnregisterClass(class_name_);
}

bool CSkinFrame::Create(const FrameOptions& options)
{
    resource_id_ = options.resource_id;
    wants_full_screen_ = options.full_screen;
    const std::u16string name(options.class_name.empty() ? kDefaultClassName
                                                         : options.class_name.substr(0, kMaxClassNameLength));
    if (!RegisterClass({name, &WndProcStatic, CS_HREDRAW | CS_VREDRAW | CS_PARENTDC}))
        return false;
    // Stored only after registration has succeeded, as the destructor unregisters whatever name it
    // finds here.
    class_name_ = name;

    const std::u16string title = foundation::LoadResString(resource_id_, kTitleCapacity);
    if (!CreateWindowEx({.class_name = class_name_,
                         .text = title,
                         .style = options.visible ? WS_VISIBLE : 0,
                         .param = static_cast<CSkinWindow*>(this)}))
        return false;
    SetFocus(handle_);
    UpdateIcons();

    if (options.root) {
        // A style given in the options takes precedence over the one named "mainwnd".
        CControlStyle* const style = options.style ? options.style : FindTopLevelStyle("mainwnd");
        options.root->CreateRoot(*this, nullptr, style, {}, static_cast<Visible>(options.visible));
    }
    // A window created hidden is shown only now, when its root is in place.
    if (!options.visible)
        ShowWindow(handle_, SW_SHOW);
    return static_cast<bool>(handle_);
}

bool CSkinFrame::OnCreate()
{
    if (!canvas_.EnsureBitmap())
        return false;
    // Made current before the base class's OnCreate runs, and only once it has a bitmap.
    SetCurrentCanvas(&canvas_);
    ChangeStyle(GWL_EXSTYLE, 0, WS_EX_CAPTIONOKBTN);
    SHSipPreference(handle_, SIP_FORCEDOWN);
    if (!CSkinWindow::OnCreate())
        return false;
    // A window that is still hidden is neither resized nor made full screen here.
    if (!(GetWindowLong(handle_, GWL_STYLE) & WS_VISIBLE))
        return true;

    if (wants_full_screen_) {
        SetFullScreen(true, Force::Yes);
    } else {
        SHFullScreen(handle_, SHFS_HIDESIPBUTTON);
        MoveWindow(handle_, GetScreenRect());
    }
    return true;
}

bool CSkinFrame::SetFullScreen(bool on, Force force)
{
    // The flag tells only what was last set here, not what the shell shows at the moment, so
    // Force::Yes applies the state again even if the flag agrees.
    if (force == Force::No && on == is_full_screen_)
        return false;
    if (on) {
        SHFullScreen(handle_, SHFS_HIDETASKBAR | SHFS_HIDESIPBUTTON);
        if (GetWindowRect(handle_) != GetScreenRect())
            MoveWindow(handle_, GetScreenRect());
    } else {
        SHFullScreen(handle_, SHFS_SHOWTASKBAR | SHFS_SHOWSIPBUTTON | SHFS_SHOWSTARTICON);
    }
    is_full_screen_ = on;
    return true;
}

void CSkinFrame::UpdateIcons()
{
    if (resource_id_ != 0)
        SetIcons(*this, resource_id_);
}

LResult CSkinFrame::WindowProc(MessageId message, WParam wparam, LParam lparam)
{
    switch (message) {
    case WM_SIZE:
        OnSize(wparam, lparam);
        return 0;
    case WM_ACTIVATE: {
        // The base class handles the activation first, and its answer is returned whatever the
        // full-screen change does.
        const LResult result = CSkinWindow::WindowProc(message, wparam, lparam);
        OnActivate(LowWord(wparam) != WA_INACTIVE);
        return result;
    }
    case WM_NCACTIVATE:
        if (!wants_full_screen_)
            break;
        // The change is posted, so that it happens after the present message has been dealt with.
        // OnActivate can still cancel it by clearing the flag.
        full_screen_pending_ = true;
        PostMessage(WM_SKIN_FULLSCREEN);
        return 0;
    case WM_SKIN_FULLSCREEN:
        // Reading and clearing the flag in one step lets only the first of several waiting
        // messages act.
        if (std::exchange(full_screen_pending_, false))
            SetFullScreen(true, Force::Yes);
        return 0;
    case WM_CLOSE:
        DestroyWindow(handle_);
        return 0;
    case WM_SKIN_DETACH:
        // The base class gets to handle the detaching before the quit message is posted.
        CSkinWindow::WindowProc(message, wparam, lparam);
        PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return CSkinWindow::WindowProc(message, wparam, lparam);
}

void CSkinFrame::OnSize(WParam wparam, LParam lparam)
{
    // Moving the window below can send another WM_SIZE before this one is finished. The flag drops
    // such a nested message, and is cleared again at the end.
    if (std::exchange(handling_size_, true))
        return;
    // The surface comes first: a control may paint while it is laid out.
    const bool outgrown = !Rect::OfSize(canvas_.GetSurfaceSize()).Contains(Rect::OfSize(SizeFrom(lparam)));
    // Both dimensions count: a surface of 240x320 does not contain 320x240, so a turned screen
    // needs the bitmap checked again.
    if (outgrown)
        canvas_.EnsureBitmap();
    CSkinWindow::WindowProc(WM_SIZE, wparam, lparam);

    // A top edge below the screen's own means that the window does not cover the whole screen. The
    // size message caused by the move is dropped by the flag above, so the base class is given the
    // screen size directly.
    if (wants_full_screen_ && GetWindowRect(handle_).top > 0) {
        SetFullScreen(true, Force::Yes);
        CSkinWindow::WindowProc(WM_SIZE, wparam, ToLParam(GetScreenSize()));
    }
    // The children are told after the base class has handled the new size, and only if the old
    // surface was too small for it.
    if (outgrown && GetRoot()) {
        for (const WindowHandle child : GetChildWindows(handle_))
            platform::SendMessage(child, WM_SKIN_RELAYOUT, 0, lparam);
    }
    handling_size_ = false;
}

void CSkinFrame::OnActivate(bool active)
{
    if (!wants_full_screen_)
        return;
    // A change still waiting from WM_NCACTIVATE would otherwise bring full screen back after the
    // window had become inactive.
    full_screen_pending_ = false;
    // Activation applies full screen even if the flag is already set, while deactivation does
    // nothing unless it is set.
    SetFullScreen(active, active ? Force::Yes : Force::No);
}

bool CSkinFrame::OnCommand(const Command& command)
{
    if (command.id != CMD_APP_EXIT && command.id != IDCLOSE)
        return false;
    DestroyWindow(handle_);
    return true;
}

} // namespace orvane::skin
