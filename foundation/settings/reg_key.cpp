/*
 * Reads and writes the values of one registry key at a time. The constructor only remembers a
 * path; Open joins a subkey to it, and until that succeeds reads give nothing and writes fail. The
 * getters go through QueryValue and the setters through SetValue, which test for an open key.
 */
#include "foundation/settings/reg_key.h"

namespace orvane::foundation {

using namespace platform;

// Trailing backslashes go, since Open adds its own before a subkey. A path of nothing else becomes
// empty, as npos + 1 is 0.
CRegKey::CRegKey(std::u16string_view path, RegRoot root)
    : path_(path.substr(0, path.find_last_not_of(u'\\') + 1)), root_(root)
{
}

bool CRegKey::Open(std::u16string_view subkey, RegAccess access)
{
    Close();
    std::u16string path = path_;
    if (!subkey.empty())
        path.append(u"\\").append(subkey);

    // Write access creates a missing key; any other access opens only one that exists.
    if (auto key = access == RegAccess::Write ? RegCreateKey(root_, path) : RegOpenKey(root_, path))
        key_ = *std::move(key);
    return IsOpen();
}

std::optional<RegValue> CRegKey::QueryValue(std::u16string_view name) const
{
    if (!key_)
        return std::nullopt;
    auto value = RegQueryValue(*key_, name);
    return value ? std::optional(*std::move(value)) : std::nullopt;
}

std::optional<std::uint32_t> CRegKey::GetDword(std::u16string_view name) const
{
    const auto value = QueryValue(name);
    return value ? value->AsDword() : std::nullopt;
}

std::optional<std::u16string> CRegKey::GetString(std::u16string_view name, std::size_t capacity) const
{
    const auto value = QueryValue(name);
    if (!value)
        return std::nullopt;
    std::u16string text = value->AsString();
    // A text that leaves no room for a terminator is refused, not cut: a capacity of 10 takes 9
    // characters.
    return text.size() < capacity ? std::optional(std::move(text)) : std::nullopt;
}

bool CRegKey::SetDword(std::u16string_view name, std::uint32_t number)
{
    return SetValue(name, RegValue::Dword(number));
}

bool CRegKey::SetString(std::u16string_view name, std::u16string_view text)
{
    return SetValue(name, RegValue::String(text));
}

bool CRegKey::SetBinary(std::u16string_view name, std::span<const std::uint8_t> bytes)
{
    return SetValue(name, RegValue::Binary(bytes));
}

bool CRegKey::DeleteValue(std::u16string_view name)
{
    return key_ && RegDeleteValue(*key_, name) == ErrorCode::Success;
}

bool CRegKey::SetValue(std::u16string_view name, RegValue value)
{
    return key_ && RegSetValue(*key_, name, std::move(value)) == ErrorCode::Success;
}

} // namespace orvane::foundation
