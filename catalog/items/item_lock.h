#pragma once

#include <atomic>
#include <thread>
#include <utility>

namespace orvane::imaging {
class CImageBuffer;
}

namespace orvane::catalog {

class CItem;

enum class LockSlot {
    Picture = 0,
    Thumbnail = 1, ///< Guards the item's properties too.
};

/// A re-entrant lock, small enough for every item to have two, that gives up rather than hang the caller.
class CReentrantLock {
public:
    /// False when another thread has kept it for a second.
    bool Lock();

    /// Takes it only when nobody holds it, not even the caller.
    bool LockIfFree();

    /// Does nothing on a thread that does not hold it.
    void Unlock();

    bool IsFree() const { return owner_.load() == std::thread::id(); }

    /// Whether the caller holds it and its next `Unlock` will free it.
    bool IsHeldOnce() const { return owner_.load() == std::this_thread::get_id() && count_ == 1; }

private:
    std::atomic<std::thread::id> owner_{std::thread::id()};
    int count_ = 0;
};

/// Holds one of an item's locks for its own life. It is false when the lock could not be had.
class ItemLock {
public:
    ItemLock() = default;
    ItemLock(const CItem& item, LockSlot slot);
    ItemLock(ItemLock&& other) noexcept : item_(std::exchange(other.item_, nullptr)), slot_(other.slot_) {}
    ItemLock& operator=(ItemLock other) noexcept
    {
        std::swap(item_, other.item_);
        std::swap(slot_, other.slot_);
        return *this;
    }
    ~ItemLock() { Unlock(); }

    explicit operator bool() const { return item_ != nullptr; }
    void Unlock();

    /// The buffer that the lock guards, with or without pixels; null when the lock is not held.
    imaging::CImageBuffer* Image() const;

    /// The same, but null also for a buffer without pixels.
    imaging::CImageBuffer* ImageWithPixels() const;

private:
    const CItem* item_ = nullptr;
    LockSlot slot_ = LockSlot::Picture;
};

inline ItemLock LockItemPicture(const CItem& item)
{
    return {item, LockSlot::Picture};
}
inline ItemLock LockItemThumbnail(const CItem& item)
{
    return {item, LockSlot::Thumbnail};
}

} // namespace orvane::catalog
