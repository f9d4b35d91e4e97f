/*
 * Checks the life of a worker thread that runs one job at a time and keeps at most one waiting.
 * The test worker notes the number of each job it begins and signals events, so a test can wait
 * until a job runs and decide when it ends. Cancelling, stopping and restarting are tried with
 * jobs that obey and with jobs that ignore a cancel. A thread that does not end in time is
 * abandoned, and must then neither disturb its successor nor outlive its worker object.
 */
#include "foundation/threads/job_thread.h"
#include "platform/base/ownership.h"
#include "tests/support/platform/test_clock.h"

#include <gmock/gmock.h>

#include <atomic>
#include <thread>

namespace orvane::foundation {
namespace {

using namespace platform;
using testing::ElementsAre;

// Numbering starts at 1 because PostJob refuses command 0.
enum Command { kNote = 1, kIgnoreCancel, kRunUntilCancelled, kEnd, kThrow };

void WaitFor(const Event& event)
{
    // The limit is long because some tests speed up waits 50 times, which leaves 60,000 ms of it.
    ASSERT_EQ(WaitForSingleObject(event, 3'000'000), WaitResult::Signalled);
}

class Worker : public CJobThread {
public:
    ~Worker() override
    {
        // The thread calls the overrides below and uses notes_, so it has to end before this part
        // of the object is gone. The base destructor would be too late.
        StopAndJoin();
        destroyed.Set();
    }

    void Begin(Command command, int note = 0)
    {
        ASSERT_TRUE(PostJob({command, note}));
        // The wait uses up the signal, so each later wait on it stands for one more job. When this
        // returns, the job is running and its note is written.
        WaitFor(began);
    }

    std::vector<std::intptr_t> GetNotes() const
    {
        const auto lock = Lock();
        return notes_;
    }

    Event began;
    Event may_end;
    Event destroyed;
    bool agrees_to_start = true;

private:
    bool OnThreadStart() override { return agrees_to_start; }

    AfterJob DoJob(const Job& job) override
    {
        // The note comes before the signal, so whoever waits for the signal finds it.
        Note(job.first);
        began.Set();
        if (job.command == kIgnoreCancel)
            WaitForSingleObject(may_end, kInfinite);
        while (job.command == kRunUntilCancelled && !IsCancelPending())
            Sleep(1);
        if (job.command == kThrow)
            throw std::bad_alloc();
        return job.command == kEnd ? AfterJob::EndThread : AfterJob::Continue;
    }

    void Note(std::intptr_t note)
    {
        const auto lock = Lock();
        notes_.push_back(note);
    }

