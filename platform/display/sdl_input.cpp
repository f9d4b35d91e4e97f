/*
 * Turns SDL's mouse, wheel, keyboard and text events into one ordered queue of display events.
 * `Add` translates and `Push` appends, also for events that the caller makes itself, while `Take`
 * hands them out from the front. Stylus moves wait outside the queue and join it when another
 * event is pushed or when `Take` finds them due. `GetTimeToNext` tells the caller how long it may
 * sleep before that.
 */
#include "platform/display/sdl_input.h"

#include "platform/text/convert.h"

#include <SDL.h>

#include <utility>

namespace orvane::platform {
namespace {

using Kind = DisplayEvent::Kind;

constexpr std::uint32_t kMoveIntervalMs = 10;

constexpr std::pair<SDL_Keycode, KeyCode> kKeys[] = {
    {SDLK_BACKSPACE, VK_BACK}, {SDLK_TAB, VK_TAB},       {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN},
    {SDLK_LSHIFT, VK_SHIFT},   {SDLK_RSHIFT, VK_SHIFT},  {SDLK_LCTRL, VK_CONTROL}, {SDLK_RCTRL, VK_CONTROL},
    {SDLK_LALT, VK_MENU},      {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_SPACE, VK_SPACE},   {SDLK_PAGEUP, VK_PRIOR},
    {SDLK_PAGEDOWN, VK_NEXT},  {SDLK_END, VK_END},       {SDLK_HOME, VK_HOME},     {SDLK_LEFT, VK_LEFT},
    {SDLK_UP, VK_UP},          {SDLK_RIGHT, VK_RIGHT},   {SDLK_DOWN, VK_DOWN},     {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},  {SDLK_F1, VK_F1},         {SDLK_F2, VK_F2},
};

/// 0 for a key that the device does not have.
KeyCode ToKeyCode(const SDL_Keysym& key)
{
    if (key.sym >= SDLK_a && key.sym <= SDLK_z)
        return 'A' + (key.sym - SDLK_a);
    if (key.sym >= SDLK_0 && key.sym <= SDLK_9)
        return key.sym;
    for (const auto& [desktop, device] : kKeys) {
        if (key.sym == desktop)
            return device;
    }
    // With a layout of another script, the editing shortcuts are where the Latin letters would be.
    const bool is_letter_key = key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z;
    // A Cyrillic letter on the key where Latin C sits has a symbol above 0x7F, so its position
    // gives 'A' + 2, 'C'. An ASCII symbol on a letter key, such as a comma, gives 0.
    return is_letter_key && key.sym > 0x7F ? 'A' + (key.scancode - SDL_SCANCODE_A) : 0;
}

} // namespace

void SdlInput::Add(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            held_move_ = Point{event.motion.x, event.motion.y};
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        AddButton(event);
        break;
    case SDL_MOUSEWHEEL:
        // A purely sideways scroll has 0 here and pushes nothing; -2 gives two presses of
        // `VK_DOWN`.
        AddWheel(event.wheel.y);
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        Push({.kind = event.type == SDL_KEYDOWN ? Kind::KeyDown : Kind::KeyUp,
              .key = ToKeyCode(event.key.keysym)});
        break;
    case SDL_TEXTINPUT:
        Push({.kind = Kind::Text, .text = FromUtf8(event.text.text)});
        break;
    default:
        break;
    }
}

void SdlInput::AddButton(const SDL_Event& event)
{
    const bool is_down = event.type == SDL_MOUSEBUTTONDOWN;
    const Point point{event.button.x, event.button.y};
    if (event.button.button == SDL_BUTTON_LEFT)
        Push({is_down ? Kind::StylusDown : Kind::StylusUp, point});
    else if (event.button.button == SDL_BUTTON_RIGHT && is_down)
        Push({Kind::Hold, point});
}

void SdlInput::AddWheel(int notches)
{
    const KeyCode key = notches > 0 ? VK_UP : VK_DOWN;
    for (int i = 0; i < std::abs(notches); ++i) {
        Push({.kind = Kind::KeyDown, .key = key});
        Push({.kind = Kind::KeyUp, .key = key});
    }
}

void SdlInput::Push(DisplayEvent event)
{
    // The held move happened before this event. Queued after a `StylusUp`, it would arrive when
    // the stroke had already ended.
    ReleaseMove();
    events_.push_back(std::move(event));
}

void SdlInput::ReleaseMove()
{
    if (const auto point = std::exchange(held_move_, {})) {
        events_.push_back({Kind::StylusMove, *point});
        last_move_time_ = SDL_GetTicks();
    }
}

std::optional<DisplayEvent> SdlInput::Take()
{
    // With the queue empty, 0 can only mean a held move that is due; an empty optional does not
    // equal 0.
    if (events_.empty() && GetTimeToNext() == 0U)
        ReleaseMove();
    if (events_.empty())
        return {};
    DisplayEvent event = std::move(events_.front());
    events_.pop_front();
    return event;
}

std::optional<std::uint32_t> SdlInput::GetTimeToNext() const
{
    if (!events_.empty())
        return 0;
    if (!held_move_)
        return {};
    // 4 ms after the last released move this gives 6; after 25 ms the cap makes it 10 - 10 = 0
    // instead of wrapping below zero. The unsigned difference also survives the tick counter's
    // overflow.
    return kMoveIntervalMs - std::min(SDL_GetTicks() - last_move_time_, kMoveIntervalMs);
}

} // namespace orvane::platform
