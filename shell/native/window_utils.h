#pragma once

#include "platform/system/resources.h"
#include "platform/window/types.h"

namespace orvane::shell {

/// A menu bar of the language module. With the id 0, the default one without its first key.
platform::WindowHandle CreatePocketMenuBar(platform::ResourceId menu_id, platform::WindowHandle parent,
                                           std::uint32_t flags);

/// Starts the help viewer, by default on the contents of the application's help file. False when there is no
/// help file or no viewer.
bool ShowHelp(std::u16string_view help_file = {}, std::u16string_view topic = {});

/// Whether the window is enabled and of that class, in any case.
bool IsWindowOfClass(platform::WindowHandle window, std::u16string_view class_name);

// Whether the user can type into it.
bool IsEditableEdit(platform::WindowHandle window);
bool IsEditableCombo(platform::WindowHandle window);

} // namespace orvane::shell
