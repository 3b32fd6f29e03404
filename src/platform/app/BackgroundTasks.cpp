/*
 * One worker thread takes jobs from a mutex-guarded deque in posting order and sends what they
 * return back through MainThreadQueue, tied to this object by a weak token.
 */
#include "platform/app/BackgroundTasks.h"

#include "platform/app/MainThreadQueue.h"

#include <cstdio>
#include <exception>

namespace platform {

// The thread starts in the body, once the members that run() uses are constructed.
BackgroundTasks::BackgroundTasks() : alive_(std::make_shared<const bool>(true)), watch_(alive_) {
    thread_ = std::thread([this] { run(); });
}

BackgroundTasks::~BackgroundTasks() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
        queue_.clear();
    }
    wake_.notify_all();
    thread_.join();
}

void BackgroundTasks::post(Job job) {
    {
        std::lock_guard lock(mutex_);
        queue_.push_back(std::move(job));
    }
    wake_.notify_one();
}

void BackgroundTasks::run() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
            // Tested before the queue, so stopping wins over waiting jobs.
            if (stopping_) return;
            job = std::move(queue_.front());
            queue_.pop_front();
        }
        std::function<void()> then;
        try {
            then = job();
        } catch (const std::exception& e) {
            std::fprintf(stderr, "background job: %s\n", e.what());
        }
        if (!then) continue;
        MainThreadQueue::instance().post([watch = watch_, then = std::move(then)] {
            // Checked on the main thread, where the object is also destroyed, so it cannot vanish
            // between the check and the call.
            if (watch.lock()) then();
        });
    }
}

}  // namespace platform
