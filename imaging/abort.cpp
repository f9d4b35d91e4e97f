/*
 * Holds the program-wide abort flag as one atomic, so threads can raise and poll it without a
 * lock.
 */
#include "imaging/abort.h"

#include <atomic>

namespace orvane::imaging {

namespace {
std::atomic<bool> abort_flag{false};
}

bool SetImageAbort(bool abort)
{
    return abort_flag.exchange(abort);
}

bool IsImageAbort()
{
    // Relaxed is enough, as no other data is handed over with the flag.
    return abort_flag.load(std::memory_order_relaxed);
}

} // namespace orvane::imaging