    std::vector<std::intptr_t> notes_;
};

TEST(JobThread, RunsOnlyTheLatestOfTheJobsThatWait)
{
    Worker worker;
    EXPECT_FALSE(worker.PostJob({kNote, 9}));
    ASSERT_TRUE(worker.StartWorker(ThreadPriority::BelowNormal));
    EXPECT_FALSE(worker.PostJob({0, 9}));

    worker.Begin(kIgnoreCancel, 1);
    // Job 1 is still running, so 2 has to wait, and 3 replaces it.
    worker.PostJob({kNote, 2});
    worker.PostJob({kNote, 3});
    worker.may_end.Set();
    WaitFor(worker.began);
    worker.Stop();
    EXPECT_THAT(worker.GetNotes(), ElementsAre(1, 3));
}

TEST(JobThread, IsIdleAfterACancelAndTakesJobsAgain)
{
    Worker worker;
    ASSERT_TRUE(worker.StartWorker());
    for (int round = 0; round < 200; ++round) {
        ASSERT_TRUE(worker.PostJob({kRunUntilCancelled}));
        // In every other round the worker gets a chance to begin the first job before the second
        // replaces it. Both orders must end with nothing running, waiting or being cancelled.
        if (round % 2 == 0)
            std::this_thread::yield();
        worker.PostJob({kRunUntilCancelled});
        worker.CancelAndWait();
        ASSERT_FALSE(worker.IsJobRunning() || worker.HasPendingJob() || worker.IsCancelPending()) << round;
    }
}

TEST(JobThread, TakesNoJobWhileACancelIsIgnored)
{
    Worker worker;
    ASSERT_TRUE(worker.StartWorker());
    worker.Begin(kIgnoreCancel);
    // The job looks at no cancel, so the wait runs out and the request stays pending. Until the
    // job ends, new jobs are refused.
    EXPECT_EQ(worker.CancelJob(20, Wait::Yes), WaitResult::Timeout);
    EXPECT_FALSE(worker.PostJob({kNote}));

    worker.may_end.Set();
    worker.CancelAndWait();
    worker.Begin(kNote);
}

TEST(JobThread, CanBeStartedAgainHoweverItsThreadEnded)
{
    Worker worker;
    worker.agrees_to_start = false;
    EXPECT_FALSE(worker.StartWorker());
    worker.agrees_to_start = true;

    for (const Command command : {kEnd, kThrow}) {
        ASSERT_TRUE(worker.StartWorker());
        worker.Begin(command);
        // The thread ends by itself, also when a job throws, so there is nothing to stop before
        // the next start.
        while (worker.HasThread())
            std::this_thread::yield();
        EXPECT_FALSE(worker.PostJob({kNote}));
    }
    ASSERT_TRUE(worker.StartWorker());
    worker.Begin(kRunUntilCancelled);
    worker.Stop();
    EXPECT_FALSE(worker.HasThread() || worker.HasAbandonedThread());
}

TEST(JobThread, AnAbandonedThreadLeavesItsSuccessorAlone)
{
    // Declared before the worker, so the clock is still in place when the worker's destructor
    // waits.
    test::TestClock clock;
    clock.SpeedUpWaits(50);
    Worker worker;
    ASSERT_TRUE(worker.StartWorker());
    worker.Begin(kIgnoreCancel, 1);

    const Milliseconds start = GetTickCount();
    worker.Stop();
    // Stop waits for its timeout twice before it gives the thread up.
    EXPECT_EQ(GetTickCount() - start, 2 * CWorkerThread::kStopTimeout);
    EXPECT_TRUE(worker.HasAbandonedThread());

    EXPECT_TRUE(worker.StartWorker());
    worker.Begin(kRunUntilCancelled, 2);
    // This job waits behind the second one. The old thread, once released, must not take it or
    // cancel the running job, so 3 never appears in the notes.
    worker.PostJob({kNote, 3});
    worker.may_end.Set();
    while (worker.HasAbandonedThread())
        std::this_thread::yield();
    EXPECT_TRUE(worker.IsJobRunning());
    EXPECT_THAT(worker.GetNotes(), ElementsAre(1, 2));
}

TEST(JobThread, AnAbandonedThreadKeepsItsReleasedWorkerAlive)
{
    ReleasePtr<Worker> worker(new Worker);
    // Copies of an event share its state. They are taken now because the worker may not be touched
    // after the reset.
    const Event may_end = worker->may_end;
    const Event destroyed = worker->destroyed;
    ASSERT_TRUE(worker->StartWorker());
    worker->Begin(kIgnoreCancel);

    test::TestClock clock;
    clock.SpeedUpWaits(50);
    worker.reset();
    // The abandoned thread still holds the object, which is destroyed only when that thread ends.
    EXPECT_EQ(WaitForSingleObject(destroyed, 0), WaitResult::Timeout);
    may_end.Set();
    WaitFor(destroyed);
}

TEST(WorkerThread, StopsAProcedureOfTheCallers)
{
    CWorkerThread worker;
    std::atomic<bool> ended = false;
    // The procedure uses locals by reference, so Stop may return only after it has ended.
    ASSERT_TRUE(worker.Start(ThreadPriority::Normal, [&] {
        while (!worker.IsStopRequested())
            std::this_thread::yield();
        ended = true;
        return 0U;
    }));
    worker.Stop();
    EXPECT_TRUE(ended);
}

} // namespace
} // namespace orvane::foundation
