#pragma once

// Test modules see device paths, as real ones do, and find the device's files from where they were
// installed: in \Windows, one level below the device's root.

#include <dlfcn.h>

#include <string>
#include <string_view>

namespace test_modules {

inline std::string FindDeviceRoot()
{
    Dl_info info{};
    dladdr(reinterpret_cast<void*>(&FindDeviceRoot), &info);
    std::string path = info.dli_fname ? info.dli_fname : "";
    for (int level = 0; level < 2; ++level)
        path.resize(path.rfind('/'));
    return path;
}

/// Of a device path of plain ASCII below the device's root.
inline std::string ToDesktop(const std::string& root, std::u16string_view device_path)
{
    std::string path = root;
    for (const char16_t unit : device_path)
        path += unit == u'\\' ? '/' : static_cast<char>(unit);
    return path;
}

} // namespace test_modules
