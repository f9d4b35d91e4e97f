#include "platform/system/services.h"

#include "platform/system/module.h"
#include "platform/text/convert.h"

#include <mutex>
#include <vector>

namespace orvane::platform {

ErrorCode RegisterService(std::u16string_view prefix, std::u16string_view module_path)
{
    // Never unloaded: a service may have threads of its own until the program ends.
    static auto* const running = new std::vector<Module>;
    static std::mutex mutex;

    const auto module = LoadLibrary(module_path);
    if (!module)
        return module.error();
    auto* init = module->GetProcAddress<std::uintptr_t()>((ToUtf8(prefix) + "_Init").c_str());
    if (!init)
        return ErrorCode::ProcNotFound;
    if (init() == 0)
        return ErrorCode::OpenFailed;

    const std::lock_guard lock(mutex);
    running->push_back(*module);
    return ErrorCode::Success;
}

} // namespace orvane::platform
