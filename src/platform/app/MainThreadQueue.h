#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace platform {

// Work handed to the main thread from other threads (network results, sound
// completions). The frame loop drains it once per frame, before timers run.
class MainThreadQueue {
public:
    static MainThreadQueue& instance();

    // Any thread.
    void post(std::function<void()> task);
    // Main thread only: runs every task posted so far, in posting order.
    void drain();
    // Drops pending tasks, e.g. at shutdown.
    void clear();

private:
    std::mutex mutex_;
    std::vector<std::function<void()>> pending_;
};

}  // namespace platform
