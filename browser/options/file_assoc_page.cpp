/*
 * Builds the rows once and lets the registry decide their ticks. Each row keeps its extensions as
 * a comma list in its second text, which a command splits again to claim or give back each one.
 * Filling and commands both take the tick from AreExtensionsAssociated, so it shows what the
 * registry holds rather than what was asked for.
 */
#include "browser/options/file_assoc_page.h"

#include "browser/options/file_associations.h"
#include "imaging/formats/format_registry.h"
#include "platform/text/case.h"
#include "platform/text/split.h"
#include "skin/settings/settings_list.h"

namespace orvane::browser {

using namespace skin;
using platform::EqualsNoCase;

namespace {

constexpr SettingItemFlags kRowFlags = {SIF_INDENT, SIF_CHECK, SIF_COMMAND};

bool IsOwnExtension(std::u16string_view extension)
{
    const auto program = GetAssociatedProgram(u"." + std::u16string(extension));
    return program && EqualsNoCase(program->path, GetOwnProgramPath());
}

} // namespace

bool AreExtensionsAssociated(std::u16string_view extensions)
{
    // all_of is true for an empty list, so a list without extensions has to be refused first.
    const auto list = platform::Split(extensions, u',');
    return !list.empty() && std::ranges::all_of(list, IsOwnExtension);
}

void CFileAssocPage::Fill()
{
    if (IsEmpty()) {
        const auto add_row = [this](std::u16string_view name, std::u16string_view extensions) {
            // Commands are handed out in row order from kFirstCommand. end_command_ stays one past
            // the last, which bounds the range that OnCommand accepts.
            SettingItem& row = AddTextItem(end_command_++, name, extensions, kRowFlags);
            row.flags.Set(SIF_SELECTED, AreExtensionsAssociated(extensions));
        };
        add_row(u"Talvo Photo Album", u"TAB");
        imaging::ImageFormatCursor cursor;
        while (const imaging::ImageFormatEntry* format = imaging::EnumImageFormats(cursor)) {
            std::u16string extensions;
            // "jpg" and "jpeg" become "JPG,JPEG", with no comma before the first.
            for (const std::u16string_view extension : format->extensions)
                extensions += (extensions.empty() ? u"" : u",") + platform::ToUpper(extension);
            if (!extensions.empty())
                add_row(format->description, extensions);
        }
    }
    if (GetList())
        GetList()->Refresh();
}

bool CFileAssocPage::OnCommand(int id, SettingItem* item)
{
    if (id < kFirstCommand || id >= end_command_)
        return false;
    // The command is the page's own, so it counts as handled even with nothing to claim.
    if (!item || item->second_text.empty())
        return true;
    for (const std::u16string_view extension :
         platform::Split(std::u16string_view(item->second_text), u',')) {
        const std::u16string dotted = u"." + std::u16string(extension);
        if (item->IsSelected())
            AssociateExtension(dotted);
        else
            UnregisterFileAssociation(dotted);
    }
    // A registration can fail, and another program can hold a type that this one gave back.
    item->flags.Set(SIF_SELECTED, AreExtensionsAssociated(item->second_text));
    if (GetList())
        GetList()->Invalidate();
    return true;
}

} // namespace orvane::browser
