/*
 * Keeps a histogram with logarithmic buckets and reads quantiles by summing the counts from the
 * lowest bucket up.
 */
#include "headless/FrameTimes.h"

#include <algorithm>
#include <cmath>

void FrameTimes::add(double ms) {
    int bucket = 0;
    // For example, 10 ms gives log(10000) / log(1.01) = 925.6, so bucket 925.
    if (ms > kLowest) bucket = static_cast<int>(std::log(ms / kLowest) / std::log(kRatio));
    ++buckets_[static_cast<std::size_t>(std::clamp(bucket, 0, kBuckets - 1))];
    ++count_;
}

void FrameTimes::clear() {
    buckets_.fill(0);
    count_ = 0;
}

double FrameTimes::quantile(double q) const {
    if (count_ == 0) return 0.0;
    // Adding 0.5 rounds to the nearest rank.
    const auto rank = static_cast<std::uint64_t>(std::clamp(q, 0.0, 1.0) * static_cast<double>(count_ - 1) + 0.5);
    std::uint64_t seen = 0;
    for (int i = 0; i < kBuckets; ++i) {
        seen += buckets_[static_cast<std::size_t>(i)];
        if (seen > rank) return kLowest * std::pow(kRatio, i + 0.5);
    }
    return kLowest * std::pow(kRatio, kBuckets - 0.5);
}
