/*
 * Exports the descriptor through which the host creates loaders, and keeps the allocator and abort
 * query it passes in for the whole plugin to share. The host has to call init first: until then
 * create_loader gives null and Allocator must not be used.
 */
#include "plugins/pixfold/host.h"
#include "plugins/pixfold/loader.h"

namespace orvane::pixfold {
namespace {

foundation::CMemAllocator* host_allocator = nullptr;
imaging::AbortQuery abort_query = nullptr;

constexpr imaging::ImagePluginDesc kDescriptor{
    .formats = imaging::kBuiltInFormats,
    .create_loader = [](std::u16string_view name) { return host_allocator ? CreateLoader(name) : nullptr; },
    .init = [](foundation::CMemAllocator& allocator) { host_allocator = &allocator; },
    .set_abort_query = [](imaging::AbortQuery query) { abort_query = query; },
};

} // namespace

foundation::CMemAllocator& Allocator()
{
    return *host_allocator;
}

bool IsAbortRequested()
{
    // Without a query, nothing is aborted.
    return abort_query && abort_query();
}

} // namespace orvane::pixfold

extern "C" [[gnu::visibility("default")]] const orvane::imaging::ImagePluginDesc* PixfoldQuery()
{
    return &orvane::pixfold::kDescriptor;
}
