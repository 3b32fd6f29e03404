/*
 * Checks the screen metrics worked out from a window size and a density, along with the notch
 * margins, the rounding helper and the splash choice. obliczMetryki and ustawNotch leave their
 * results in shared Gizmaro variables, so the checks read them right after the call and before the
 * next case overwrites them. The other functions return their answer directly.
 */
#include "Gizmaro.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(GizmaroMetrics, ScreensOfEveryShape) {
    // c scales an 800 x 480 design until it covers the screen, and skalaEkranu is how far the
    // viewport then overshoots it. For 960 x 540, c = 960 / 800 = 1.2 gives a viewport 576 high,
    // so 576 / 540; the stage is 800 x 450, and the window is the stage times 576 / 540, rounded
    // to 853 x 480.
    struct Case {
        int W, H;
        double c, skalaTekstur, skalaEkranu;
        double szerOkna, wysOkna, szerOknaStage, wysOknaStage;
    };
    const Case cases[] = {
        {800, 480, 1.0, 1.0, 1.0, 800, 480, 800, 480},
        {960, 540, 1.2, 1.2, 576.0 / 540, 853, 480, 800, 450},
        {1920, 1080, 2.4, 1.6, 1152.0 / 1080, 853, 480, 800, 450},
        {2160, 1080, 2.7, 1.6, 1.2, 960, 480, 800, 400},
        {2048, 1536, 3.2, 1.6, 1.25, 800, 600, 640, 480},
        {1280, 800, 1333.0 / 800, 1.6, 1333.0 / 1280, 800, 500, 768, 480},
        {640, 480, 1.0, 1.0, 1.25, 800, 600, 640, 480},
        // The texture scale at its boundaries.
        {960, 576, 1.2, 1.2, 1.0, 800, 480, 800, 480},
        {961, 540, 1.20125, 1.6, 577.0 / 540, 855, 481, 800, 450},  // the viewport rounds up to 961 x 577
        {799, 479, 799.0 / 800, 1.0, 1.0, 800, 480, 800, 480},
        {801, 480, 1.00125, 1.2, 481.0 / 480, 802, 480, 800, 479},
    };
    for (const Case& t : cases) {
        SCOPED_TRACE(std::to_string(t.W) + "x" + std::to_string(t.H));
        Gizmaro::obliczMetryki(t.W, t.H, 160);
        EXPECT_DOUBLE_EQ(Gizmaro::obszarRysowania.w / 800.0, t.c);
        EXPECT_EQ(Gizmaro::skalaTekstur, t.skalaTekstur);
        EXPECT_NEAR(Gizmaro::skalaEkranu, t.skalaEkranu, 1e-12);
        EXPECT_EQ(Gizmaro::szerOkna, t.szerOkna);
        EXPECT_EQ(Gizmaro::wysOkna, t.wysOkna);
        EXPECT_EQ(Gizmaro::szerOknaStage, t.szerOknaStage);
        EXPECT_EQ(Gizmaro::wysOknaStage, t.wysOknaStage);
        EXPECT_EQ(Gizmaro::obszarEkranu.w, t.W);
        EXPECT_EQ(Gizmaro::obszarEkranu.h, t.H);
        EXPECT_EQ(Gizmaro::obszarRysowania.x, 0);
        EXPECT_EQ(Gizmaro::obszarRysowania.y, 0);
    }
}

TEST(GizmaroMetrics, TextureScaleChoice) {
    // Each scale serves ratios up to and including its own value: 1.2 keeps 1.2 while 1.2001
    // already needs 1.6, which also has to serve 3.
    const double cases[][2] = {{0.8, 1}, {1, 1}, {1.0001, 1.2}, {960.0 / 800, 1.2}, {1.2001, 1.6}, {1.6, 1.6}, {3, 1.6}};
    for (const auto& c : cases) EXPECT_EQ(Gizmaro::dobierzSkale(c[0]), c[1]) << c[0];
}

TEST(GizmaroMetrics, DiagonalFromTheDensityOrADefault) {
    const double unknown[] = {0, -1, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()};
    for (double dpi : unknown) {
        Gizmaro::obliczMetryki(1920, 1080, dpi);
        EXPECT_EQ(Gizmaro::przekatnaCale, Gizmaro::kDomyslnaPrzekatna) << dpi;
    }
    Gizmaro::obliczMetryki(2160, 1080, 401);  // a 6-inch phone: 5.39 + 2.69 -> 6.02
    EXPECT_EQ(Gizmaro::przekatnaCale, 6);
    Gizmaro::obliczMetryki(1920, 1080, 96);  // 22.9 inches
    EXPECT_EQ(Gizmaro::przekatnaCale, 23);
}

TEST(GizmaroMetrics, NotchMargins) {
    Gizmaro::ustawNotch(true);
    EXPECT_EQ((std::array<std::uint32_t, 3>{Gizmaro::marginesNotchX, Gizmaro::marginesNotchY, Gizmaro::marginesNotchBok}),
              (std::array<std::uint32_t, 3>{8, 8, 38}));
    Gizmaro::ustawNotch(false);
    EXPECT_EQ((std::array<std::uint32_t, 3>{Gizmaro::marginesNotchX, Gizmaro::marginesNotchY, Gizmaro::marginesNotchBok}),
              (std::array<std::uint32_t, 3>{0, 0, 0}));
    EXPECT_FALSE(Gizmaro::notch);
}

TEST(GizmaroMetrics, RoundsHalvesUp) {
    EXPECT_EQ(Gizmaro::rnd(2.5), 3);
    EXPECT_EQ(Gizmaro::rnd(2.49), 2);
    // This case tells rounding up from rounding away from zero: std::round would give -1 here.
    EXPECT_EQ(Gizmaro::rnd(-0.5), 0);
}

}  // namespace

namespace {

TEST(GizmaroMetrics, SplashByFullScreenWidth) {
    using S = Gizmaro::Splash;
    // The widths 940, 1600 and 2000 still belong to the smaller picture; one pixel more moves to
    // the next.
    const std::pair<int, S> cases[] = {{640, S::LO},  {940, S::LO},  {941, S::MID}, {1600, S::MID},
                                       {1601, S::HI}, {2000, S::HI}, {2001, S::XHI}, {2560, S::XHI}};
    for (const auto& [width, splash] : cases) EXPECT_EQ(Gizmaro::dobierzSplash(width), splash) << width;
}

}  // namespace
