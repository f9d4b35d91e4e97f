/*
 * Makes a row's two lines of text, where a literal text wins over a string id, and takes its
 * selected state from the bound word.
 */
#include "foundation/settings/language.h"
#include "skin/settings/settings_page.h"

namespace orvane::skin {

using foundation::LoadResStringShared;

std::u16string SettingItem::GetMainLine() const
{
    return main_text.empty() ? LoadResStringShared(label) : main_text;
}

std::u16string SettingItem::GetSecondLine() const
{
    std::u16string text =
        second_text.empty() && description != 0 ? LoadResStringShared(description) : second_text;
    if (text.empty() || !flags.HasAny(SIF_INDENT | SIF_BULLET))
        return text;
    return (flags.Has(SIF_INDENT) ? u"    " : u"  - ") + text;
}

void BindItem(SettingItem& item, SettingBinding binding)
{
    item.binding = std::move(binding);
    const SettingBinding& word = item.binding;
    // A value may be 0, but a mask of 0 could never match, so such a row keeps the selection it
    // came with. For a mask, one common bit is enough.
    if (word.read && item.flags.Has(SIF_BIND_VALUE))
        item.flags.Set(SIF_SELECTED, word.read() == word.value);
    else if (word.read && item.flags.Has(SIF_BIND_MASK) && word.value != 0)
        item.flags.Set(SIF_SELECTED, (word.read() & word.value) != 0);
}

} // namespace orvane::skin
