/*
 * Loads a module, calls its start function and, if that succeeds, keeps the module in a list that
 * lasts as long as the program.
 */
#include "platform/system/services.h"

#include "platform/base/lasting.h"
#include "platform/system/module.h"
#include "platform/text/convert.h"

#include <mutex>
#include <vector>

namespace orvane::platform {
namespace {

/// Never unloaded: a service may have threads of its own until the program ends.
struct RunningServices {
    std::mutex mutex;
    std::vector<Module> modules;
};

} // namespace

ErrorCode RegisterService(std::u16string_view prefix, std::u16string_view module_path)
{
    const auto module = LoadLibrary(module_path);
    if (!module)
        return module.error();
    // A prefix of "ABC" looks for "ABC_Init".
    auto* init = module->GetProcAddress<std::uintptr_t()>((ToUtf8(prefix) + "_Init").c_str());
    if (!init)
        return ErrorCode::ProcNotFound;
    if (init() == 0)
        return ErrorCode::OpenFailed;

    auto& running = Lasting<RunningServices>();
    // Taken only after the service has started, so a slow start holds up no other registration.
    const std::lock_guard lock(running.mutex);
    running.modules.push_back(*module);
    return ErrorCode::Success;
}

} // namespace orvane::platform
