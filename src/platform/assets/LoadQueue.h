#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Work on many files in two halves: prepare() (read, decode, parse) runs on a
// thread of the queue's own, one job after another in the order given, from
// the moment the queue is made; finish() (upload, store) runs on the thread
// that takes the job, in the same order. At most `ahead` prepared jobs wait
// to be taken, and a heavy one waits alone, so that memory holds few decoded
// files at a time.
class LoadQueue {
public:
    class Job {
    public:
        virtual ~Job() = default;
        virtual void prepare() {}
        virtual void finish() = 0;
    };
    struct Entry {
        std::unique_ptr<Job> job;
        bool heavy = false;
    };
    using Clock = std::chrono::steady_clock;

    LoadQueue(std::vector<Entry> jobs, std::size_t ahead);
    // Stops preparing (the job under way is finished first) and joins.
    ~LoadQueue();
    LoadQueue(const LoadQueue&) = delete;
    LoadQueue& operator=(const LoadQueue&) = delete;

    // The next job, prepared. Null when it is not prepared by `until`
    // (Clock::time_point::max(): as long as it takes) or every job was taken.
    std::unique_ptr<Job> next(Clock::time_point until);
    // The next job to be taken is heavy.
    bool nextIsHeavy();
    std::size_t size() const { return heavy_.size(); }

private:
    void run();

    std::vector<Entry> jobs_;  // the preparing thread's own
    const std::vector<bool> heavy_;
    const std::size_t ahead_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<std::unique_ptr<Job>> ready_;
    bool readyHeavy_ = false;  // a heavy job is among the ready ones
    std::size_t taken_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
