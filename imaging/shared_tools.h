#pragma once

#include "imaging/color/color_reducer.h"
#include "imaging/resample/resampler.h"

#include <mutex>

namespace orvane::imaging {

/// Holds the library's one lock, and gives the tools that all picture buffers share under it. Each tool is
/// made on first use, keeps its work buffers between pictures, and goes with the last picture buffer.
class [[nodiscard]] SharedTools {
public:
    SharedTools();

    static void AddBuffer();
    static void RemoveBuffer();

    CColorReducer& GetColorReducer();

    /// The table through which both resamplers draw.
    CColorTable& GetColorTable();
    CResampler& GetAreaResampler();
    CResampler& GetPointResampler();

private:
    struct State;
    static State& GetState();

    std::lock_guard<std::recursive_mutex> lock_;
};

} // namespace orvane::imaging
