#pragma once

#include <cstdint>

namespace orvane::platform {

constexpr int kRandMax = 32767;

/// The device's `rand`: 0 to `kRandMax`. Each thread has its own sequence, which starts as if seeded with 1.
int Rand();
void SeedRand(std::uint32_t seed);

} // namespace orvane::platform
