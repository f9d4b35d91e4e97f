#include "skin/window/skin_window.h"

#include "imaging/pixels/bitmap_view.h"
#include "platform/system/clock.h"
#include "platform/system/thread.h"
#include "platform/window/paint.h"
#include "platform/window/queue.h"
#include "skin/animation/animation.h"
#include "skin/paint/canvas.h"
#include "skin/style/control_style.h"

namespace orvane::skin {

using namespace platform;

namespace {

/// One level above normal, so that the frames keep their timing.
constexpr int kAnimationPriority = 250;

CCanvas* current_canvas = nullptr;
Flags<InputFlag> input_flags;

} // namespace

Flags<InputFlag> GetInputFlags()
{
    return input_flags;
}

void SetInputFlag(InputFlag flag, bool on)
{
    input_flags.Set(flag, on);
}

CCanvas* GetCurrentCanvas()
{
    return current_canvas;
}

void SetCurrentCanvas(CCanvas* canvas)
{
    current_canvas = canvas;
}

CSkinWindow::CSkinWindow() = default;

CSkinWindow::~CSkinWindow()
{
    DropWindow();
}

void CSkinWindow::DropWindow()
{
    if (!handle_)
        return;
    KillControlTimers(nullptr);
    SetWindowUserData(handle_, nullptr);
    DestroyWindow(std::exchange(handle_, {}));
}

void CSkinWindow::RefreshClientRect()
{
    client_rect_ = platform::GetClientRect(handle_);
}

void CSkinWindow::Invalidate()
{
    if (handle_)
        InvalidateRect(handle_);
}

void CSkinWindow::Invalidate(const Rect& area)
{
    if (handle_)
        InvalidateRect(handle_, area);
}

void CSkinWindow::Update()
{
    if (handle_)
        UpdateWindow(handle_);
}

void CSkinWindow::PostMessage(MessageId message, WParam wparam, LParam lparam) const
{
    if (handle_)
        platform::PostMessage(handle_, message, wparam, lparam);
}

LResult CSkinWindow::SendMessage(MessageId message, WParam wparam, LParam lparam) const
{
    return handle_ ? platform::SendMessage(handle_, message, wparam, lparam) : 0;
}

int CSkinWindow::SetControlTimer(CControl& control, int id, int milliseconds)
{
    return timers_.Start(handle_, control, id, milliseconds);
}

void CSkinWindow::KillControlTimer(const CControl& control, int& id)
{
    timers_.Kill(handle_, control, std::exchange(id, 0));
}

bool CSkinWindow::KillControlTimers(const CControl* control)
{
    return timers_.KillAll(handle_, control);
}

void CSkinWindow::Paint(DeviceContext& dc, const Rect& area)
{
    CCanvas* const canvas = current_canvas;
    if (!root_ || !canvas || !canvas->BeginOnWindow(handle_, area))
        return;
    canvas->GetDC().SetBkMode(BkMode::Transparent);
    PaintRoot(*root_, *canvas, area);
    if (!holding_screen_)
        canvas->BlitToWindow(dc);
    canvas->End();
}

void CSkinWindow::PaintRoot(CControl& root, CCanvas& canvas, const Rect& area)
{
    Popup* const popup = FindPopup(root);
    if (popup && root.IsVisible() && !root.GetRect().Contains(client_rect_)) {
        if (!popup->background.pixels || popup->background.GetSize() != client_rect_.GetSize())
            RepaintBackground(*popup, canvas);
        canvas.DrawImage(client_rect_.TopLeft(), imaging::InitBitmapView(popup->background));
    }
    root.Paint(canvas, area);
}

void CSkinWindow::CaptureBackground(Popup& popup, CCanvas& canvas)
{
    if (!canvas.CopyRegion(popup.background, client_rect_))
        return;
    const CControlStyle* const style = popup.control->GetStyle();
    if (const int opacity = style ? style->GetBackgroundOpacity().value_or(0) : 0; opacity > 0)
        CBitmapCanvas(popup.background).FillAlpha({}, Rgb(0, 0, 0), opacity);
}

// The screen has changed its size under the popup, so what lies beneath is laid out and painted once more.
void CSkinWindow::RepaintBackground(Popup& popup, CCanvas& canvas)
{
    const Rect clip = canvas.SetClip(client_rect_);
    canvas.FillAlpha(client_rect_, Rgb(0, 0, 0));
    if (CControl* covered = popup.control->GetParent()) {
        LayoutRoot(*covered);
        covered->flags_.Set(CTRLF_VISIBLE);
        PaintRoot(*covered, canvas, client_rect_);
        covered->flags_.Clear(CTRLF_VISIBLE);
    }
    CaptureBackground(popup, canvas);
    canvas.SetClip(clip);
    if (popup.background.pixels && !clip.Contains(client_rect_))
        Invalidate();
}

void CSkinWindow::RunAnimation(IFrameCallback& callback, std::uint32_t frame_ms)
{
    CCanvas* const canvas = current_canvas;
    if (!canvas || !canvas->BeginOnWindow(handle_))
        return;
    canvas->GetDC().SetBkMode(BkMode::Transparent);
    WindowDC dc(handle_);

    const Thread thread = Thread::Current();
    const int priority = thread.GetPriority256();
    const bool was_animating = input_flags.Has(InputFlag::Animation);
    const bool was_holding = std::exchange(holding_screen_, true);
    thread.SetPriority256(kAnimationPriority);
    input_flags.Set(InputFlag::Animation);

    const std::uint32_t start = GetTickCount();
    for (bool more = true; more;) {
        const std::uint32_t now = GetTickCount();
        more = callback.Step(*canvas, now, start) && !IsQuitting();
        canvas->BlitToWindow(dc);
        SleepUntil(now + frame_ms);
    }

    input_flags.Set(InputFlag::Animation, was_animating);
    thread.SetPriority256(priority);
    holding_screen_ = was_holding;
    canvas->End();
}

} // namespace orvane::skin
