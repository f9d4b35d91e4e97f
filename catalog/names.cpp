#include "catalog/names.h"

#include "platform/text/case.h"

namespace orvane::catalog {

namespace {

/// Leaves room for a folder in front.
constexpr std::size_t kMaxSafeNameLength = 128;
constexpr char16_t kReplacement = u'_';

constexpr bool IsHighSurrogate(char16_t unit)
{
    return unit >= 0xD800 && unit < 0xDC00;
}

constexpr bool IsLowSurrogate(char16_t unit)
{
    return unit >= 0xDC00 && unit < 0xE000;
}

/// A lone surrogate stands for a raw byte of a desktop name, so it is as unwelcome as a wildcard.
bool IsForbidden(char16_t unit)
{
    return unit < u' ' || IsHighSurrogate(unit) || IsLowSurrogate(unit) ||
           std::u16string_view(u":*?\"<>|").find(unit) != std::u16string_view::npos;
}

} // namespace

std::u16string_view GetLastPathPart(std::u16string_view path)
{
    const std::u16string_view part = path.substr(path.rfind(u'\\') + 1);
    return part.empty() ? path : part;
}

std::u16string_view WithoutTrailingBackslash(std::u16string_view path)
{
    return path.size() > 1 && path.back() == u'\\' ? path.substr(0, path.size() - 1) : path;
}

std::u16string_view GetNameExtension(std::u16string_view name)
{
    const std::size_t mark = name.find_last_of(u".\\");
    return mark != std::u16string_view::npos && name[mark] == u'.' ? name.substr(mark + 1)
                                                                   : std::u16string_view();
}

bool HasExtension(std::u16string_view name, std::u16string_view extension)
{
    return platform::EqualsNoCase(GetNameExtension(name), extension);
}

std::u16string MakeSafeFileName(std::u16string_view name)
{
    name.remove_prefix(name.find_last_of(u"\\/") + 1);

    // It is the end of a long name that is kept, since the extension chooses the format.
    std::u16string safe(name.substr(name.size() - std::min(name.size(), kMaxSafeNameLength)));
    for (std::size_t i = 0; i < safe.size(); ++i) {
        if (IsHighSurrogate(safe[i]) && IsLowSurrogate(safe[i + 1]))
            ++i;
        else if (IsForbidden(safe[i]))
            safe[i] = kReplacement;
    }
    if (safe.empty() || safe.front() == u'.')
        safe.insert(safe.begin(), kReplacement);
    return safe;
}

} // namespace orvane::catalog
