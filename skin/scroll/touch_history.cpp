/*
 * Turns the last touch samples into a release speed. Samples go into a ring, where age 0 is the
 * newest, and the speed is worked out only on request, by walking back from that sample. Clear
 * resets just the count and the start, so old slots stay unread until they are overwritten.
 */
#include "skin/scroll/touch_history.h"

namespace orvane::skin {
namespace {

// A mouse reports up to every millisecond, and in bursts. Over so short a time a step is mostly rounding, and
// the ring would hold only the last instant of the flick.
constexpr std::uint32_t kMinStepMs = 8;
constexpr int kMaxSteps = 6;

double Coordinate(const TouchSample& sample, Axis axis)
{
    return axis == Axis::Horizontal ? sample.x : sample.y;
}

} // namespace

void CTouchHistory::Add(TouchSample sample)
{
    // The first sample stays as the start of the movement. Later ones within 8 ms overwrite the
    // newest: ticks 0, 3, 5, 12 leave 0, 5, 12.
    const bool continues_burst = count_ > 1 && sample.tick - burst_start_ < kMinStepMs;
    if (!continues_burst) {
        burst_start_ = sample.tick;
        if (count_ < kCapacity)
            ++count_;
        else
            oldest_ = (oldest_ + 1) % kCapacity;
    }
    samples_[SlotOf(0)] = sample;
}

void CTouchHistory::Clear()
{
    count_ = 0;
    oldest_ = 0;
}

std::optional<TouchSample> CTouchHistory::GetNewest() const
{
    if (count_ == 0)
        return std::nullopt;
    return samples_[SlotOf(0)];
}

double CTouchHistory::GetVelocity(Axis axis) const
{
    if (count_ < 2)
        return 0;
    const TouchSample& newest = samples_[SlotOf(0)];
    TouchSample newer = newest;
    double sum = 0;
    int steps = 0;
    for (std::size_t age = 1; age < count_ && steps < kMaxSteps; ++age) {
        const TouchSample& older = samples_[SlotOf(age)];
        if (newest.tick - older.tick > kMaxAgeMs)
            break;
        const std::uint32_t elapsed = newer.tick - older.tick;
        // newer stays put, so the next older sample is measured over a longer time.
        if (elapsed < kMinStepMs)
            continue;
        const double step = (Coordinate(newer, axis) - Coordinate(older, axis)) * 1000 / elapsed;
        // Only the movement since the last turn counts.
        const bool finger_turned = step * sum < 0;
        if (finger_turned)
            break;
        sum += step;
        ++steps;
        newer = older;
    }
    // The minus turns the finger's direction round: from y 100 to 80 in 20 ms gives 1000.
    return steps == 0 ? 0 : sum / -steps;
}

Velocity CTouchHistory::GetVelocities() const
{
    return {GetVelocity(Axis::Horizontal), GetVelocity(Axis::Vertical)};
}

} // namespace orvane::skin
