#pragma once

#include <benchmark/benchmark.h>

#include <chrono>

namespace orvane::bench {

template <typename Work>
double TimeMs(Work&& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

inline void ReportRatio(benchmark::State& state, double limit, double ours_ms, double reference_ms)
{
    state.counters["ours_ms"] = ours_ms;
    state.counters["reference_ms"] = reference_ms;
    state.counters["ratio"] = ours_ms / reference_ms;
    state.counters["limit"] = limit;
}

/// For a figure that is not a time.
inline void ReportMegabytes(benchmark::State& state, double limit, double ours_mb, double reference_mb)
{
    state.counters["ours_mb"] = ours_mb;
    state.counters["reference_mb"] = reference_mb;
    state.counters["ratio"] = ours_mb / reference_mb;
    state.counters["limit"] = limit;
}

/// Runs our work and its reference in turns, so that both meet the same machine, and reports the best time of
/// each, their ratio and the ratio's limit.
template <typename Ours, typename Reference>
void MeasureRatio(benchmark::State& state, double limit, Ours&& ours, Reference&& reference)
{
    double ours_ms = 1e30;
    double reference_ms = 1e30;
    for ([[maybe_unused]] auto _ : state) {
        ours_ms = std::min(ours_ms, TimeMs(ours));
        reference_ms = std::min(reference_ms, TimeMs(reference));
    }
    ReportRatio(state, limit, ours_ms, reference_ms);
}

} // namespace orvane::bench
