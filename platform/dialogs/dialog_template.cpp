/*
 * Turns the text of a dialog resource into the items from which a dialog is built. Each content
 * line loses its kind, id and place word by word, and what is left becomes the item's text. A
 * single line that cannot be read rejects the whole template, so a dialog never appears with some
 * controls missing.
 */
#include "platform/dialogs/dialog_template.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/list_view.h"
#include "platform/controls/static_text.h"
#include "platform/controls/trackbar.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/numbers.h"
#include "platform/text/split.h"

namespace orvane::platform {
namespace {

struct ItemKind {
    std::string_view name;
    std::u16string_view class_name;
    WindowStyle style;
};

constexpr ItemKind kItemKinds[] = {
    {"label", kStaticClass, SS_CENTERIMAGE},
    {"value", kStaticClass, SS_CENTERIMAGE | SS_RIGHT},
    {"paragraph", kStaticClass, 0},
    {"button", kButtonClass, WS_TABSTOP | BS_PUSHBUTTON},
    {"checkbox", kButtonClass, WS_TABSTOP | BS_AUTOCHECKBOX},
    {"trackbar", kTrackbarClass, WS_TABSTOP},
    {"listview", kListViewClass, WS_TABSTOP},
    {"edit", kEditClass, WS_TABSTOP | WS_BORDER},
};

// Applies in both directions, from -65535 to 65535, so the later cast to int loses nothing.
constexpr std::int64_t kLargestNumber = 0xFFFF;

// Cuts the first word off the caller's line. From "button 1 4,4,60,28 OK" it returns "button" and
// leaves "1 4,4,60,28 OK". Without a blank the whole line is the word and nothing remains.
std::string_view TakeWord(std::string_view& line)
{
    const std::string_view word = line.substr(0, line.find_first_of(" \t"));
    line = Trim(line.substr(word.size()));
    return word;
}

std::optional<int> ParseNumber(std::string_view word)
{
    const auto number = ParseInteger(word);
    if (!number || *number < -kLargestNumber || *number > kLargestNumber)
        return {};
    return static_cast<int>(*number);
}

std::optional<Rect> ParsePlace(std::string_view word)
{
    std::vector<int> edges;
    for (const std::string_view piece : Split(word, ',')) {
        const auto edge = ParseNumber(piece);
        if (!edge)
            return {};
        edges.push_back(*edge);
    }
    return edges.size() == 4 ? std::optional(Rect{edges[0], edges[1], edges[2], edges[3]}) : std::nullopt;
}

std::optional<DialogItem> ParseItem(std::string_view line)
{
    // These three calls must stay in this order, as each shortens the line for the next. The place
    // has to be one word: a blank after a comma would end it early and leave fewer than four
    // edges.
    const auto* const kind = std::ranges::find(kItemKinds, TakeWord(line), &ItemKind::name);
    const auto id = ParseNumber(TakeWord(line));
    const auto place = ParsePlace(TakeWord(line));
    if (kind == std::end(kItemKinds) || !id || !place)
        return {};
    return DialogItem{kind->class_name, kind->style, *id, *place, FromUtf8(line)};
}

} // namespace

std::optional<DialogTemplate> ParseDialogTemplate(std::string_view utf8)
{
    DialogTemplate items;
    for (const std::string_view line : SplitContentLines(utf8)) {
        auto item = ParseItem(Trim(line));
        if (!item)
            return {};
        items.push_back(std::move(*item));
    }
    return items;
}

std::optional<DialogTemplate> LoadDialogTemplate(const ResourceModule& module, ResourceId id)
{
    const auto bytes = module.LoadResource("dialog", id);
    return bytes ? ParseDialogTemplate(AsText(*bytes)) : std::nullopt;
}

} // namespace orvane::platform
