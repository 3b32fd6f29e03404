#pragma once

#include "platform/app/MainThreadQueue.h"

#include <chrono>
#include <thread>

namespace testsupport {

// Drains the main-thread queue until `done` holds; false after a generous
// guard so a broken build fails instead of hanging.
template <typename Pred>
bool drainUntil(Pred done) {
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done()) {
        if (std::chrono::steady_clock::now() > guard) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        platform::MainThreadQueue::instance().drain();
    }
    return true;
}

}  // namespace testsupport
