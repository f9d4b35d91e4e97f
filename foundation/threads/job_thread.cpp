#include "foundation/threads/job_thread.h"

#include "platform/base/scope_guard.h"

#include <utility>

namespace orvane::foundation {

using namespace platform;

namespace {

/// Lifts the calling thread to normal priority, if it is below, until the guard puts it back to its worker's.
auto RaiseToNormalPriority(const CWorkerThread& worker)
{
    if (Thread::Current().GetPriority() > ThreadPriority::Normal)
        Thread::Current().SetPriority(ThreadPriority::Normal);
    return ScopeGuard([&worker] {
        const auto lock = worker.Lock();
        if (!worker.IsStopRequested())
            Thread::Current().SetPriority(worker.GetPriority());
    });
}

} // namespace

CJobThread::~CJobThread()
{
    StopAndJoin();
}

bool CJobThread::StartWorker(ThreadPriority priority)
{
    // Stopping the earlier thread also empties the mailbox.
    return Start(priority);
}

bool CJobThread::PostJob(const Job& job)
{
    const auto lock = Lock();
    if (job.command == 0 || IsCancelPending())
        return false;
    pending_ = job;
    Wake();
    return true;
}

bool CJobThread::HasPendingJob() const
{
    const auto lock = Lock();
    return pending_.command != 0;
}

void CJobThread::Sleep(Milliseconds duration)
{
    const auto raised = RaiseToNormalPriority(*this);
    platform::Sleep(duration);
}

void CJobThread::Run()
{
    while (!IsStopRequested()) {
        if (const auto job = TakeJob()) {
            if (DoJob(*job) == AfterJob::EndThread)
                ModifyState(0, WorkerState::kRunning);
            EndJob();
        } else {
            const auto raised = RaiseToNormalPriority(*this);
            WaitForWork(kInfinite);
        }
    }
}

std::optional<Job> CJobThread::TakeJob()
{
    const auto lock = Lock();
    // A cancel that came between two jobs has nothing left to act on.
    ModifyState(0, WorkerState::kCancel);
    if (pending_.command == 0 || IsStopRequested())
        return std::nullopt;
    BeginJob();
    return std::exchange(pending_, {});
}

} // namespace orvane::foundation
