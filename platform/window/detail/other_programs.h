#pragma once

#include "platform/window/types.h"

#include <string_view>

// Programs on one device find each other through locks on a file of that device, one byte for each class of
// top-level window. A lock names its holder, and goes with it however that ends.
namespace orvane::platform::detail {

void AnnounceWindowClass(std::u16string_view class_name);
/// Announces the class unless another program has; answers that program's window. Without the file, every
/// program has the class to itself.
WindowHandle ClaimWindowClassLock(std::u16string_view class_name);
void RetractWindowClass(std::u16string_view class_name);
void RetractWindowClasses();

WindowHandle FindOtherProgramsWindow(std::u16string_view class_name);
/// False when the window is not another program's.
bool RaiseOtherProgramsWindow(WindowHandle window);

} // namespace orvane::platform::detail
