#include "foundation/device/doc_list.h"

#include "platform/files/doc_list.h"
#include "platform/window/queue.h"

namespace orvane::foundation {

using namespace platform;

OwnedWindow CreateDocList(WindowHandle parent)
{
    return OwnedWindow(DocList_Create(parent));
}

bool SendViaDocList(WindowHandle parent, std::u16string_view path)
{
    const OwnedWindow list = CreateDocList(parent);
    const std::u16string terminated(path);
    return list && SendMessage(list.get(), DLM_SENDIR, 0, ToLParam(terminated.c_str())) != 0;
}

} // namespace orvane::foundation
