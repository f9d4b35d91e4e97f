/*
 * Implements a lock that its owning thread can take again, and the guard that holds it for an
 * item. A guard whose lock timed out has no item, so it gives no image and its Unlock does
 * nothing.
 */
#include "catalog/items/item_lock.h"

#include "catalog/items/item.h"
#include "imaging/image_buffer.h"
#include "platform/text/trace.h"

#include <chrono>

namespace orvane::catalog {

namespace {

// The holder is another thread, so this is real time, whatever the device's clock does.
constexpr std::chrono::milliseconds kPatience{1000};
constexpr std::chrono::microseconds kPollInterval{500};

} // namespace

bool CReentrantLock::Lock()
{
    if (LockIfFree())
        return true;
    // Only this thread can store its own id, so the comparison cannot change meanwhile.
    if (owner_.load() == std::this_thread::get_id()) {
        ++count_;
        return true;
    }

    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPollInterval);
        if (LockIfFree())
            return true;
    }
    platform::OutputDebugString(u"!!!spinlock failed!!!\n");
    return false;
}

bool CReentrantLock::LockIfFree()
{
    // The empty id marks a free lock. A failed exchange overwrites this variable with the owner's
    // id, so each try needs a fresh one.
    std::thread::id nobody;
    if (!owner_.compare_exchange_strong(nobody, std::this_thread::get_id()))
        return false;
    count_ = 1;
    return true;
}

void CReentrantLock::Unlock()
{
    // After two Locks the first Unlock leaves the count at 1 and the lock held.
    if (owner_.load() == std::this_thread::get_id() && --count_ == 0)
        owner_.store(std::thread::id());
}

ItemLock::ItemLock(const CItem& item, LockSlot slot) : item_(item.Lock(slot) ? &item : nullptr), slot_(slot)
{
}

void ItemLock::Unlock()
{
    if (const CItem* item = std::exchange(item_, nullptr))
        item->Unlock(slot_);
}

imaging::CImageBuffer* ItemLock::Image() const
{
    return item_ ? item_->GetImage(slot_) : nullptr;
}

imaging::CImageBuffer* ItemLock::ImageWithPixels() const
{
    imaging::CImageBuffer* image = Image();
    return image && image->HasBitmap() ? image : nullptr;
}

} // namespace orvane::catalog
