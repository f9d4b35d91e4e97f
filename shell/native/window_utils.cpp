/*
 * Small helpers for native windows: they make a menu bar, start the help viewer and test what a
 * control is and whether it takes typing.
 */
#include "shell/native/window_utils.h"

#include "foundation/settings/language.h"
#include "platform/controls/edit.h"
#include "platform/dialogs/menu_bar.h"
#include "platform/files/file_info.h"
#include "platform/system/programs.h"
#include "platform/text/case.h"
#include "platform/text/convert.h"
#include "platform/text/format.h"
#include "platform/window/queue.h"
#include "skin/window/main_app.h"

namespace orvane::shell {

using namespace platform;

namespace {

constexpr ResourceId kDefaultMenuBar = 704;
constexpr WindowStyle CBS_DROPDOWNLIST = 0x3;

} // namespace

WindowHandle CreatePocketMenuBar(ResourceId menu_id, WindowHandle parent, std::uint32_t flags)
{
    // An explicit 704 is treated like 0, so that bar loses its first button too.
    const ResourceId id = menu_id != 0 ? menu_id : kDefaultMenuBar;
    const WindowHandle bar = SHCreateMenuBar({parent, flags, id, foundation::GetLanguageModule()});
    if (id == kDefaultMenuBar)
        SendMessage(bar, TB_DELETEBUTTON, 0);
    return bar;
}

bool ShowHelp(std::u16string_view help_file, std::u16string_view topic)
{
    if (const skin::CMainApp* application = skin::GetApplication(); application && help_file.empty())
        help_file = application->GetHelpFile();
    // With no topic, a file `a.htm` gives `file:a.htm#Main_Contents`. The address is built even
    // when there is no file; the test below then stops before the viewer is started, as it does
    // for an address of `kMaxPath` characters or more.
    const std::u16string address = Format(u"file:%s#%s", help_file, topic.empty() ? u"Main_Contents" : topic);
    return !help_file.empty() && address.size() < kMaxPath &&
           StartProgram(DesktopProgram::Help, {ToUtf8(address)}) == ErrorCode::Success;
}

bool IsWindowOfClass(WindowHandle window, std::u16string_view class_name)
{
    // A disabled window fails here, so the two tests below answer false for it as well.
    return IsWindowEnabled(window) && EqualsNoCase(GetClassName(window), class_name);
}

bool IsEditableEdit(WindowHandle window)
{
    return IsWindowOfClass(window, kEditClass) && !(GetWindowLong(window, GWL_STYLE) & ES_READONLY);
}

bool IsEditableCombo(WindowHandle window)
{
    // The list-only style has both low bits set, so the masked value must be compared as a whole:
    // 0x2, a drop-down with an edit field, shares a bit with 0x3 but can be typed into.
    return IsWindowOfClass(window, u"combobox") &&
           (GetWindowLong(window, GWL_STYLE) & CBS_DROPDOWNLIST) != CBS_DROPDOWNLIST;
}

} // namespace orvane::shell
