#pragma once

#include <algorithm>
#include <climits>
#include <new>
#include <stdexcept>
#include <utility>
#include <vector>

namespace orvane::foundation {

/// The capacity that holds `extra` more elements: unchanged while they fit, else whole steps larger.
constexpr std::size_t GrowArray(std::size_t step, std::size_t extra, std::size_t count, std::size_t capacity)
{
    return count + extra <= capacity ? capacity : capacity + (extra / step + 1) * step;
}

/// A list that grows in fixed steps, counts with `int` (-1 is "none") and reports a lack of memory by its
/// results. Elements that own something do so through their type: `CDynArray<std::unique_ptr<T>>`.
template <typename T>
class CDynArray {
public:
    /// Sees each element just before it leaves through `RemoveAt`, `RemoveAll` or the destructor.
    using Callback = void (*)(T& element);

    static constexpr int kDefaultGrowBy = 20;

    CDynArray() = default;
    explicit CDynArray(Callback callback) : callback_(callback) {}
    CDynArray(CDynArray&& other) noexcept = default;
    CDynArray& operator=(CDynArray&& other) noexcept
    {
        if (this != &other) {
            RemoveAll();
            elements_.swap(other.elements_);
            callback_ = other.callback_;
            grow_by_ = other.grow_by_;
            owner_ = other.owner_;
        }
        return *this;
    }
    ~CDynArray() { RemoveAll(); }

    void SetCallback(Callback callback) { callback_ = callback; }
    void SetGrowBy(int step) { grow_by_ = std::max(step, 1); }

    /// `RemoveAll` of an array that is not the owner forgets the elements without the callback.
    void SetOwner(bool owner) { owner_ = owner; }

    int GetCount() const { return static_cast<int>(elements_.size()); }
    int GetCapacity() const { return static_cast<int>(elements_.capacity()); }
    bool IsEmpty() const { return elements_.empty(); }
    bool IsValidIndex(int index) const { return index >= 0 && index < GetCount(); }

    T& ElementAt(int index) { return elements_[index]; }
    const T& ElementAt(int index) const { return elements_[index]; }
    T& operator[](int index) { return elements_[index]; }
    const T& operator[](int index) const { return elements_[index]; }
    T* begin() { return elements_.data(); }
    T* end() { return begin() + GetCount(); }
    const T* begin() const { return elements_.data(); }
    const T* end() const { return begin() + GetCount(); }

    /// These four return the (first) new element, or null and an unchanged array when there is no memory.
    T* Add(T element) { return InsertAt(GetCount(), std::move(element)); }
    T* InsertAt(int index, T element)
    {
        if (index < 0 || index > GetCount() || !MakeRoom(1))
            return nullptr;
        return &*elements_.insert(elements_.begin() + index, std::move(element));
    }
    T* AppendOne() { return AppendN(1); }
    T* AppendN(int count)
    {
        if (!MakeRoom(count))
            return nullptr;
        elements_.resize(elements_.size() + count);
        return end() - count;
    }

    /// False for an index outside the array. The capacity stays.
    bool RemoveAt(int index)
    {
        if (!IsValidIndex(index))
            return false;
        if (callback_)
            callback_(elements_[index]);
        elements_.erase(elements_.begin() + index);
        return true;
    }

    void RemoveAll()
    {
        if (callback_ && owner_)
            std::for_each(begin(), end(), callback_);
        std::vector<T>().swap(elements_);
    }

    /// The first index from `start` on whose element satisfies the predicate, or -1.
    template <typename Predicate>
    int FindFrom(Predicate predicate, int start = 0) const
    {
        for (int index = start; IsValidIndex(index); ++index) {
            if (predicate(elements_[index]))
                return index;
        }
        return -1;
    }

    template <typename Value>
    int IndexOf(const Value& value) const
    {
        return FindFrom([&](const T& element) { return element == value; });
    }

private:
    bool MakeRoom(int extra)
    {
        if (extra < 0 || extra > INT_MAX - GetCount())
            return false;
        // The step widens with a long list, or filling it would take quadratic time.
        const std::size_t step = std::max(grow_by_, GetCount() / (grow_by_ * 4) * grow_by_);
        try {
            elements_.reserve(GrowArray(step, extra, elements_.size(), elements_.capacity()));
        } catch (const std::bad_alloc&) {
            return false;
        } catch (const std::length_error&) {
            return false;
        }
        return true;
    }

    std::vector<T> elements_;
    Callback callback_ = nullptr;
    int grow_by_ = kDefaultGrowBy;
    bool owner_ = true;
};

template <typename T>
using CPtrArray = CDynArray<T*>;
using CIndexArray = CDynArray<int>;

} // namespace orvane::foundation
