#pragma once

#include "skin/scroll/axis.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace orvane::skin {

struct TouchSample {
    double x = 0;
    double y = 0;
    std::uint32_t tick = 0;
};

/// Pixels per second.
struct Velocity {
    double x = 0;
    double y = 0;
};

/// Remembers the last stylus positions, so that a release can be turned into a fling.
class CTouchHistory {
public:
    /// A sample older than this says nothing about the movement any more.
    static constexpr std::uint32_t kMaxAgeMs = 300;

    void Add(TouchSample sample);
    void Clear();
    std::optional<TouchSample> GetNewest() const;

    /// Pixels per second, against the finger's direction; 0 with fewer than two samples.
    double GetVelocity(Axis axis) const;
    Velocity GetVelocities() const;

private:
    static constexpr std::size_t kCapacity = 20;

    /// The slot of the sample that has `age` newer ones.
    std::size_t SlotOf(std::size_t age) const { return (oldest_ + count_ - 1 - age) % kCapacity; }

    std::array<TouchSample, kCapacity> samples_{};
    std::size_t count_ = 0;
    std::size_t oldest_ = 0;
    std::uint32_t burst_start_ = 0;
};

} // namespace orvane::skin
