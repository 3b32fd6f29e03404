#include "elementy/dynamiczne/UkladLiny.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace {

constexpr double PI = std::numbers::pi;
double stopnie(double radiany) { return radiany * 180 / PI; }

using Cialo = UkladLiny::Koniec::Cialo;

// The layout's pairs as (end, link) tags, for comparing the schemes.
std::vector<std::pair<int, int>> koncePar(const UkladLiny& u) {
    std::vector<std::pair<int, int>> out;
    auto tag = [](const UkladLiny::Koniec& k) { return k.cialo == Cialo::Wlasciciel ? -1 : k.cialo == Cialo::Partner ? -2 : static_cast<int>(k.ogniwo); };
    for (const auto& p : u.pary) out.emplace_back(tag(p.a), tag(p.b));
    return out;
}

}  // namespace

// The sagging rope of a balloon at (300, 200), hook (0, 37), tied to an
// element at (360, 320), hook (0, -30): eight links, ids 5000 to 5007.
TEST(UkladLinyParabola, WorkedRopeGivesItsLinksIdsAndGap) {
    const UkladLiny u = UkladLiny::parabola({300, 200, 0}, Wek2(0, 37), {360, 320, 0}, Wek2(0, -30), 5, 0);
    ASSERT_EQ(u.ogniwa.size(), 8u);
    EXPECT_NEAR(u.odstep, 4.8285, 1e-4);
    for (std::size_t k = 0; k < 8; ++k) EXPECT_EQ(u.ogniwa[k].id, 5000 + static_cast<int>(k));
    EXPECT_NEAR(u.ogniwa[0].x, 303.6, 0.01);
    EXPECT_NEAR(u.ogniwa[0].y, 243.17, 0.01);
    EXPECT_NEAR(stopnie(u.ogniwa[0].kat), -31.06, 0.01);
    EXPECT_NEAR(u.ogniwa[7].x, 352.5, 0.01);
    EXPECT_NEAR(u.ogniwa[7].y, 289.17, 0.01);
    EXPECT_NEAR(stopnie(u.ogniwa[7].kat), -77.55, 0.01);
    // Seven inner pairs, then the owner's end, then the partner's end.
    const auto pary = koncePar(u);
    ASSERT_EQ(pary.size(), 9u);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(pary[k], std::make_pair(k, k + 1));
    EXPECT_EQ(pary[7], std::make_pair(-1, 0));
    EXPECT_EQ(pary[8], std::make_pair(7, -2));
    EXPECT_EQ(u.pary[7].a.punkt.y, 37);
    EXPECT_EQ(u.pary[7].b.punkt.y, -2.5);
    EXPECT_EQ(u.pary[8].a.punkt.y, 2.5);
    EXPECT_EQ(u.pary[8].b.punkt.y, -30);
}

TEST(UkladLinyParabola, EdgeShapesAndIds) {
    // A level rope lies along +x: every link at -90 degrees.
    const UkladLiny poziomy = UkladLiny::parabola({0, 0, 0}, Wek2(), {100, 0, 0}, Wek2(), 3, 0);
    ASSERT_FALSE(poziomy.ogniwa.empty());
    for (const auto& o : poziomy.ogniwa) EXPECT_NEAR(stopnie(o.kat), -90, 1e-9);
    // Nearly one above the other: few samples, several links on one.
    const UkladLiny stromy = UkladLiny::parabola({300, 200, 0}, Wek2(), {300.5, 300, 0}, Wek2(), 4, 0);
    ASSERT_EQ(stromy.ogniwa.size(), 10u);
    for (int k = 0; k < 5; ++k) {
        EXPECT_DOUBLE_EQ(stromy.ogniwa[k].x, 300);
        EXPECT_DOUBLE_EQ(stromy.ogniwa[k].y, 200);
    }
    // The partner above the owner: the arc climbs, links point downhill.
    const UkladLiny wyzej = UkladLiny::parabola({300, 300, 0}, Wek2(), {360, 250, 0}, Wek2(), 4, 0);
    ASSERT_EQ(wyzej.ogniwa.size(), 8u);
    EXPECT_NEAR(stopnie(wyzej.ogniwa[0].kat), 32.55, 0.01);
    // Ids: the owner's id written before the hook-point index.
    EXPECT_EQ(UkladLiny::parabola({0, 0, 0}, Wek2(), {60, 60, 0}, Wek2(), 7, 1).ogniwa[0].id, 7100);
    EXPECT_EQ(UkladLiny::parabola({0, 0, 0}, Wek2(), {60, 60, 0}, Wek2(), 12, 0).ogniwa[0].id, 12000);
}

