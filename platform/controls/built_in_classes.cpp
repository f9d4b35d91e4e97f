#include "platform/controls/built_in_classes.h"

#include "platform/controls/edit.h"
#include "platform/controls/edit_window.h"
#include "platform/controls/menu_window.h"
#include "platform/controls/tree/tree_window.h"

namespace orvane::platform {

std::vector<WindowClass> GetBuiltInClasses()
{
    return {
        {std::u16string(kEditClass), NativeControl::Procedure<EditWindow>, CS_DBLCLKS},
        {std::u16string(MenuWindow::kClass), NativeControl::Procedure<MenuWindow>},
        {std::u16string(kTreeViewClass), NativeControl::Procedure<TreeWindow>},
    };
}

} // namespace orvane::platform
