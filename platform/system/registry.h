#pragma once

#include "platform/base/result.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Any thread may use the registry. Names match without regard to case, backslashes at the ends of a path do
// not count, and the empty name is a key's default value. Changes reach the disk within a moment, and at the
// latest when the device stops.
namespace orvane::platform {

enum class RegRoot { ClassesRoot, CurrentUser, LocalMachine };
enum class RegType : std::uint32_t { None = 0, String = 1, Binary = 3, Dword = 4 };

struct RegValue {
    RegType type = RegType::None;
    std::vector<std::uint8_t> data; ///< Little-endian; a string includes its terminator.

    static RegValue Dword(std::uint32_t number);
    static RegValue String(std::u16string_view text);
    static RegValue Binary(std::span<const std::uint8_t> bytes);

    /// The number in a value of exactly four bytes, whatever its type.
    std::optional<std::uint32_t> AsDword() const;

    /// The data as text, up to its first terminator.
    std::u16string AsString() const;

    friend bool operator==(const RegValue&, const RegValue&) = default;
};

/// An open key. It holds nothing that needs closing; once its key is deleted, its calls fail.
struct RegKey {
    RegRoot root = RegRoot::LocalMachine;
    std::u16string path;
    bool is_new = false; ///< `RegCreateKey` made it.
};

Result<RegKey> RegOpenKey(RegRoot root, std::u16string_view path);

/// Opens the key, creating it and those above it where they are missing.
Result<RegKey> RegCreateKey(RegRoot root, std::u16string_view path);

/// Deletes the key with everything below it.
ErrorCode RegDeleteKey(RegRoot root, std::u16string_view path);

Result<RegValue> RegQueryValue(const RegKey& key, std::u16string_view name);
ErrorCode RegSetValue(const RegKey& key, std::u16string_view name, RegValue value);
ErrorCode RegDeleteValue(const RegKey& key, std::u16string_view name);

/// The names of the keys directly below, and of the values, in alphabetical order.
std::vector<std::u16string> RegEnumKeys(const RegKey& key);
std::vector<std::u16string> RegEnumValues(const RegKey& key);

/// Writes what has changed to the disk now.
ErrorCode RegFlush();

/// Hears of the writes that fail a moment after a change, which no caller waits for. The callback runs on
/// the registry's own thread, and never once the watch has gone. One watch at a time.
class RegistryFailureWatch {
public:
    explicit RegistryFailureWatch(std::function<void(ErrorCode)> callback);
    ~RegistryFailureWatch();
    RegistryFailureWatch(const RegistryFailureWatch&) = delete;
    RegistryFailureWatch& operator=(const RegistryFailureWatch&) = delete;
};

// One value in one call. The setters create the key.
std::optional<std::uint32_t> RegistryGetDword(RegRoot root, std::u16string_view path,
                                              std::u16string_view name);
std::optional<std::u16string> RegistryGetString(RegRoot root, std::u16string_view path,
                                                std::u16string_view name);
ErrorCode RegistrySetDword(RegRoot root, std::u16string_view path, std::u16string_view name,
                           std::uint32_t number);
/// Only tests call it, to set up a device; the program writes its strings through an open key.
ErrorCode RegistrySetString(RegRoot root, std::u16string_view path, std::u16string_view name,
                            std::u16string_view text);

/// Gets the new value, which is empty when it was deleted. Runs on the thread that made the change.
using RegistryCallback = std::function<void(const RegValue&)>;

struct RegistryWatch;

/// The notification lasts as long as this is kept.
using RegistryNotification = std::shared_ptr<RegistryWatch>;

/// Calls back whenever the value changes; a number counts as changed only in the bits of `mask`. Neither the
/// key nor the value need exist yet.
[[nodiscard]] RegistryNotification RegistryNotifyCallback(RegRoot root, std::u16string_view path,
                                                          std::u16string_view name, RegistryCallback callback,
                                                          std::uint32_t mask = 0xFFFFFFFF);

} // namespace orvane::platform
