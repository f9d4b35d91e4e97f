#pragma once

#include "platform/system/registry.h"

#include <type_traits>

namespace orvane::foundation {

enum class RegAccess {
    Read,  ///< The key must exist.
    Write, ///< Missing keys are created.
};

/// A registry key, or one of its subkeys. Every call fails while it is not open.
class CRegKey {
public:
    explicit CRegKey(std::u16string_view path, platform::RegRoot root = platform::RegRoot::LocalMachine);

    /// Opens the key itself, or a subkey, in place of what was open.
    bool Open(RegAccess access = RegAccess::Read) { return Open({}, access); }
    bool Open(std::u16string_view subkey, RegAccess access = RegAccess::Read);
    void Close() { key_.reset(); }
    bool IsOpen() const { return key_.has_value(); }

    /// Whether `Open` had to create the key.
    bool IsNew() const { return key_ && key_->is_new; }

    std::optional<platform::RegValue> QueryValue(std::u16string_view name) const;
    bool HasValue(std::u16string_view name) const { return QueryValue(name).has_value(); }

    /// Only a value of exactly four bytes counts.
    std::optional<std::uint32_t> GetDword(std::u16string_view name) const;

    /// The same into an integer, a bool or an enum, which otherwise keeps its value.
    template <typename T>
    requires std::is_integral_v<T> || std::is_enum_v<T>
    bool GetDword(std::u16string_view name, T& variable) const
    {
        const auto number = GetDword(name);
        if (number)
            variable = static_cast<T>(*number);
        return number.has_value();
    }

    /// Nothing also for a text that does not fit `capacity` characters together with a terminator.
    std::optional<std::u16string> GetString(std::u16string_view name,
                                            std::size_t capacity = std::u16string::npos) const;

    bool SetDword(std::u16string_view name, std::uint32_t number);
    bool SetString(std::u16string_view name, std::u16string_view text);
    bool SetBinary(std::u16string_view name, std::span<const std::uint8_t> bytes);
    bool DeleteValue(std::u16string_view name);

private:
    bool SetValue(std::u16string_view name, platform::RegValue value);

    std::u16string path_;
    platform::RegRoot root_;
    std::optional<platform::RegKey> key_;
};

/// Loads (`Read`) or saves (`Write`) one setting, so that a record lists its values once for both. A missing
/// value leaves the variable as it is.
template <typename T>
bool RegExchangeDword(CRegKey& key, std::u16string_view name, T& variable, RegAccess direction)
{
    if (direction == RegAccess::Write)
        return key.SetDword(name, static_cast<std::uint32_t>(variable));
    return key.GetDword(name, variable);
}

} // namespace orvane::foundation
