#include "platform/display/sdl_display.h"

#include "platform/display/lost_display.h"
#include "platform/display/sdl_input.h"
#include "platform/display/signal_watcher.h"
#include "platform/graphics/bitmap.h"
#include "platform/graphics/icon.h"
#include "platform/system/memory_pressure.h"
#include "platform/text/convert.h"

#include <SDL.h>

#include <atomic>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace orvane::platform {
namespace {

using Kind = DisplayEvent::Kind;

bool IsSet(const char* variable)
{
    const char* value = std::getenv(variable);
    return value && *value;
}

/// Hints yield to the environment variables of the same names, so the user still has the last word.
void SetHints(bool is_x11)
{
    // Naming the driver also keeps SDL from settling for one that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, is_x11 ? "x11" : "wayland");
    // Bringing up OpenGL takes longer than all the rest of the start, but on Wayland SDL has no other way.
    if (is_x11)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_APP_NAME, "Orvane");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // The desktop would offer to kill us during every long copy.
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_PING, "0");
}

class SdlDisplay final : public Display {
public:
    explicit SdlDisplay(SDL_Window* window)
        : window_(window), signals_(std::in_place, [this] { Wake(); }),
          memory_(
              std::in_place,
              [this] {
                  is_memory_low_ = true;
                  Wake();
              },
              MemoryPressureFiles::OfThisProcess(), false)
    {
        SDL_AddEventWatch(WakeAfterLoss, this);
    }

    /// The signals are watched to the last, so that a signal still ends a shutdown that hangs. The kernel
    /// takes some 20 ms to take the memory watch down, which the window need not wait for. A window that is
    /// gone, or whose display is, is left alone: SDL would wait for news of its end that never comes.
    ~SdlDisplay() override
    {
        if (!WasX11WindowLost()) {
            SDL_FreeCursor(wait_cursor_);
            SDL_DestroyWindow(window_);
            SDL_Quit();
        }
        memory_.reset();
        signals_.reset();
        SDL_DelEventWatch(WakeAfterLoss, this);
    }

    Size GetSize() const override
    {
        Size size;
        SDL_GetWindowSize(window_, &size.width, &size.height);
        return size;
    }

    void Resize(Size size) override
    {
        SDL_SetWindowSize(window_, size.width, size.height);
        input_.Push({.kind = Kind::Resized, .size = GetSize()});
    }

    void Present(const Bitmap& screen, const Rect& changed) override;
    std::optional<DisplayEvent> PollEvent() override;
    void Wait(std::optional<std::uint32_t> timeout_ms, WaitReason reason) override;

    /// SDL wakes its wait through a connection to the display of its own, whose loss Xlib answers with exit()
    /// on the waking thread. Once the display is gone the event is only queued: the wait no longer sleeps.
    /// A wait that was under way when the display went keeps pumping, and each pump ends with a marker event
    /// on the UI thread, when SDL does not wake anyone: the wake is queued then.
    static int WakeAfterLoss(void* data, SDL_Event* event)
    {
        auto* const self = static_cast<SdlDisplay*>(data);
        if (event->type == SDL_POLLSENTINEL && WasX11DisplayLost() && self->is_woken_ &&
            !self->is_wake_queued_.exchange(true)) {
            SDL_Event wake{.type = SDL_USEREVENT};
            SDL_PeepEvents(&wake, 1, SDL_ADDEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT);
        }
        return 0;
    }

    void Wake() override
    {
        SDL_Event event{.type = SDL_USEREVENT};
        if (is_woken_.exchange(true))
            return;
        if (!WasX11DisplayLost())
            SDL_PushEvent(&event);
    }

    std::u16string GetClipboardText() override
    {
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? FromUtf8(text.get()) : u"";
    }

    void SetClipboardText(std::u16string_view text) override { SDL_SetClipboardText(ToUtf8(text).c_str()); }
    void SetTitle(std::u16string_view title) override { SDL_SetWindowTitle(window_, ToUtf8(title).c_str()); }
    void SetIcon(const Icon& icon) override;
    void SetCursor(Cursor cursor) override;

    void Raise() override
    {
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED)
            SDL_RestoreWindow(window_);
        SDL_RaiseWindow(window_);
    }

    void Beep() override
    {
        if (!(SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS))
            SDL_FlashWindow(window_, SDL_FLASH_BRIEFLY);
    }

    void InhibitScreenSaver(bool inhibit) override
    {
        inhibit ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    }
    void ResetIdleTimer() override;

private:
    void Handle(const SDL_Event& event);
    void HandleWindowEvent(const SDL_WindowEvent& event);

    SDL_Window* window_;
    SDL_Cursor* wait_cursor_ = nullptr;
    SdlInput input_;
    const Bitmap* screen_ = nullptr;
    /// A resize gives the window a new, empty surface.
    bool is_surface_stale_ = true;
    std::optional<std::uint32_t> last_idle_reset_;
    std::atomic<bool> is_woken_ = false;
    std::atomic<bool> is_wake_queued_ = false;
    std::optional<SignalWatcher> signals_;
    std::atomic<bool> is_memory_low_ = false;
    std::optional<MemoryPressureWatcher> memory_;
};

