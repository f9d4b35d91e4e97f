#include "platform/system/random.h"

#include <random>

namespace orvane::platform {
namespace {

thread_local std::minstd_rand generator;

} // namespace

int Rand()
{
    // The first draw after a small seed is small in its high bits, so the middle ones are taken.
    return static_cast<int>(generator() >> 8) & kRandMax;
}

void SeedRand(std::uint32_t seed)
{
    generator.seed(seed);
}

} // namespace orvane::platform
