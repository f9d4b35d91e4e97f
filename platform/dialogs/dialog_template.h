#pragma once

#include "platform/system/resources.h"
#include "platform/window/window.h"

namespace orvane::platform {

struct DialogItem {
    std::u16string_view class_name;
    WindowStyle style = 0;
    int id = 0;
    /// In border units. A negative left or right edge counts from the dialog's right edge, and follows it.
    Rect place;
    std::u16string text;
};

/// The controls of a dialog, in the order of the tab key.
using DialogTemplate = std::vector<DialogItem>;

/// Reads the lines `<kind> <id> <left>,<top>,<right>,<bottom> <text>`, as docs/formats/dialog-template.md
/// tells. Nothing when one of them makes no sense.
std::optional<DialogTemplate> ParseDialogTemplate(std::string_view utf8);

/// From the resources of type "dialog".
std::optional<DialogTemplate> LoadDialogTemplate(const ResourceModule& module, ResourceId id);

} // namespace orvane::platform
