#include "platform/controls/built_in_classes.h"

namespace orvane::platform {

std::vector<WindowClass> GetBuiltInClasses()
{
    return {};
}

} // namespace orvane::platform
