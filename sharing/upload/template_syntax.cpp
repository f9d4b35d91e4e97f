#include "sharing/upload/template_syntax.h"

#include "platform/text/convert.h"
#include "platform/text/split.h"

#include <algorithm>

namespace orvane::sharing {

namespace {

bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::size_t SkipBlanks(std::string_view text, std::size_t position)
{
    while (position < text.size() && IsBlank(text[position]))
        ++position;
    return position;
}

std::optional<TemplateArg> ParseNested(std::string_view text, std::size_t position, char delimiter)
{
    // A nested call ends at its first ")": its own arguments cannot hold one.
    const auto close = text.find(')', position);
    if (close == std::string_view::npos || close + 1 >= text.size() || text[close + 1] != delimiter)
        return std::nullopt;
    return TemplateArg{std::string(text.substr(position, close + 1 - position)), true, close + 2};
}

std::optional<TemplateArg> ParseQuoted(std::string_view text, std::size_t position, char delimiter)
{
    TemplateArg arg;
    std::size_t at = position + 1;
    for (;;) {
        if (at >= text.size())
            return std::nullopt;
        if (text[at] == '"') {
            if (at + 1 < text.size() && text[at + 1] == '"') {
                arg.text += '"';
                at += 2;
                continue;
            }
            break;
        }
        arg.text += text[at++];
    }
    const auto end = text.find(delimiter, at + 1);
    if (end == std::string_view::npos)
        return std::nullopt;
    arg.next = end + 1;
    return arg;
}

} // namespace

std::optional<TemplateLine> ReadTemplateLine(std::string_view text, std::size_t position)
{
    position = SkipBlanks(text, position);
    if (position >= text.size())
        return std::nullopt;
    const auto feed = text.find('\n', position);
    const auto end = feed == std::string_view::npos ? text.size() : feed;
    auto line = text.substr(position, end - position);
    while (!line.empty() && (IsBlank(line.back()) || line.back() == '\r'))
        line.remove_suffix(1);
    return TemplateLine{line, feed == std::string_view::npos ? text.size() : feed + 1};
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    auto lines = platform::Split(text, '\n');
    for (auto& line : lines) {
        if (line.back() == '\r')
            line.remove_suffix(1);
    }
    return lines;
}

std::optional<TemplateArg> ParseTemplateArg(std::string_view text, std::size_t position, char delimiter)
{
    position = SkipBlanks(text, position);
    if (position >= text.size())
        return std::nullopt;
    if (text[position] == '$')
        return ParseNested(text, position, delimiter);
    if (text[position] == '"')
        return ParseQuoted(text, position, delimiter);
    const auto end = text.find(delimiter, position);
    if (end == std::string_view::npos)
        return std::nullopt;
    return TemplateArg{std::string(text.substr(position, end - position)), false, end + 1};
}

std::optional<std::string_view> CutTemplateBlock(std::string_view text, std::string_view tag)
{
    const std::string opening = "<" + std::string(tag) + ">";
    const std::string closing = "</" + std::string(tag) + ">";
    auto start = text.find(opening);
    if (start == std::string_view::npos)
        return std::nullopt;
    start += opening.size();
    if (start < text.size() && text[start] == '\r')
        ++start;
    if (start < text.size() && text[start] == '\n')
        ++start;
    const auto end = text.find(closing, start);
    if (end == std::string_view::npos)
        return std::nullopt;
    return text.substr(start, end - start);
}

std::u16string_view GetBaseName(std::u16string_view path)
{
    const auto slash = path.find_last_of(u"\\/");
    return slash == std::u16string_view::npos ? path : path.substr(slash + 1);
}

std::string GetPictureMimeType(std::u16string_view file_name)
{
    constexpr std::size_t kMaxExtension = 24;
    const auto name = GetBaseName(file_name);
    const auto dot = name.rfind(u'.');
    if (dot == std::u16string_view::npos)
        return "image/jpeg";
    // The type stands in a header line of the body, so a name's odd characters stay out of it.
    std::string extension;
    for (const char16_t c : name.substr(dot + 1)) {
        const bool token = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') ||
                           c == u'+' || c == u'-' || c == u'.';
        if (token && extension.size() < kMaxExtension)
            extension += static_cast<char>(c);
    }
    std::string lower = extension;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    if (extension.empty() || lower == "jpg")
        return "image/jpeg";
    return "image/" + extension;
}

std::string MakeFormFileName(std::u16string_view path)
{
    std::string safe;
    for (const char c : platform::ToUtf8(GetBaseName(path))) {
        if (c == '"')
            safe += "%22";
        else if (c == '\r')
            safe += "%0D";
        else if (c == '\n')
            safe += "%0A";
        else
            safe += c;
    }
    return safe;
}

std::optional<std::string> ReplaceEach(std::string_view text, std::string_view placeholder,
                                       std::string_view value, std::size_t limit)
{
    std::string result;
    std::size_t from = 0;
    for (;;) {
        const auto found = placeholder.empty() ? std::string_view::npos : text.find(placeholder, from);
        const auto end = found == std::string_view::npos ? text.size() : found;
        if (result.size() + (end - from) > limit)
            return std::nullopt;
        result.append(text.substr(from, end - from));
        if (found == std::string_view::npos)
            return result;
        if (result.size() + value.size() > limit)
            return std::nullopt;
        result.append(value);
        from = found + placeholder.size();
    }
}

std::optional<PictureBodyParts> FillPictureBody(std::string_view body, std::u16string_view file_name,
                                                std::size_t limit)
{
    constexpr std::string_view kFileData = "%FILEDATA%";
    auto text = ReplaceEach(body, "%FILENAME%", MakeFormFileName(file_name), limit);
    if (text)
        text = ReplaceEach(*text, "%FILETYPE%", GetPictureMimeType(file_name), limit);
    if (!text)
        return std::nullopt;
    const auto split = text->rfind(kFileData);
    if (split == std::string::npos)
        return PictureBodyParts{std::move(*text), {}};
    auto head = ReplaceEach(std::string_view(*text).substr(0, split), kFileData, {}, limit);
    return PictureBodyParts{std::move(*head), text->substr(split + kFileData.size())};
}

} // namespace orvane::sharing