void SdlDisplay::Present(const Bitmap& screen, const Rect& changed)
{
    if (!std::exchange(screen_, &screen))
        SDL_ShowWindow(window_);
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface)
        return;
    const Rect wanted = std::exchange(is_surface_stale_, false) ? screen.GetBounds() : changed;
    const Rect area = wanted.Intersection({0, 0, surface->w, surface->h});
    if (area.IsEmpty())
        return;
    auto* target = static_cast<std::uint8_t*>(surface->pixels) + std::ptrdiff_t{area.top} * surface->pitch +
                   std::ptrdiff_t{area.left} * surface->format->BytesPerPixel;
    SDL_ConvertPixels(area.Width(), area.Height(), SDL_PIXELFORMAT_RGB565,
                      screen.Row565(area.top) + area.left,
                      static_cast<int>(GetDibStride(screen.GetSize().width, screen.GetBitCount())),
                      surface->format->format, target, surface->pitch);
    const SDL_Rect rect{area.left, area.top, area.Width(), area.Height()};
    SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

std::optional<DisplayEvent> SdlDisplay::PollEvent()
{
    for (SDL_Event event; SDL_PollEvent(&event);)
        Handle(event);
    if (signals_->TakeRaiseRequest())
        Raise();
    if (signals_->TakeCloseRequest())
        input_.Push({Kind::CloseRequested});
    if (is_memory_low_.exchange(false))
        input_.Push({Kind::LowMemory});
    return input_.Take();
}

void SdlDisplay::Wait(std::optional<std::uint32_t> timeout_ms, WaitReason /*reason*/)
{
    constexpr std::uint32_t kLongest = std::numeric_limits<int>::max();
    const std::uint32_t timeout =
        std::min(timeout_ms.value_or(kLongest), input_.GetTimeToNext().value_or(kLongest));
    SDL_Event event;
    if (WasX11DisplayLost()) {
        // Nothing more comes from the display; only a wake or the time can end the wait, so it naps.
        constexpr std::uint32_t kNapMs = 10;
        SDL_Delay(std::min(timeout, kNapMs));
        is_woken_ = false;
        return;
    }
    if (SDL_WaitEventTimeout(&event, timeout >= kLongest ? -1 : static_cast<int>(timeout)))
        Handle(event);
}

void SdlDisplay::Handle(const SDL_Event& event)
{
    if (event.type == SDL_USEREVENT)
        is_woken_ = false;
    else if (event.type == SDL_QUIT)
        input_.Push({Kind::CloseRequested});
    else if (event.type == SDL_WINDOWEVENT)
        HandleWindowEvent(event.window);
    else
        input_.Add(event);
}

void SdlDisplay::HandleWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        is_surface_stale_ = true;
        input_.Push({.kind = Kind::Resized, .size = GetSize()});
        break;
    case SDL_WINDOWEVENT_EXPOSED:
        if (screen_)
            Present(*screen_, screen_->GetBounds());
        break;
    // Low memory is news only to a program in the background, which gives its pictures back.
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        input_.Push({Kind::Activated});
        memory_->SetWatching(false);
        break;
    // A minimised window is in the background, also where the desktop leaves it the keyboard.
    case SDL_WINDOWEVENT_FOCUS_LOST:
    case SDL_WINDOWEVENT_MINIMIZED:
        input_.Push({Kind::Deactivated});
        memory_->SetWatching(true);
        break;
    case SDL_WINDOWEVENT_RESTORED:
        if (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS) {
            input_.Push({Kind::Activated});
            memory_->SetWatching(false);
        }
        break;
    default:
        break;
    }
}

void SdlDisplay::SetIcon(const Icon& icon)
{
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint32_t*>(icon.pixels.data()),
                                                              icon.size.width, icon.size.height, 32,
                                                              icon.size.width * 4, SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

void SdlDisplay::SetCursor(Cursor cursor)
{
    if (cursor == Cursor::Wait && !wait_cursor_)
        wait_cursor_ = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_WAIT);
    SDL_SetCursor(cursor == Cursor::Wait ? wait_cursor_ : SDL_GetDefaultCursor());
}

/// SDL has no call for this, but holding the screen saver off for a moment restarts its count.
void SdlDisplay::ResetIdleTimer()
{
    constexpr std::uint32_t kRarelyMs = 30000;
    if (!SDL_IsScreenSaverEnabled() || (last_idle_reset_ && SDL_GetTicks() - *last_idle_reset_ < kRarelyMs))
        return;
    last_idle_reset_ = SDL_GetTicks();
    SDL_DisableScreenSaver();
    SDL_EnableScreenSaver();
}

} // namespace

Result<std::unique_ptr<Display>, std::string> OpenSdlDisplay(Size size)
{
    if (!IsSet("DISPLAY") && !IsSet("WAYLAND_DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        return std::string("there is no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    SetHints(IsSet("DISPLAY"));
    if (IsSet("DISPLAY"))
        CatchX11Errors();
    SDL_Window* window = nullptr;
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        window = SDL_CreateWindow("Orvane", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, size.width,
                                  size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    }
    if (window && std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
        EndInOrderWhenX11WindowIsLost(window);
    if (!window) {
        std::string reason = std::string("cannot open the display: ") + SDL_GetError();
        SDL_Quit();
        return reason;
    }
    const int smallest = GetSmallestWindowSide(size);
    SDL_SetWindowMinimumSize(window, smallest, smallest);
    return std::unique_ptr<Display>(std::make_unique<SdlDisplay>(window));
}

} // namespace orvane::platform
