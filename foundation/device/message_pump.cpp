#include "foundation/device/message_pump.h"

#include "platform/base/scope_guard.h"
#include "platform/window/messages.h"
#include "platform/window/queue.h"

namespace orvane::foundation {

using namespace platform;

void PumpPendingMessages()
{
    constexpr int kMaxNesting = 3;
    static int nesting = 0;
    if (nesting >= kMaxNesting)
        return;

    ++nesting;
    const ScopeGuard leave([] { --nesting; });
    for (Message message; PeekMessage(message, {}, PM_REMOVE);) {
        TranslateMessage(message);
        DispatchMessage(message);
    }
}

void DiscardMessages(MessageId first, MessageId last)
{
    // A paint message comes again until the window has painted, and nothing but timers waits behind it.
    Message message;
    while (PeekMessage(message, {first, last}, PM_REMOVE) && message.message != WM_PAINT) {
    }
}

} // namespace orvane::foundation
