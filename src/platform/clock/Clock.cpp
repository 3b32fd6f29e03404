/*
 * Holds the process-wide clock in one slot that current() reads and replace() refills, and
 * implements the system clock on top of the standard clocks.
 */
#include "platform/clock/Clock.h"

#include <chrono>

namespace platform {
namespace {

std::int64_t steadyNanos() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// The static is built on first use, so static initialisers elsewhere can call current() too.
std::unique_ptr<Clock>& slot() {
    static std::unique_ptr<Clock> clock = std::make_unique<SystemClock>();
    return clock;
}

}  // namespace

Clock& Clock::current() { return *slot(); }

// The old clock is destroyed here, so a reference kept from current() dangles after this call.
void Clock::replace(std::unique_ptr<Clock> clock) {
    slot() = clock ? std::move(clock) : std::make_unique<SystemClock>();
}

SystemClock::SystemClock() : startNanos_(steadyNanos()) {}

double SystemClock::frameSeconds() const { return (steadyNanos() - startNanos_) * 1e-9; }

std::int64_t SystemClock::wallMillis() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

}  // namespace platform
