/*
 * Swaps the platform clock for a hand-driven one while the object lives, and gives tests access to
 * it through the pointer operators.
 */
#pragma once

#include "platform/clock/Clock.h"

#include <memory>

namespace testsupport {

// Installs a ManualClock for the lifetime of the object.
class ManualClockInstalled {
public:
    explicit ManualClockInstalled(std::int64_t wallMillisAtStart = 1'767'225'600'000LL) {
        auto clock = std::make_unique<platform::ManualClock>(wallMillisAtStart);
        // Taken before the move, which leaves `clock` empty. Clock gets the ownership; clock_ only
        // points at the object.
        clock_ = clock.get();
        platform::Clock::replace(std::move(clock));
    }
    ~ManualClockInstalled() { platform::Clock::replace(nullptr); }
    ManualClockInstalled(const ManualClockInstalled&) = delete;
    ManualClockInstalled& operator=(const ManualClockInstalled&) = delete;

    platform::ManualClock& operator*() const { return *clock_; }
    platform::ManualClock* operator->() const { return clock_; }

private:
    platform::ManualClock* clock_;
};

}  // namespace testsupport
