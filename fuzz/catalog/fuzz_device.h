#pragma once

#include "tests/support/imaging/pictures.h"
#include "tests/support/platform/test_device.h"

/// Starts, once, the device and the picture formats that decoding a thumbnail needs.
inline void StartFuzzDevice()
{
    static const orvane::test::TestDevice device;
    static const orvane::test::ScopedImageFormats formats;
}
