#pragma once

#include <array>
#include <cstdint>

// Frame times in constant memory, however long the run: a count per bucket
// of 1 % width from 1 microsecond to 100 seconds (times outside go to the
// end buckets), so a quantile comes within half a percent of the exact one.
class FrameTimes {
public:
    void add(double ms);
    void clear();
    // The q-quantile (0..1) by nearest rank, as its bucket's middle; 0 when empty.
    double quantile(double q) const;
    std::uint64_t count() const { return count_; }

private:
    static constexpr double kLowest = 0.001;  // ms
    static constexpr double kRatio = 1.01;
    static constexpr int kBuckets = 1853;  // kLowest x kRatio^kBuckets > 100,000 ms

    std::array<std::uint64_t, kBuckets> buckets_{};
    std::uint64_t count_ = 0;
};
