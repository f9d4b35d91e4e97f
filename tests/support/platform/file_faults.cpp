/*
 * Installs a hook that sees the device's file calls, counts them and answers the chosen one with
 * an error or runs an action before it. The hook captures `this`, so the destructor has to clear
 * it before the counters go.
 */
#include "tests/support/platform/file_faults.h"

namespace orvane::test {
namespace {

using platform::FileCall;

bool NeedsRoom(FileCall call)
{
    return call == FileCall::Create || call == FileCall::CreateUnnamed || call == FileCall::Write ||
           call == FileCall::SetEnd || call == FileCall::Flush || call == FileCall::Close ||
           call == FileCall::CreateDirectory || call == FileCall::Move;
}

} // namespace

FileFaults::FileFaults(int nth, ErrorCode error, Lasting lasting) : nth_(nth)
{
    platform::SetFileCallHook([this, error, lasting](FileCall call, std::u16string_view) {
        // A refused call is not counted, so it does not shift the number of the later ones.
        if (IsRefused(call))
            return ErrorCode::NotSupported;
        if (error == ErrorCode::DiskFull && !NeedsRoom(call))
            return ErrorCode::Success;
        // With `nth` 3, `Once` fails call 3 alone, and `FromThenOn` fails 3, 4, 5 and so on.
        const int number = ++calls_;
        return number == nth_ || (number > nth_ && lasting == Lasting::FromThenOn) ? error
                                                                                   : ErrorCode::Success;
    });
}

FileFaults::FileFaults(int nth, std::function<void()> action) : nth_(nth)
{
    platform::SetFileCallHook([this, action = std::move(action)](FileCall call, std::u16string_view) {
        if (IsRefused(call))
            return ErrorCode::NotSupported;
        if (++calls_ == nth_)
            action();
        return ErrorCode::Success;
    });
}

FileFaults::~FileFaults()
{
    platform::SetFileCallHook({});
}

} // namespace orvane::test
