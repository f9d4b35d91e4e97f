/*
 * Keeps one set of drawing tools for the whole process, together with the lock and the count of
 * picture buffers. A `SharedTools` object holds the lock for as long as it lives, and its getters
 * make a missing tool on demand. When the count falls to zero the tools are dropped, and a later
 * request makes them anew.
 */
#include "imaging/shared_tools.h"

#include "platform/base/lasting.h"

#include <atomic>

namespace orvane::imaging {

struct SharedTools::State {
    // Recursive, so that a thread already holding a `SharedTools` can make another, as
    // `RemoveBuffer` does.
    std::recursive_mutex mutex;
    // Atomic because it is counted without taking the lock.
    std::atomic<int> buffers{0};
    std::unique_ptr<CColorReducer> color_reducer;
    std::unique_ptr<CColorTable> color_table;
    std::unique_ptr<CResampler> area_resampler;
    std::unique_ptr<CResampler> point_resampler;
};

namespace {

template <typename Tool, typename Make>
Tool& GetOrMake(std::unique_ptr<Tool>& tool, Make make)
{
    if (!tool)
        tool = make();
    return *tool;
}

} // namespace

SharedTools::State& SharedTools::GetState()
{
    return platform::Lasting<State>();
}

SharedTools::SharedTools() : lock_(GetState().mutex) {}

void SharedTools::AddBuffer()
{
    ++GetState().buffers;
}

void SharedTools::RemoveBuffer()
{
    State& state = GetState();
    if (--state.buffers > 0)
        return;
    const SharedTools lock;
    state.color_reducer.reset();
    // Both resamplers keep a pointer to the colour table, so they go before it.
    state.area_resampler.reset();
    state.point_resampler.reset();
    state.color_table.reset();
}

CColorReducer& SharedTools::GetColorReducer()
{
    return GetOrMake(GetState().color_reducer, [] { return CreateColorReducer(ColorReducerKind::Ditherer); });
}

CColorTable& SharedTools::GetColorTable()
{
    return GetOrMake(GetState().color_table, [] { return std::make_unique<CColorTable>(); });
}

CResampler& SharedTools::GetAreaResampler()
{
    // Making a resampler first makes the colour table if needed, since it is bound to it from the
    // start.
    return GetOrMake(GetState().area_resampler, [this] { return CreateAreaResampler(GetColorTable()); });
}

CResampler& SharedTools::GetPointResampler()
{
    return GetOrMake(GetState().point_resampler, [this] { return CreatePointResampler(GetColorTable()); });
}

} // namespace orvane::imaging
