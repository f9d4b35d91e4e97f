// A sensor library of the kind that calls a handler. It is its own service too, and works once that runs.

#include <cstdint>

namespace {
constexpr int kServiceMissing = 6;
bool service_runs = false;
void (*handler)(int) = nullptr;
} // namespace

#pragma GCC visibility push(default)
extern "C" {

std::uintptr_t SSS_Init()
{
    service_runs = true;
    return 1;
}

int SmiOrientationRegisterOnChangeHandler(void (*on_change)(int))
{
    if (!service_runs)
        return kServiceMissing;
    handler = on_change;
    return 0;
}

int SmiOrientationUnregisterOnChangeHandler()
{
    handler = nullptr;
    return 0;
}

/// Whether anybody listens.
bool TurnDevice(int orientation)
{
    if (handler)
        handler(orientation);
    return handler != nullptr;
}
}
#pragma GCC visibility pop