// Ends closer than one link, or one exactly above the other, still get
// exactly one link between them, and every pair refers to it.
TEST(UkladLinyParabola, EndsCloserThanOneLinkGetOneLink) {
    struct Przypadek {
        PozaStartowa partner;
        double srodekX, srodekY;
    } przypadki[] = {
        {{3, 4, 0}, 1.5, 2},      // 5 px apart
        {{0, 0, 0}, 0, 0},        // the same point
        {{0, 120, 0}, 0, 60},     // straight below: no arc to sample
        {{12, 0.5, 0}, 6, 0.25},  // an arc shorter than 13
    };
    for (const auto& p : przypadki) {
        const UkladLiny u = UkladLiny::parabola({0, 0, 0}, Wek2(), p.partner, Wek2(), 9, 0);
        ASSERT_EQ(u.ogniwa.size(), 1u);
        EXPECT_EQ(u.ogniwa[0].id, 9000);
        EXPECT_GE(u.odstep, 0);
        if (p.srodekX >= 0) {
            EXPECT_NEAR(u.ogniwa[0].x, p.srodekX, 1e-9);
            EXPECT_NEAR(u.ogniwa[0].y, p.srodekY, 1e-9);
        }
        EXPECT_EQ(koncePar(u), (std::vector<std::pair<int, int>>{{-1, 0}, {0, -2}}));
    }
    // Straight below: the link's +y points at the partner.
    EXPECT_NEAR(UkladLiny::parabola({0, 0, 0}, Wek2(), {0, 120, 0}, Wek2(), 9, 0).ogniwa[0].kat, 0, 1e-12);
}

TEST(UkladLinyParabola, RopesThatCannotBeLaidOutAreRefused) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(UkladLiny::parabola({nan, 0, 0}, Wek2(), {50, 50, 0}, Wek2(), 1, 0), std::invalid_argument);
    EXPECT_THROW(UkladLiny::parabola({0, 0, 0}, Wek2(), {1e30, 50, 0}, Wek2(), 1, 0), std::invalid_argument);
    // Wider than 100 links can span: the ids would run into the next block.
    EXPECT_THROW(UkladLiny::parabola({0, 0, 0}, Wek2(), {1000, 300, 0}, Wek2(), 1, 0), std::invalid_argument);
    EXPECT_THROW(UkladLiny::parabola({0, 0, 0}, Wek2(), {300, 1e30, 0}, Wek2(), 1, 0), std::invalid_argument);
    // 100 x 30000000 does not fit a 32-bit id.
    EXPECT_THROW(UkladLiny::parabola({0, 0, 0}, Wek2(), {50, 50, 0}, Wek2(), 30000000, 0), std::invalid_argument);
}

