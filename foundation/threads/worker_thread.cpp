#include "foundation/threads/worker_thread.h"

#include "platform/base/scope_guard.h"

#include <algorithm>

namespace orvane::foundation {

using namespace platform;

namespace {

/// Short turns keep the screen responsive while a worker decodes.
constexpr Milliseconds kQuantum = 50;

constexpr std::uint32_t kWholeState = 0xFFFFFFFF;

bool HasEnded(const Thread& thread)
{
    return WaitForSingleObject(thread, 0) == WaitResult::Signalled;
}

} // namespace

CWorkerThread::~CWorkerThread()
{
    StopAndJoin();
}

void CWorkerThread::Release()
{
    Stop();
    if (!HasAbandonedThread()) {
        delete this;
        return;
    }
    Thread::Create([this, threads = GetAbandonedThreads()] {
        for (const Thread& thread : threads)
            WaitForSingleObject(thread, kInfinite);
        delete this;
        return 0U;
    });
}

bool CWorkerThread::Start(ThreadPriority priority)
{
    const Event started;
    if (!Launch(priority, [this, started] { return ThreadMain(started); }))
        return false;
    if (WaitForMultipleObjects({started, GetThread()->GetEndEvent()}, kInfinite) == 0)
        return true;
    Stop();
    return false;
}

bool CWorkerThread::Start(ThreadPriority priority, Thread::Procedure procedure)
{
    return Launch(priority, std::move(procedure));
}

void CWorkerThread::Stop()
{
    const auto thread = GetThread();
    if (!thread)
        return;

    ModifyState(0, WorkerState::kRunning);
    Wake();
    if (thread->GetId() == GetCurrentThreadId())
        return;

    thread->SetPriority(ThreadPriority::Highest);
    CancelAndWait(Wait::Yes);
    const bool ended = WaitForSingleObject(*thread, kStopTimeout) == WaitResult::Signalled;

    const auto lock = Lock();
    std::erase_if(abandoned_, HasEnded);
    if (!ended)
        abandoned_.push_back(*thread);
    thread_.reset();
    state_ = {};
}

WaitResult CWorkerThread::CancelJob(Milliseconds timeout, Wait wait)
{
    OnCancel(timeout, wait);

    auto lock = Lock();
    DropPendingJob();
    if (HasThread())
        ModifyState(WorkerState::kCancel, 0);
    Wake();
    if (wait == Wait::No || !IsJobRunning())
        return WaitResult::Signalled;

    const Event thread_ended = thread_->GetEndEvent();
    lock.unlock();
    return WaitForMultipleObjects({idle_event_, thread_ended}, timeout) ? WaitResult::Signalled
                                                                        : WaitResult::Timeout;
}

void CWorkerThread::CancelAndWait(Wait wait)
{
    {
        // Otherwise a job could begin right after the caller has seen the worker idle.
        const auto lock = Lock();
        DropPendingJob();
        if (!IsJobRunning())
            return;
    }
    CancelJob(kStopTimeout, wait);
}

bool CWorkerThread::HasAbandonedThread() const
{
    const auto lock = Lock();
    return !std::all_of(abandoned_.begin(), abandoned_.end(), HasEnded);
}

bool CWorkerThread::IsCancelPending() const
{
    const WorkerState state = GetState();
    return !state.Has(WorkerState::kRunning) || state.Has(WorkerState::kCancel);
}

WorkerState CWorkerThread::GetState() const
{
    const auto lock = Lock();
    return IsCallerAbandoned() ? WorkerState{} : state_;
}

void CWorkerThread::ModifyState(std::uint32_t set, std::uint32_t clear)
{
    const auto lock = Lock();
    if (!IsCallerAbandoned())
        state_.bits = (state_.bits & ~clear) | set;
}

ThreadPriority CWorkerThread::GetPriority() const
{
    const auto lock = Lock();
    return priority_;
}

bool CWorkerThread::SetPriority(ThreadPriority priority)
{
    const auto lock = Lock();
    if (!HasThread())
        return false;
    priority_ = priority;
    thread_->SetPriority(priority);
    return true;
}

void CWorkerThread::StopAndJoin()
{
    CWorkerThread::Stop();
    for (const Thread& thread : GetAbandonedThreads())
        WaitForSingleObject(thread, kInfinite);
}

void CWorkerThread::WaitForWork(Milliseconds timeout)
{
    if (!IsStopRequested())
        WaitForSingleObject(wake_event_, timeout);
}

void CWorkerThread::BeginJob()
{
    const auto lock = Lock();
    idle_event_.Reset();
    SetPhase(WorkerPhase::RunningJob);
}

void CWorkerThread::EndJob()
{
    const auto lock = Lock();
    if (IsCallerAbandoned())
        return;
    ModifyState(WorkerState::BitsOf(WorkerPhase::Waiting), WorkerState::kPhaseMask | WorkerState::kCancel);
    idle_event_.Set();
}

bool CWorkerThread::Launch(ThreadPriority priority, Thread::Procedure procedure)
{
    Stop();
    if (const Thread caller = Thread::Current(); caller.GetQuantum() > kQuantum)
        caller.SetQuantum(kQuantum);

    const auto lock = Lock();
    thread_ = Thread::Create(
        [this, procedure = std::move(procedure)] {
            const ScopeGuard clear_state([this] { ModifyState(0, kWholeState); });
            return procedure();
        },
        ThreadStart::Suspended);
    if (!thread_)
        return false;

    state_.bits = WorkerState::kRunning | WorkerState::BitsOf(WorkerPhase::Starting);
    wake_event_.Reset();
    SetPriority(priority);
    thread_->Resume();
    return true;
}

std::uint32_t CWorkerThread::ThreadMain(const Event& started)
{
    Thread::Current().SetQuantum(kQuantum);
    if (!OnThreadStart())
        return 0;

    SetPhase(WorkerPhase::Waiting);
    started.Set();
    Run();
    ModifyState(WorkerState::BitsOf(WorkerPhase::Ending), WorkerState::kPhaseMask | WorkerState::kRunning);
    return OnThreadExit();
}

void CWorkerThread::SetPhase(WorkerPhase phase)
{
    ModifyState(WorkerState::BitsOf(phase), WorkerState::kPhaseMask);
}

bool CWorkerThread::IsCallerAbandoned() const
{
    return std::any_of(abandoned_.begin(), abandoned_.end(),
                       [](const Thread& thread) { return thread.GetId() == GetCurrentThreadId(); });
}

std::optional<Thread> CWorkerThread::GetThread() const
{
    const auto lock = Lock();
    return IsCallerAbandoned() ? std::nullopt : thread_;
}

std::vector<Thread> CWorkerThread::GetAbandonedThreads() const
{
    const auto lock = Lock();
    return abandoned_;
}

} // namespace orvane::foundation
