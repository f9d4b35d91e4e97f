#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>
#include <utility>

namespace orvane::platform {

struct CallRelease {
    template <typename T>
    void operator()(T* object) const
    {
        object->Release();
    }
};

/// The one owner of an object that is given back with `Release`.
template <typename T>
using ReleasePtr = std::unique_ptr<T, CallRelease>;

/// One reference to an object that counts them with `AddRef` and `Release`.
template <typename T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}

    /// Adds a reference of its own.
    explicit RefPtr(T* object) : object_(object)
    {
        if (object_)
            object_->AddRef();
    }

    RefPtr(const RefPtr& other) : RefPtr(other.object_) {}
    RefPtr(RefPtr&& other) noexcept : object_(other.Detach()) {}
    template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    RefPtr(RefPtr<U> other) : object_(other.Detach())
    {
    }
    RefPtr& operator=(RefPtr other) noexcept
    {
        std::swap(object_, other.object_);
        return *this;
    }
    ~RefPtr()
    {
        if (object_)
            object_->Release();
    }

    /// Hands the reference to the caller.
    [[nodiscard]] T* Detach() { return std::exchange(object_, nullptr); }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

private:
    T* object_ = nullptr;
};

} // namespace orvane::platform

namespace orvane {
using platform::RefPtr;
using platform::ReleasePtr;
} // namespace orvane
