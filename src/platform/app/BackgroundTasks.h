#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace platform {

// Work done on a thread of its own, one job at a time in the order posted,
// so that the main thread never waits for it. A job returns what the main
// thread is to do with its result; that runs through MainThreadQueue.
// Destroying the object drops the jobs not started, waits for the one
// running and runs the result of none. A job that throws gives no result
// (a line on stderr). Post and destroy on the main thread.
class BackgroundTasks {
public:
    // Runs on the background thread; what it returns runs on the main thread.
    using Job = std::function<std::function<void()>()>;

    BackgroundTasks();
    ~BackgroundTasks();
    BackgroundTasks(const BackgroundTasks&) = delete;
    BackgroundTasks& operator=(const BackgroundTasks&) = delete;

    void post(Job job);

private:
    void run();

    // Expires with the object: results posted after that find it gone.
    std::shared_ptr<const bool> alive_;
    std::weak_ptr<const bool> watch_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> queue_;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace platform
