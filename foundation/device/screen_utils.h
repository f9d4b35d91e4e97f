#pragma once

#include "platform/graphics/font.h"
#include "platform/window/types.h"

namespace orvane::foundation {

enum class Bold : bool { No, Yes };
enum class ClearType : bool { No, Yes };

/// Whether the screen is 480 pixels or more one way or the other.
bool IsHighResolution();

int GetTaskBarHeight();

/// The system's face at a height given in border units.
platform::Font CreateSystemFont(Bold bold, int size, ClearType clear_type = ClearType::No);

/// In degrees.
int GetDisplayRotation();

/// Takes multiples of 90 degrees, from -360 on.
bool SetDisplayRotation(int degrees);

/// Whether the soft input panel is up.
bool IsSipVisible();
void ShowSip(platform::WindowHandle window, bool show);

} // namespace orvane::foundation
