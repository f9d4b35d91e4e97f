/*
 * Loads device modules as shared libraries and finds again those already loaded. A load turns the
 * name into a device path, then into a desktop path for dlopen, and puts the handle in a shared
 * record. A table of weak references, guarded by a mutex, lets lookups by file name share that
 * record without keeping it alive.
 */
#include "platform/system/module.h"

#include "platform/base/lasting.h"
#include "platform/files/file_system.h"
#include "platform/text/case.h"
#include "platform/text/format.h"
#include "platform/text/trace.h"

#include <dlfcn.h>
#include <map>
#include <mutex>

namespace orvane::platform {
namespace {

// A template because Module::Loaded is private, so only the befriended functions can name it.
// Loading one file twice adds two entries, hence the multimap.
template <typename Loaded>
struct LoadedModules {
    std::mutex mutex;
    std::multimap<std::u16string, std::weak_ptr<Loaded>, LessNoCase> by_file_name;
};

std::u16string_view GetLastName(std::u16string_view path)
{
    return path.substr(path.rfind(u'\\') + 1);
}

std::u16string WithExtension(std::u16string_view name)
{
    // Only the last part of the path is searched for a dot: \My.App\codec still gets .dll.
    return std::u16string(name) + (GetLastName(name).find(u'.') == name.npos ? u".dll" : u"");
}

std::u16string FindModule(std::u16string_view name)
{
    std::u16string file = WithExtension(name);
    if (file.starts_with(u'\\'))
        return file;
    const std::u16string beside_program = std::u16string(kProgramFolder) + u'\\' + file;
    return GetFileAttributes(beside_program) ? beside_program : u"\\Windows\\" + file;
}

} // namespace

struct Module::Loaded {
    std::unique_ptr<void, int (*)(void*)> library;
    std::u16string path;
};

void* Module::FindSymbol(const char* name) const
{
    return loaded_ ? dlsym(loaded_->library.get(), name) : nullptr;
}

std::u16string Module::GetFileName() const
{
    return loaded_ ? loaded_->path : std::u16string();
}

Result<Module> LoadLibrary(std::u16string_view name)
{
    const std::u16string path = FindModule(name);
    const auto desktop_path = ToDesktopPath(path);
    // Checking for the file first keeps ModuleNotFound apart from BadFormat, which means that
    // dlopen refused an existing file.
    if (!desktop_path || !GetFileAttributes(path))
        return ErrorCode::ModuleNotFound;
    void* library = dlopen(desktop_path->c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (!library) {
        OutputDebugString(Format(u"LoadLibrary: %S\n", dlerror()));
        return ErrorCode::BadFormat;
    }

    Module module;
    module.loaded_ = std::make_shared<Module::Loaded>(Module::Loaded{{library, dlclose}, path});
    auto& modules = Lasting<LoadedModules<Module::Loaded>>();
    const std::lock_guard lock(modules.mutex);
    std::erase_if(modules.by_file_name, [](const auto& entry) { return entry.second.expired(); });
    modules.by_file_name.emplace(GetLastName(path), module.loaded_);
    return module;
}

Module GetModuleHandle(std::u16string_view name)
{
    auto& modules = Lasting<LoadedModules<Module::Loaded>>();
    const std::lock_guard lock(modules.mutex);
    Module module;
    auto [entry, end] = modules.by_file_name.equal_range(WithExtension(GetLastName(name)));
    // An entry may have outlived its module; lock then gives null and the search goes on to the
    // next of that name.
    for (; entry != end && !module; ++entry)
        module.loaded_ = entry->second.lock();
    return module;
}

} // namespace orvane::platform
