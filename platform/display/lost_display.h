#pragma once

struct SDL_Window;

namespace orvane::platform {

/// Once the X server has gone, every further call to it fails, and Xlib would end the program at once, which
/// skips whatever the program still had to save. When another program destroys the window, Xlib ends the
/// program at the next call about it in the same way. Either is made a request to end instead, as SIGTERM is,
/// so that the program ends in order and within the same time; the loss of the display also gives a line for
/// the user and a failure status. For the X display only; the SDL display calls it with its window.
void EndInOrderWhenX11WindowIsLost(SDL_Window* window);

/// Takes the errors of every X connection of the program, before SDL opens its own. SDL puts back the
/// handler that it found when it closes them, and its second connection, through which other threads wake
/// the wait, may only then hear that a wake reached the window after it had been destroyed.
void CatchX11Errors();

/// Whether the connection to the display broke while the program ran.
bool WasX11DisplayLost();
/// That, or whether the window was destroyed by someone else.
bool WasX11WindowLost();

} // namespace orvane::platform
