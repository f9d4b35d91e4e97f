// A sensor library of the kind that publishes its readings in the registry, where the test writes them.

#include <cstdint>

namespace {
int open_sensors = 0;
}

#pragma GCC visibility push(default)
extern "C" {

void* HTCSensorOpen(std::uint32_t sensor)
{
    if (sensor != 1)
        return nullptr;
    ++open_sensors;
    return &open_sensors;
}

void HTCSensorClose(void* sensor)
{
    --*static_cast<int*>(sensor);
}

int CountOpenSensors()
{
    return open_sensors;
}
}
#pragma GCC visibility pop
