/*
 * Builds the table that ties each built-in class name to the window procedure of the C++ type that
 * serves it. The names come from the controls' own headers, so a class is renamed there and not
 * here. A new vector is built on each call.
 */
#include "platform/controls/built_in_classes.h"

#include "platform/controls/button.h"
#include "platform/controls/edit.h"
#include "platform/controls/edit_window.h"
#include "platform/controls/list_view.h"
#include "platform/controls/menu_window.h"
#include "platform/controls/static_text.h"
#include "platform/controls/trackbar.h"
#include "platform/controls/tree/tree_window.h"
#include "platform/dialogs/dialog_window.h"
#include "platform/dialogs/menu_bar.h"

namespace orvane::platform {

std::vector<WindowClass> GetBuiltInClasses()
{
    // Only the edit row sets a class style, which asks for double-click messages; the other rows
    // keep the default of that field.
    return {
        {std::u16string(kEditClass), NativeControl::Procedure<EditWindow>, CS_DBLCLKS},
        {std::u16string(MenuWindow::kClass), NativeControl::Procedure<MenuWindow>},
        {std::u16string(kTreeViewClass), NativeControl::Procedure<TreeWindow>},
        {std::u16string(kStaticClass), NativeControl::Procedure<StaticWindow>},
        {std::u16string(kButtonClass), NativeControl::Procedure<ButtonWindow>},
        {std::u16string(kTrackbarClass), NativeControl::Procedure<TrackbarWindow>},
        {std::u16string(kListViewClass), NativeControl::Procedure<ListViewWindow>},
        {std::u16string(kDialogClass), NativeControl::Procedure<DialogWindow>},
        {std::u16string(MenuBarWindow::kClass), NativeControl::Procedure<MenuBarWindow>},
    };
}

} // namespace orvane::platform
