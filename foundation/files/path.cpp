#include "foundation/files/path.h"

#include "platform/text/case.h"

namespace orvane::foundation {
namespace {

char16_t GetSeparator(std::u16string_view path_or_address)
{
    return IsWebAddress(path_or_address) ? u'/' : u'\\';
}

} // namespace

bool IsWebAddress(std::u16string_view text)
{
    return platform::StartsWithNoCase(text, u"http://") || platform::StartsWithNoCase(text, u"https://");
}

std::u16string_view GetFileNamePart(std::u16string_view path_or_address)
{
    const std::size_t separator = path_or_address.rfind(GetSeparator(path_or_address));
    return separator == std::u16string_view::npos ? std::u16string_view()
                                                  : path_or_address.substr(separator + 1);
}

std::u16string JoinPath(std::u16string_view folder, std::u16string_view name)
{
    const char16_t separator = GetSeparator(folder);
    if (name.starts_with(separator))
        return std::u16string(name);

    std::u16string path(folder);
    if (!path.ends_with(separator))
        path += separator;
    return path.append(name);
}

} // namespace orvane::foundation