// A chain 100 px long: 7 links, gap 1.25, joints 7.25, centres 10.25 + 13.25 k
// from the owner's point toward the partner's, links turned a quarter.
TEST(UkladLinyLancuch, WorkedChainsAndShortOnes) {
    const UkladLiny u = UkladLiny::lancuch({100, 100, 0}, Wek2(0, 0), {100, 200, 0}, Wek2(0, 0), 4);
    ASSERT_EQ(u.ogniwa.size(), 7u);
    EXPECT_DOUBLE_EQ(u.odstep, 7.25);
    for (std::size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(u.ogniwa[i].id, 400 + static_cast<int>(i));
        EXPECT_NEAR(u.ogniwa[i].x, 100, 1e-9);
        EXPECT_NEAR(u.ogniwa[i].y, 100 + 10.25 + 13.25 * static_cast<double>(i), 1e-9);
        EXPECT_NEAR(u.ogniwa[i].kat, 0, 1e-12);  // +y toward the partner, below
    }
    EXPECT_EQ(koncePar(u).back(), std::make_pair(6, -2));
    EXPECT_EQ(u.pary[0].a.punkt.y, 3);
    EXPECT_EQ(u.pary[0].b.punkt.y, -3);
    // 19 px: one link, gap 0.5, joints 6.5, its centre 9.5 along.
    const UkladLiny d19 = UkladLiny::lancuch({0, 0, 0}, Wek2(), {19, 0, 0}, Wek2(), 4);
    ASSERT_EQ(d19.ogniwa.size(), 1u);
    EXPECT_DOUBLE_EQ(d19.odstep, 6.5);
    EXPECT_NEAR(d19.ogniwa[0].x, 9.5, 1e-12);
    // Below one link (and at no distance at all): one link halfway, no
    // negative joint.
    for (double d : {12.0, 5.0, 0.0}) {
        const UkladLiny krotki = UkladLiny::lancuch({0, 0, 0}, Wek2(), {d, 0, 0}, Wek2(), 4);
        ASSERT_EQ(krotki.ogniwa.size(), 1u) << d;
        EXPECT_NEAR(krotki.ogniwa[0].x, d / 2, 1e-12) << d;
        EXPECT_GE(krotki.odstep, 0) << d;
        EXPECT_EQ(koncePar(krotki), (std::vector<std::pair<int, int>>{{-1, 0}, {0, -2}})) << d;
    }
    // A turned owner turns its hook point; its scale plays no part.
    const UkladLiny obrocony = UkladLiny::lancuch({0, 0, PI / 2}, Wek2(0, 10), {-10, 100, 0}, Wek2(), 4);
    EXPECT_NEAR(obrocony.ogniwa[0].x, -10, 1e-9);
    EXPECT_THROW(UkladLiny::lancuch({0, 0, 0}, Wek2(), {0, 5000, 0}, Wek2(), 4), std::invalid_argument);
}

// The dangling rope's fifteen pieces, as offsets from the hook point.
TEST(UkladLinyLinka, WorkedLayoutHangsStraightDownWhateverTheOwnersRotation) {
    const double spodziewane[15][3] = {
        {1.87, 6, -0.302},   {5.49, 15, -0.419},  {8.78, 24, -0.318},  {11.51, 33, -0.284}, {13.53, 42, -0.190},
        {14.71, 51, -0.101}, {14.98, 60, 0.006},  {14.31, 69, 0.108},  {12.75, 78, 0.202},  {10.41, 87, 0.281},
        {7.41, 96, 0.340},   {3.95, 105, 0.379},  {0.25, 114, 0.395},  {-3.47, 123, 0.390}, {-6.97, 132, 0.363}};
    for (double rot : {0.0, PI / 2}) {
        const PozaStartowa owner{200, 100, rot};
        const Wek2 p = UkladLiny::naPlanszy(owner, Wek2(0, 38));
        const UkladLiny u = UkladLiny::linka(owner, Wek2(0, 38), 3);
        ASSERT_EQ(u.ogniwa.size(), 15u);
        for (std::size_t i = 0; i < 15; ++i) {
            EXPECT_EQ(u.ogniwa[i].id, 300 + static_cast<int>(i));
            EXPECT_NEAR(u.ogniwa[i].x - p.x, spodziewane[i][0], 0.006) << i;
            EXPECT_NEAR(u.ogniwa[i].y - p.y, spodziewane[i][1], 1e-9) << i;
            EXPECT_NEAR(u.ogniwa[i].kat, spodziewane[i][2], 0.0006) << i;
        }
        // Fourteen inner pairs, then the owner's end; no partner.
        const auto pary = koncePar(u);
        ASSERT_EQ(pary.size(), 15u);
        EXPECT_EQ(pary[13], std::make_pair(13, 14));
        EXPECT_EQ(pary[14], std::make_pair(-1, 0));
        EXPECT_DOUBLE_EQ(u.odstep, 3);
    }
}
