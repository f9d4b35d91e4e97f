#pragma once

#include "platform/base/error_code.h"

#include <type_traits>
#include <utility>
#include <variant>

namespace orvane::platform {

/// A value, or the error that stood in its way. A call that has no value to give returns the bare code.
template <typename T, typename Error = ErrorCode>
class [[nodiscard]] Result {
public:
    template <typename U = T, typename = std::enable_if_t<std::is_convertible_v<U, T> &&
                                                          !std::is_same_v<std::decay_t<U>, Error> &&
                                                          !std::is_same_v<std::decay_t<U>, Result>>>
    Result(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    Result(Error error) : state_(std::in_place_index<1>, error) {}

    explicit operator bool() const { return state_.index() == 0; }

    T& operator*() & { return std::get<0>(state_); }
    const T& operator*() const& { return std::get<0>(state_); }
    T&& operator*() && { return std::get<0>(std::move(state_)); }
    T* operator->() { return &std::get<0>(state_); }
    const T* operator->() const { return &std::get<0>(state_); }
    T value_or(T fallback) const { return *this ? **this : std::move(fallback); }

    /// The zero code (success) when there is a value.
    Error error() const { return *this ? Error{} : std::get<1>(state_); }

private:
    std::variant<T, Error> state_;
};

} // namespace orvane::platform

namespace orvane {
using platform::Result;
}
