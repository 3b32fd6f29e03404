#pragma once

#include <cstdint>
#include <memory>

namespace platform {

// Time as the program sees it. The frame loop advances frame time; saved time
// stamps use wall time. Tests and the headless driver install their own clock.
class Clock {
public:
    virtual ~Clock() = default;

    // Seconds since the program started, monotonic, advanced once per frame.
    virtual double frameSeconds() const = 0;
    // Milliseconds since the Unix epoch.
    virtual std::int64_t wallMillis() const = 0;

    // The process-wide clock; a system clock until replaced.
    static Clock& current();
    // Installs a clock (nullptr restores the system clock).
    static void replace(std::unique_ptr<Clock> clock);
};

// The real clock: frame time from a steady clock, wall time from the system.
class SystemClock final : public Clock {
public:
    SystemClock();
    double frameSeconds() const override;
    std::int64_t wallMillis() const override;

private:
    std::int64_t startNanos_;
};

// A clock that moves only when told: used by tests and headless runs.
class ManualClock final : public Clock {
public:
    explicit ManualClock(std::int64_t wallMillisAtStart = 1'700'000'000'000LL)
        : wallStart_(wallMillisAtStart) {}
    double frameSeconds() const override { return seconds_; }
    std::int64_t wallMillis() const override {
        return wallStart_ + static_cast<std::int64_t>(seconds_ * 1000.0) + wallOffset_;
    }
    void advance(double seconds) { seconds_ += seconds; }
    // Moves wall time alone, e.g. to model the device clock being changed.
    void shiftWall(std::int64_t millis) { wallOffset_ += millis; }

private:
    double seconds_ = 0.0;
    std::int64_t wallStart_;
    std::int64_t wallOffset_ = 0;
};

}  // namespace platform
