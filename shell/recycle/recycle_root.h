#pragma once

#include "shell/items/make_item.h"

namespace orvane::shell {

/// The folder that shows the files of every bin.
ShellItemPtr GetRecycleBinRootItem(NameForm form);

/// The bin's property pages, an `IPropertyPages` that lasts as long as the process.
CShellUIObject& GetRecycleBinUI();

} // namespace orvane::shell
