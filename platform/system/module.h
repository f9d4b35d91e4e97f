#pragma once

#include "platform/base/result.h"

#include <memory>
#include <string>
#include <string_view>

namespace orvane::platform {

/// One reference to a loaded module, which is unloaded with its last. An entry point is `extern "C"` and has
/// default visibility.
class Module {
public:
    /// No module.
    Module() = default;

    explicit operator bool() const { return loaded_ != nullptr; }

    /// Null when there is no such entry: `module.GetProcAddress<int(int)>("Open")`.
    template <typename Function>
    Function* GetProcAddress(const char* name) const
    {
        return reinterpret_cast<Function*>(FindSymbol(name));
    }

    /// Its device path.
    std::u16string GetFileName() const;

private:
    struct Loaded;
    friend Result<Module> LoadLibrary(std::u16string_view);
    friend Module GetModuleHandle(std::u16string_view);
    void* FindSymbol(const char* name) const;

    std::shared_ptr<Loaded> loaded_;
};

/// A device path, or a name that is looked for in the program's folder and then in \Windows. A name without
/// an extension gets ".dll".
Result<Module> LoadLibrary(std::u16string_view name);

/// The module of that file name if it is loaded already, else none.
Module GetModuleHandle(std::u16string_view name);

constexpr std::u16string_view kProgramFolder = u"\\Program Files\\Orvane";

/// The executable's device path.
inline std::u16string GetModuleFileName()
{
    return std::u16string(kProgramFolder) + u"\\Orvane.exe";
}

} // namespace orvane::platform
