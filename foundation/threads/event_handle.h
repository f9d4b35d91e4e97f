#pragma once

#include "platform/system/event.h"

namespace orvane::foundation {

/// An event that is made later than the object that holds it.
class CEventHandle {
public:
    void Create(platform::EventReset reset, platform::EventState state = platform::EventState::Clear,
                std::u16string_view name = {})
    {
        event_ = name.empty() ? platform::Event(reset, state) : platform::Event::Named(name, reset, state);
    }

    /// Both fail before `Create`.
    bool Set() const;
    bool Reset() const;

    const std::optional<platform::Event>& GetHandle() const { return event_; }

private:
    std::optional<platform::Event> event_;
};

/// Both fail for no event.
bool SetEventHandle(const std::optional<platform::Event>& event);
bool ResetEventHandle(const std::optional<platform::Event>& event);

} // namespace orvane::foundation
