#include "foundation/threads/event_handle.h"

namespace orvane::foundation {

bool CEventHandle::Set() const
{
    return SetEventHandle(event_);
}

bool CEventHandle::Reset() const
{
    return ResetEventHandle(event_);
}

bool SetEventHandle(const std::optional<platform::Event>& event)
{
    if (event)
        event->Set();
    return event.has_value();
}

bool ResetEventHandle(const std::optional<platform::Event>& event)
{
    if (event)
        event->Reset();
    return event.has_value();
}

} // namespace orvane::foundation
