#include "platform/files/names.h"

#include "platform/text/convert.h"

namespace orvane::platform {
namespace {

constexpr char32_t kEscapeBase = 0xDC00;

bool IsReserved(char32_t character)
{
    return character == '\\' || character == '*' || character == '?';
}

/// Only the bytes that need an escape have one. An escaped dot or slash would be a way out of the folder.
std::optional<char> GetEscapedByte(char32_t character)
{
    const char32_t byte = character - kEscapeBase;
    if (IsReserved(byte) || (byte >= 0x80 && byte <= 0xFF))
        return static_cast<char>(byte);
    return std::nullopt;
}

} // namespace

std::u16string ToDeviceName(std::string_view desktop_name)
{
    std::u16string name;
    name.reserve(desktop_name.size());
    while (!desktop_name.empty()) {
        const auto byte = static_cast<std::uint8_t>(desktop_name.front());
        const auto character = byte < 0x80 ? std::nullopt : TakeCodePoint(desktop_name);
        if (character) {
            AppendCodePoint(name, *character);
        } else {
            name += static_cast<char16_t>(byte < 0x80 && !IsReserved(byte) ? byte : kEscapeBase + byte);
            desktop_name.remove_prefix(1);
        }
    }
    return name;
}

std::optional<std::string> ToDesktopName(std::u16string_view device_name)
{
    if (device_name.empty() || device_name == u"." || device_name == u"..")
        return std::nullopt;
    std::string name;
    name.reserve(device_name.size());
    while (!device_name.empty()) {
        const char32_t character = TakeCodePoint(device_name);
        if (const auto byte = GetEscapedByte(character))
            name += *byte;
        else if (character == 0 || character == '/' || character == '\\' ||
                 (character >= 0xD800 && character <= 0xDFFF))
            return std::nullopt;
        else
            AppendCodePoint(name, character);
    }
    return name;
}

char32_t ToDisplayCharacter(char32_t code_point)
{
    // A name that is not UTF-8 was most often written in the 8-bit code page.
    const auto byte = GetEscapedByte(code_point);
    return byte ? FromAnsi({&*byte, 1}).front() : code_point;
}

} // namespace orvane::platform
