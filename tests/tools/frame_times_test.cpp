#include "headless/FrameTimes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// The driver's median and p99 come within half a percent of the exact
// nearest-rank values, a single slow frame shows at the top and not in p99,
// and a million frames take no more room than ten.
TEST(FrameTimes, QuantilesComeWithinHalfAPercent) {
    struct Case {
        const char* what;
        std::vector<double> ms;
        double median, p99, max;
    };
    std::vector<double> jeden_do_tysiaca;
    for (int i = 1; i <= 1000; ++i) jeden_do_tysiaca.push_back(i * 0.01);
    std::vector<double> jedna_wolna(999, 2.0);
    jedna_wolna.push_back(900.0);
    const Case cases[] = {
        {"0.01 to 10 ms", jeden_do_tysiaca, 5.01, 9.90, 10.0},
        {"one slow frame among 1000", jedna_wolna, 2.0, 2.0, 900.0},
        {"one frame", {16.7}, 16.7, 16.7, 16.7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FrameTimes t;
        for (double ms : c.ms) t.add(ms);
        EXPECT_NEAR(t.quantile(0.5), c.median, c.median * 0.005);
        EXPECT_NEAR(t.quantile(0.99), c.p99, c.p99 * 0.005);
        EXPECT_NEAR(t.quantile(1.0), c.max, c.max * 0.005);
    }
    EXPECT_EQ(FrameTimes().quantile(0.5), 0.0);
}

TEST(FrameTimes, AMillionFramesTakeNoMoreRoomThanTen) {
    static_assert(sizeof(FrameTimes) < 16 * 1024, "a fixed table, whatever the run's length");
    FrameTimes t;
    for (int i = 0; i < 1000000; ++i) t.add(1.0 + (i % 100) * 0.1);  // 1.0 to 10.9 ms, evenly
    EXPECT_EQ(t.count(), 1000000u);
    EXPECT_NEAR(t.quantile(0.5), 6.0, 6.0 * 0.005);
    t.clear();
    EXPECT_EQ(t.count(), 0u);
}

}  // namespace
