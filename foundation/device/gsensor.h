#pragma once

#include "platform/window/types.h"

// Turns the device's orientation sensor, whichever library drives it, into one window message. For the UI
// thread only.
namespace orvane::foundation {

/// Posted with a `GSensorOrientation` in wparam.
inline constexpr platform::MessageId WM_GSENSOR_ORIENTATION = 0x828E;

/// How the display is to be turned.
enum GSensorOrientation : int {
    GSENSOR_UNKNOWN = -1,
    GSENSOR_ROTATED_90 = 0,
    GSENSOR_ROTATED_270 = 1,
    GSENSOR_UPRIGHT = 2,
    GSENSOR_UPSIDE_DOWN = 3,

    // Lying on its face or on its back.
    GSENSOR_OTHER = 4,
    GSENSOR_OTHER_SIDE = 5,
};

/// False when the device has no sensor. One that is started already keeps its window.
bool StartGSensor(platform::WindowHandle window);
void StopGSensor();
bool IsGSensorStarted();

/// For the program's exit.
inline void ShutdownGSensor()
{
    StopGSensor();
}

} // namespace orvane::foundation
