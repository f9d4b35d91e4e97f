#pragma once

#include "platform/system/clock.h"

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string_view>

namespace orvane::platform {

enum class EventReset {
    Auto,   ///< The wait that the event ends resets it.
    Manual, ///< It stays set until `Reset`.
};
enum class EventState { Clear, Set };
enum class WaitResult : std::uint32_t { Signalled = 0, Timeout = 258 };

/// A handle to an event. Copies are the same event, which lives as long as any of them: a thread that may be
/// abandoned takes a copy.
class Event {
public:
    explicit Event(EventReset reset = EventReset::Auto, EventState state = EventState::Clear);

    /// The event of that name, which is made as described when nobody in the program holds one.
    static Event Named(std::u16string_view name, EventReset reset = EventReset::Auto,
                       EventState state = EventState::Clear);

    void Set() const;
    void Reset() const;

private:
    struct Shared;
    explicit Event(std::shared_ptr<Shared> shared);
    friend std::optional<std::size_t> WaitForMultipleObjects(std::initializer_list<Event>, Milliseconds);

    std::shared_ptr<Shared> shared_;
};

WaitResult WaitForSingleObject(const Event& event, Milliseconds timeout);

/// Waits for any one of the events: the index of the first that is set, or nothing after the time-out.
std::optional<std::size_t> WaitForMultipleObjects(std::initializer_list<Event> events, Milliseconds timeout);

} // namespace orvane::platform
