#pragma once

#include "foundation/threads/worker_thread.h"

namespace orvane::foundation {

/// What a `CJobThread` is to do. The subclass gives the words their meaning; command 0 is no job.
struct Job {
    int command = 0;
    std::intptr_t first = 0;
    std::intptr_t second = 0;
};

/// A worker with a mailbox for one job.
class CJobThread : public CWorkerThread {
public:
    ~CJobThread() override;

    bool StartWorker(platform::ThreadPriority priority = platform::ThreadPriority::Normal);

    /// Replaces a job that has not begun. Fails without a thread, and while a cancel is pending.
    bool PostJob(const Job& job);
    bool HasPendingJob() const;

protected:
    enum class AfterJob { Continue, EndThread };

    virtual AfterJob DoJob(const Job& /*job*/) { return AfterJob::Continue; }

    /// For jobs. It sleeps at normal priority, so as to wake on time.
    void Sleep(platform::Milliseconds duration);

    void Run() override;

private:
    void DropPendingJob() override { pending_ = {}; }
    std::optional<Job> TakeJob();

    Job pending_;
};

} // namespace orvane::foundation
