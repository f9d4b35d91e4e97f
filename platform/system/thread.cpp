/*
 * Runs procedures on detached threads and gives out handles to them. A handle and the running
 * thread share one record, which holds the id, priority, exit code and the events for resuming and
 * ending, and which lives until both have let go. The new thread registers itself, waits to be
 * resumed, runs the procedure and then publishes its exit code.
 */
#include "platform/system/thread.h"

#include <algorithm>
#include <atomic>
#include <mutex>
#include <sched.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace orvane::platform {
namespace {

constexpr int kFirstApplicationLevel = 248;
// Normal is 3, so this is 251, and the lowest priority, Idle, is 255.
constexpr int kNormalLevel = kFirstApplicationLevel + static_cast<int>(ThreadPriority::Normal);
constexpr int kLastLevel = 255;
constexpr Milliseconds kDefaultQuantum = 100;

// Starts at 1 because 0 marks a thread that has no id yet.
std::atomic<ThreadId> next_thread_id = 1;
thread_local ThreadId id_of_calling_thread = 0;

// An exception that left the thread's function would end the whole program.
std::uint32_t RunGuarded(const Thread::Procedure& procedure)
{
    try {
        return procedure();
    } catch (const std::exception&) {
        return Thread::kFaulted;
    }
}

} // namespace

struct Thread::Shared {
    explicit Shared(ThreadId thread_id) : id(thread_id) {}

    void Attach(pid_t desktop_thread)
    {
        const std::lock_guard lock(mutex);
        desktop_id = desktop_thread;
        // Applies a level that was set before the system's thread existed.
        ApplyLevel();
    }

    void Finish(std::uint32_t code)
    {
        {
            const std::lock_guard lock(mutex);
            // The system may give this number to a new thread, which a later SetPriority would
            // otherwise change.
            desktop_id = 0;
            exit_code = code;
        }
        // Comes after the exit code is stored, so whoever this wakes finds it there.
        ended.Set();
    }

    /// A batch thread never takes the processor from another on waking. Unlike a raised nice value, that can
    /// be undone without privileges.
    void ApplyLevel() const
    {
        const sched_param none{};
        if (desktop_id != 0)
            sched_setscheduler(desktop_id, level > kNormalLevel ? SCHED_BATCH : SCHED_OTHER, &none);
    }

    const ThreadId id;
    const Event resumed{EventReset::Manual};
    const Event ended{EventReset::Manual};
    std::atomic<Milliseconds> quantum = kDefaultQuantum;

    std::mutex mutex;
    pid_t desktop_id = 0;
    int level = kNormalLevel;
    std::optional<std::uint32_t> exit_code;
};

Thread::Thread(std::shared_ptr<Shared> shared) : shared_(std::move(shared)) {}

std::shared_ptr<Thread::Shared>& Thread::OfCallingThread()
{
    thread_local std::shared_ptr<Shared> shared;
    return shared;
}

std::optional<Thread> Thread::Create(Procedure procedure, ThreadStart start)
{
    const auto shared = std::make_shared<Shared>(next_thread_id++);
    if (start == ThreadStart::Running)
        shared->resumed.Set();
    auto body = [shared, procedure = std::move(procedure)]() mutable {
        id_of_calling_thread = shared->id;
        // Lets Current, called inside the procedure, return this same thread rather than make a
        // new record.
        OfCallingThread() = shared;
        shared->Attach(gettid());
        WaitForSingleObject(shared->resumed, kInfinite);
        const std::uint32_t exit_code = RunGuarded(procedure);
        // Destroys what the procedure captured before the end is announced, so a waiter can count
        // on its being gone.
        procedure = nullptr;
        shared->Finish(exit_code);
    };
    try {
        std::thread(std::move(body)).detach();
    } catch (const std::system_error&) {
        return std::nullopt;
    }
    return Thread(shared);
}

Thread Thread::Current()
{
    auto& shared = OfCallingThread();
    if (!shared) {
        // A thread not started by Create gets its record here, at its first call. No lock is
        // needed, as no other thread can know the record yet.
        shared = std::make_shared<Shared>(GetCurrentThreadId());
        shared->desktop_id = gettid();
    }
    return Thread(shared);
}

void Thread::Resume() const
{
    shared_->resumed.Set();
}

ThreadId Thread::GetId() const
{
    return shared_->id;
}

const Event& Thread::GetEndEvent() const
{
    return shared_->ended;
}

std::optional<std::uint32_t> Thread::GetExitCode() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->exit_code;
}

void Thread::SetPriority(ThreadPriority priority) const
{
    SetPriority256(kFirstApplicationLevel + static_cast<int>(priority));
}

ThreadPriority Thread::GetPriority() const
{
    // Levels below 248 have no name of their own and count as TimeCritical: 100 gives -148, which
    // is raised to 0.
    return static_cast<ThreadPriority>(std::max(GetPriority256() - kFirstApplicationLevel, 0));
}

void Thread::SetPriority256(int level) const
{
    const std::lock_guard lock(shared_->mutex);
    shared_->level = std::clamp(level, 0, kLastLevel);
    shared_->ApplyLevel();
}

int Thread::GetPriority256() const
{
    const std::lock_guard lock(shared_->mutex);
    return shared_->level;
}

void Thread::SetQuantum(Milliseconds quantum) const
{
    shared_->quantum = quantum;
}

Milliseconds Thread::GetQuantum() const
{
    return shared_->quantum;
}

ThreadId GetCurrentThreadId()
{
    // Threads not started by Create draw from the same counter when first asked, so ids don't
    // clash.
    if (id_of_calling_thread == 0)
        id_of_calling_thread = next_thread_id++;
    return id_of_calling_thread;
}

WaitResult WaitForSingleObject(const Thread& thread, Milliseconds timeout)
{
    return WaitForSingleObject(thread.GetEndEvent(), timeout);
}

} // namespace orvane::platform
