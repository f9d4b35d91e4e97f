#include "sharing/upload/upload_template.h"

#include "foundation/device/message_pump.h"
#include "foundation/settings/reg_key.h"
#include "platform/system/crypto.h"
#include "platform/system/programs.h"
#include "platform/system/random.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"
#include "sharing/upload/template_syntax.h"

#include <algorithm>
#include <array>

namespace orvane::sharing {

namespace {

constexpr std::string_view kSecretPlaceholder = "%FLICKR_SECRET%";
constexpr std::string_view kMd5Opening = "%MD5:";

std::string ToHex(std::span<const std::uint8_t> bytes)
{
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string hex;
    for (const auto byte : bytes) {
        hex += kDigits[byte >> 4];
        hex += kDigits[byte & 0xF];
    }
    return hex;
}

std::span<const std::uint8_t> AsBytes(std::string_view text)
{
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

} // namespace

const std::string* CUploadTemplate::GetVar(std::string_view name) const
{
    const auto found =
        std::find_if(vars_.begin(), vars_.end(), [&](const TemplateVar& var) { return var.name == name; });
    return found == vars_.end() ? nullptr : &found->value;
}

bool CUploadTemplate::SetVar(std::string_view name, std::string value)
{
    // An empty name would make "%%" a placeholder.
    if (name.empty() || name.size() > kMaxName)
        return false;
    for (auto& var : vars_) {
        if (var.name == name) {
            var.value = std::move(value);
            return true;
        }
    }
    if (vars_.size() >= kMaxVariables)
        return false;
    vars_.push_back({std::string(name), std::move(value)});
    return true;
}

bool CUploadTemplate::RunLines(std::size_t position)
{
    // FN, "Success=" and "Error=" start runs of their own, which a template could make endless.
    if (call_depth_ >= kMaxCallDepth)
        return false;
    ++call_depth_;
    bool result = true;
    while (result) {
        const auto line = ReadTemplateLine(text_, position);
        if (!line || line->text.empty())
            break;
        position = line->next;
        result = line->text.size() <= kMaxLine && RunLine(std::string(line->text));
    }
    --call_depth_;
    return result;
}

bool CUploadTemplate::RunLine(std::string_view line)
{
    if (line.front() == '$')
        return RunCommand(line);
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return true;
    return Assign(line, equals);
}

bool CUploadTemplate::Assign(std::string_view line, std::size_t equals)
{
    auto value = Evaluate(line.substr(equals + 1));
    return value && SetVar(line.substr(0, equals), std::move(*value));
}

std::optional<std::string> CUploadTemplate::Evaluate(std::string_view expression)
{
    std::size_t position = 0;
    for (;;) {
        const auto rest = expression.substr(position);
        if (rest.empty() || rest.front() != '$')
            return ExpandText(rest);
        std::size_t end = 0;
        bool is_call = false;
        auto value = EvaluateCall(rest, end, is_call);
        if (!is_call)
            return ExpandText(rest.substr(1));
        if (value)
            return value;
        if (end == 0 || end >= rest.size() || rest[end] != '|')
            return std::nullopt;
        position += end + 1;
    }
}

std::optional<std::string> CUploadTemplate::EvaluateCall(std::string_view text, std::size_t& end,
                                                         bool& is_call)
{
    struct Entry {
        std::string_view name;
        Function function;
        bool has_arguments;
    };
    static constexpr std::array kFunctions = {
        Entry{"FIND_STRING", &CUploadTemplate::FindString, true},
        Entry{"GET_TOKEN", &CUploadTemplate::GetToken, true},
        Entry{"GEN_BOUNDARY", &CUploadTemplate::GenBoundary, false},
        Entry{"GET_REGVAL", &CUploadTemplate::GetRegVal, true},
        Entry{"FN", &CUploadTemplate::RunFunction, true},
        Entry{"HTTP_REQUEST", &CUploadTemplate::HttpRequest, true},
    };
    end = 0;
    const auto name = text.substr(1);
    for (const auto& entry : kFunctions) {
        if (!name.starts_with(entry.name))
            continue;
        is_call = true;
        auto after = 1 + entry.name.size();
        if (!entry.has_arguments) {
            end = after;
            return (this->*entry.function)({}, end);
        }
        if (after >= text.size() || text[after] != '(')
            return std::nullopt;
        std::size_t consumed = 0;
        auto value = (this->*entry.function)(text.substr(after + 1), consumed);
        if (consumed != 0)
            end = after + 1 + consumed;
        return value;
    }
    is_call = false;
    return std::nullopt;
}

std::optional<std::string> CUploadTemplate::EvaluateTextArg(const TemplateArg& arg)
{
    auto value = arg.nested ? Evaluate(arg.text) : ExpandText(arg.text, kMaxTextArgument);
    if (value && value->size() > kMaxTextArgument)
        return std::nullopt;
    return value;
}

std::optional<std::string> CUploadTemplate::ExpandText(std::string_view text, std::size_t limit) const
{
    auto expanded = ReplaceEach(text, kSecretPlaceholder, platform::ToUtf8(settings_.secret), limit);
    for (const auto& var : vars_) {
        if (!expanded)
            return std::nullopt;
        expanded = ReplaceEach(*expanded, "%" + var.name + "%", var.value, limit);
    }
    if (!expanded)
        return std::nullopt;
    auto result = ExpandMd5(std::move(*expanded));
    if (result.size() > limit)
        return std::nullopt;
    return result;
}

std::string CUploadTemplate::ExpandMd5(std::string text) const
{
    std::size_t from = 0;
    for (;;) {
        const auto start = text.find(kMd5Opening, from);
        if (start == std::string::npos)
            return text;
        const auto close = text.find('%', start + kMd5Opening.size());
        if (close == std::string::npos)
            return text;
        const auto content =
            std::string_view(text).substr(start + kMd5Opening.size(), close - start - kMd5Opening.size());
        const auto digest = platform::CryptHashMd5(AsBytes(content));
        if (!digest) {
            // Without the hash service the placeholder stays, and its closing sign goes.
            text.erase(close, 1);
            from = close;
            continue;
        }
        const auto hex = ToHex(*digest);
        text.replace(start, close + 1 - start, hex);
        from = start + hex.size();
    }
}

// Functions. Each reads its arguments and reports in `end` how far they went; 0 after a syntax error.

std::optional<std::string> CUploadTemplate::FindString(std::string_view arguments, std::size_t& end)
{
    const auto text_arg = ParseTemplateArg(arguments, 0, ',');
    if (!text_arg)
        return std::nullopt;
    const auto needle = ParseTemplateArg(arguments, text_arg->next, ')');
    if (!needle)
        return std::nullopt;
    end = needle->next;
    const auto text = EvaluateTextArg(*text_arg);
    if (!text)
        return std::nullopt;
    const auto found = text->find(needle->text);
    if (found == std::string::npos)
        return std::nullopt;
    return text->substr(found);
}

std::optional<std::string> CUploadTemplate::GetToken(std::string_view arguments, std::size_t& end)
{
    const auto text_arg = ParseTemplateArg(arguments, 0, ',');
    if (!text_arg)
        return std::nullopt;
    const auto start = ParseTemplateArg(arguments, text_arg->next, ',');
    if (!start)
        return std::nullopt;
    const auto stop = ParseTemplateArg(arguments, start->next, ')');
    if (!stop)
        return std::nullopt;
    end = stop->next;
    const auto text = EvaluateTextArg(*text_arg);
    if (!text)
        return std::nullopt;
    const auto from = text->find(start->text);
    if (from == std::string::npos)
        return std::nullopt;
    const auto begin = from + start->text.size();
    const auto to = text->find(stop->text, begin);
    if (to == std::string::npos)
        return std::nullopt;
    return text->substr(begin, to - begin);
}

std::optional<std::string> CUploadTemplate::GenBoundary(std::string_view /*arguments*/, std::size_t& /*end*/)
{
    std::string boundary(25, '-');
    for (int i = 0; i < 3; ++i)
        boundary += platform::Format("%04x", static_cast<unsigned>(platform::Rand()));
    return boundary;
}

std::optional<std::string> CUploadTemplate::GetRegVal(std::string_view arguments, std::size_t& end)
{
    const auto name = ParseTemplateArg(arguments, 0, ')');
    if (!name)
        return std::nullopt;
    end = name->next;
    foundation::CRegKey key(values_key_);
    if (!key.Open(foundation::RegAccess::Write))
        return std::nullopt;
    const auto value = key.GetString(platform::FromUtf8(name->text));
    if (!value)
        return std::nullopt;
    return platform::ToUtf8(*value);
}

std::optional<std::string> CUploadTemplate::RunFunction(std::string_view arguments, std::size_t& end)
{
    const auto name = ParseTemplateArg(arguments, 0, ')');
    if (!name)
        return std::nullopt;
    end = name->next;
    if (name->text.empty() || name->text.size() > kMaxName)
        return std::nullopt;
    if (function_runs_left_ <= 0)
        return std::nullopt;
    --function_runs_left_;
    const auto header = text_.find("[" + name->text + "]");
    if (header == std::string::npos)
        return std::nullopt;
    const auto feed = text_.find('\n', header);
    if (feed == std::string::npos || !RunLines(feed + 1))
        return std::nullopt;
    const auto* value = GetVar(name->text);
    if (!value)
        return std::nullopt;
    return *value;
}

// Commands.

bool CUploadTemplate::RunCommand(std::string_view line)
{
    struct Entry {
        std::string_view name;
        Command command;
    };
    static constexpr std::array kCommands = {
        Entry{"EXECUTE", &CUploadTemplate::Execute},
        Entry{"MSG_LOOP", &CUploadTemplate::MsgLoop},
        Entry{"MSG", &CUploadTemplate::Msg},
        Entry{"SET_REGVAL", &CUploadTemplate::SetRegVal},
        Entry{"SEND_REQUEST", &CUploadTemplate::SendRequest},
        Entry{"FTP_SETDIR", &CUploadTemplate::FtpSetDir},
        Entry{"FTP_CREATEDIR", &CUploadTemplate::FtpCreateDir},
        Entry{"FTP_SENDFILES", &CUploadTemplate::FtpSendFiles},
    };
    const auto name = line.substr(1);
    for (const auto& entry : kCommands) {
        if (name.starts_with(entry.name)) {
            const auto start = std::min(line.size(), 1 + entry.name.size() + 1);
            return (this->*entry.command)(line.substr(start));
        }
    }
    return false;
}

bool CUploadTemplate::Execute(std::string_view arguments)
{
    const auto address_arg = ParseTemplateArg(arguments, 0, ')');
    if (!address_arg)
        return false;
    const auto address = ExpandText(address_arg->text);
    // Only a web page is opened: a template must not start programs or open files.
    if (address && platform::StartsWithNoCase(*address, std::string_view("http://")))
        platform::ShellExecute(platform::FromUtf8(*address));
    return true;
}

bool CUploadTemplate::MsgLoop(std::string_view arguments)
{
    const auto text = ParseTemplateArg(arguments, 0, ')');
    if (!text)
        return false;
    // Waits for the user to come back, from the web browser for example.
    foundation::PumpPendingMessages();
    platform::Message message;
    if (!platform::GetMessage(message))
        return false;
    platform::TranslateMessage(message);
    platform::DispatchMessage(message);
    foundation::PumpPendingMessages();
    if (sink_.MessageBox(platform::FromUtf8(text->text), skin::MB_YESNO | skin::MB_ICONQUESTION) ==
        platform::IDYES)
        return true;
    user_stopped_ = true;
    return false;
}

bool CUploadTemplate::Msg(std::string_view arguments)
{
    const auto text = ParseTemplateArg(arguments, 0, ')');
    if (!text)
        return false;
    sink_.MessageBox(platform::FromUtf8(text->text), skin::MB_OK | skin::MB_ICONEXCLAMATION);
    return true;
}

bool CUploadTemplate::SetRegVal(std::string_view arguments)
{
    const auto name = ParseTemplateArg(arguments, 0, ',');
    if (!name)
        return false;
    const auto value_arg = ParseTemplateArg(arguments, name->next, ')');
    if (!value_arg)
        return false;
    const auto value = ExpandText(value_arg->text);
    if (!value)
        return false;
    foundation::CRegKey key(values_key_);
    if (key.Open(foundation::RegAccess::Write))
        key.SetString(platform::FromUtf8(name->text), platform::FromUtf8(*value));
    return true;
}

} // namespace orvane::sharing
