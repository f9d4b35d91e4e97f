#pragma once

#include "platform/system/thread.h"

#include <mutex>
#include <vector>

namespace orvane::foundation {

enum class WorkerPhase : std::uint32_t { None = 0, Starting = 1, Waiting = 2, RunningJob = 3, Ending = 5 };

/// The state word of a worker. Its low 24 bits are the subclass's.
struct WorkerState {
    static constexpr int kPhaseShift = 24;
    static constexpr std::uint32_t kPhaseMask = 0x0F000000;
    static constexpr std::uint32_t kRunning = 0x10000000;
    static constexpr std::uint32_t kCancel = 0x20000000;

    std::uint32_t bits = 0;

    static constexpr std::uint32_t BitsOf(WorkerPhase phase)
    {
        return static_cast<std::uint32_t>(phase) << kPhaseShift;
    }
    constexpr WorkerPhase Phase() const
    {
        return static_cast<WorkerPhase>((bits & kPhaseMask) >> kPhaseShift);
    }
    constexpr bool Has(std::uint32_t flag) const { return (bits & flag) != 0; }
};

enum class Wait : bool { No, Yes };

/// A long-lived background thread that is stopped within a bounded time. One thread, the owner's, starts and
/// stops it.
///
/// A thread that overstays is abandoned: it runs on, sees `IsStopRequested` for good, and no longer changes
/// the state, so that a new one can be started. It still uses this object, though. Hold the object in a
/// `ReleasePtr`, which leaves it to the thread; plain destruction has to wait for the thread. Either way, a
/// subclass calls `StopAndJoin` first in its destructor.
class CWorkerThread {
public:
    static constexpr platform::Milliseconds kStopTimeout = 5000;

    CWorkerThread() = default;
    CWorkerThread(const CWorkerThread&) = delete;
    CWorkerThread& operator=(const CWorkerThread&) = delete;
    virtual ~CWorkerThread();

    /// Stops, and deletes the object: at once, or when its last abandoned thread has ended.
    void Release();

    /// Stops an earlier thread, starts one for `Run`, and returns once that is past `OnThreadStart`.
    bool Start(platform::ThreadPriority priority);

    /// The same for a procedure of the caller's, without waiting.
    bool Start(platform::ThreadPriority priority, platform::Thread::Procedure procedure);

    /// Gives a running job `kStopTimeout` to end, and then the thread as long again.
    virtual void Stop();

    /// Asks the running job to end and drops one that has not begun. `Timeout` when the job outlasts the
    /// wait.
    platform::WaitResult CancelJob(platform::Milliseconds timeout, Wait wait);

    /// The same with `kStopTimeout`, except that an idle worker goes on taking jobs without a pause.
    void CancelAndWait(Wait wait = Wait::Yes);

    bool HasThread() const { return GetState().Phase() != WorkerPhase::None; }
    bool IsJobRunning() const { return GetState().Phase() == WorkerPhase::RunningJob; }

    /// While this holds, whatever a job may touch has to stay alive.
    bool HasAbandonedThread() const;

    /// Jobs poll these two to end early.
    bool IsStopRequested() const { return !GetState().Has(WorkerState::kRunning); }
    bool IsCancelPending() const;

    WorkerState GetState() const;
    void ModifyState(std::uint32_t set, std::uint32_t clear);

    /// The priority that the thread works at. Setting it fails without a thread.
    platform::ThreadPriority GetPriority() const;
    bool SetPriority(platform::ThreadPriority priority);

    /// Guards the state, and whatever a subclass shares with its thread. It may be taken again by its holder,
    /// but must not be held across a call that waits.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() const { return std::unique_lock(mutex_); }

protected:
    // On the thread. `Run` and `OnThreadExit` are skipped when `OnThreadStart` says no.
    virtual bool OnThreadStart() { return true; }
    virtual void Run() {}
    virtual std::uint32_t OnThreadExit() { return 0; }

    /// On the cancelling thread, before the job is told.
    virtual void OnCancel(platform::Milliseconds /*timeout*/, Wait /*wait*/) {}

    /// Stops, and waits for the abandoned threads however long they take.
    void StopAndJoin();

    /// Sleeps until `Wake`, a cancel, a stop request or the time-out.
    void WaitForWork(platform::Milliseconds timeout);
    void Wake() { wake_event_.Set(); }

    /// Brackets a job.
    void BeginJob();
    void EndJob();

    /// Runs under the lock when jobs are cancelled.
    virtual void DropPendingJob() {}

private:
    bool Launch(platform::ThreadPriority priority, platform::Thread::Procedure procedure);
    std::uint32_t ThreadMain(const platform::Event& started);
    void SetPhase(WorkerPhase phase);
    bool IsCallerAbandoned() const;
    std::optional<platform::Thread> GetThread() const;
    std::vector<platform::Thread> GetAbandonedThreads() const;

    mutable std::recursive_mutex mutex_;
    WorkerState state_;
    platform::ThreadPriority priority_ = platform::ThreadPriority::Normal;
    std::optional<platform::Thread> thread_;
    std::vector<platform::Thread> abandoned_;
    platform::Event wake_event_;
    platform::Event idle_event_{platform::EventReset::Manual};
};

} // namespace orvane::foundation
