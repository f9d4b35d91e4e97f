#pragma once

#include "platform/window/window.h"

#include <string_view>

// Programs on one device find each other through locks on a file of that device, two bytes for each class of
// top-level window. The first is held while the program has a window of the class, or is on its way to one;
// the second from the claim of the class to the program's end, also once its windows are gone. A lock names
// its holder, and goes with it however that ends.
namespace orvane::platform::detail {

void AnnounceWindowClass(std::u16string_view class_name);
/// Announces the class unless another program has, waiting for one that is on its way out to end. Without
/// the file, every program has the class to itself.
WindowClassClaim ClaimWindowClassLock(std::u16string_view class_name, std::string_view device_root);
/// This program has no window of the class any more; it keeps the class until its end.
void RetractWindowClass(std::u16string_view class_name);

WindowHandle FindOtherProgramsWindow(std::u16string_view class_name);
/// False when the window is not another program's.
bool RaiseOtherProgramsWindow(WindowHandle window);

} // namespace orvane::platform::detail
