/*
 * A worker thread prepares jobs in order and hands them over through ready_; next() takes them out
 * on the caller's thread. mutex_ guards ready_, readyHeavy_, taken_ and stopping_, and changed_
 * serves both directions, telling the worker of room and the taker of a job. prepare() runs
 * outside the lock, so next() can still take jobs that are ready.
 */
#include "platform/assets/LoadQueue.h"

#include <SDL_thread.h>

namespace platform {

namespace {
std::vector<bool> heavyOf(const std::vector<LoadQueue::Entry>& jobs) {
    std::vector<bool> heavy;
    for (const auto& e : jobs) heavy.push_back(e.heavy);
    return heavy;
}
}  // namespace

// heavy_ is built from jobs_, not from the emptied parameter, so jobs_ must stay declared before
// it.
LoadQueue::LoadQueue(std::vector<Entry> jobs, std::size_t ahead)
    : jobs_(std::move(jobs)), heavy_(heavyOf(jobs_)), ahead_(ahead > 0 ? ahead : 1) {
    if (!jobs_.empty()) thread_ = std::thread([this] { run(); });
}

LoadQueue::~LoadQueue() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (thread_.joinable()) thread_.join();
}

void LoadQueue::run() {
    // SDL keeps state for every thread that calls it (its error text); this
    // thread's ends with it.
    struct ThreadState {
        ~ThreadState() { SDL_TLSCleanup(); }
    } state;
    for (Entry& entry : jobs_) {
        {
            std::unique_lock lock(mutex_);
            changed_.wait(lock, [&] {
                // With ahead_ 3 and two light jobs ready, a third light one may start, but a heavy
                // one waits until ready_ is empty.
                return stopping_ || (ready_.size() < ahead_ && !readyHeavy_ && !(entry.heavy && !ready_.empty()));
            });
            if (stopping_) return;
        }
        entry.job->prepare();
        {
            std::lock_guard lock(mutex_);
            ready_.push_back(std::move(entry.job));
            readyHeavy_ = readyHeavy_ || entry.heavy;
        }
        changed_.notify_all();
    }
}

std::unique_ptr<LoadQueue::Job> LoadQueue::next(Clock::time_point until) {
    std::unique_lock lock(mutex_);
    if (taken_ >= heavy_.size()) return nullptr;
    const auto ready = [this] { return !ready_.empty(); };
    if (until == Clock::time_point::max()) changed_.wait(lock, ready);
    else changed_.wait_until(lock, until, ready);
    if (ready_.empty()) return nullptr;
    std::unique_ptr<Job> job = std::move(ready_.front());
    ready_.pop_front();
    // Jobs leave in list order, so taken_ is also this job's index in heavy_.
    if (heavy_[taken_]) readyHeavy_ = false;
    ++taken_;
    lock.unlock();
    changed_.notify_all();
    return job;
}

bool LoadQueue::nextIsHeavy() {
    std::lock_guard lock(mutex_);
    return taken_ < heavy_.size() && heavy_[taken_];
}

}  // namespace platform
