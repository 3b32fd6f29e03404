/*
 * Tasks gather in a vector under the lock and run later on the thread that calls drain().
 */
#include "platform/app/MainThreadQueue.h"

namespace platform {

MainThreadQueue& MainThreadQueue::instance() {
    static MainThreadQueue queue;
    return queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard lock(mutex_);
    pending_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(mutex_);
        // Swapped out so that tasks run unlocked: one may post another, which waits for the next
        // drain.
        tasks.swap(pending_);
    }
    for (auto& task : tasks) task();
}

void MainThreadQueue::clear() {
    std::lock_guard lock(mutex_);
    pending_.clear();
}

}  // namespace platform
