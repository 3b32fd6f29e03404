#include "support/HangingChain.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

// Chains and ropes built through the bridge with the scene's solver, run for
// 10 s: none breaks; at rest the load's end settles within 2 px of the full
// length and no joint carries more than 3 times what it holds hanging still;
// swung, the joints end less than 4 px past their full length in all (a rope
// still swinging; the physics README says why not 2). Each row prints its
// figures.

using namespace fixture;

namespace {

constexpr double kDt = ScenaFizyki::CZAS_KLATKI;

struct Row {
    ChainSetup::Kind kind;
    int links;
    double load;
    double swing;
};

std::string name(const Row& r) {
    char s[64];
    std::snprintf(s, sizeof s, "%s%d_%dg_%s", r.kind == ChainSetup::Chain ? "Chain" : "Rope", r.links,
                  static_cast<int>(r.load * 1000), r.swing > 0 ? "swung" : "atRest");
    return s;
}

struct Peaks {
    double peakRatio = 0;  // the worst joint's peak over what it holds at rest
    double loadPeak = 0;   // the load joint's peak over the load's weight
};

// Steps `space` for `steps` STEPs, keeping each joint's peak force.
Peaks step(Space& space, const HangingChain& c, int steps) {
    Peaks r;
    for (int i = 0; i < steps; ++i) {
        space.step(kDt);
        for (std::size_t j = 0; j < c.joints.size(); ++j) {
            const double f = c.joints[j]->force();
            r.peakRatio = std::max(r.peakRatio, f / c.staticTension(j));
            if (j + 1 == c.joints.size()) {
                r.loadPeak = std::max(r.loadPeak, f / c.loadWeight());
            }
        }
    }
    return r;
}

class HangingChainHolds : public testing::TestWithParam<Row> {};

TEST_P(HangingChainHolds, ForTenSeconds) {
    const Row& row = GetParam();
    Space space({0, HangingChain::kGravity}, ScenaFizyki::SOLVER);
    HangingChain c(space, {row.kind, row.links, row.load, row.swing});
    const Peaks r = step(space, c, 600);
    const double settle = row.swing > 0 ? c.overstretch() : std::fabs(c.hookDistance() - c.restLength());
    std::printf("%s: peak %.2f x held (load joint %.2f x load weight), settle %.2f px\n", name(row).c_str(),
                r.peakRatio, r.loadPeak, settle);
    EXPECT_EQ(c.broken(), 0);
    EXPECT_LE(settle, row.swing > 0 ? 4.0 : 2.0);
    if (row.swing == 0) {
        EXPECT_LT(r.peakRatio, 3.0);
        EXPECT_LT(r.loadPeak, 3.0);
    }
}

std::vector<Row> rows() {
    std::vector<Row> out;
    for (auto kind : {ChainSetup::Chain, ChainSetup::Rope}) {
        for (int links : {15, 30}) {
            for (double load : {0.5, 2.0, 4.6}) {
                for (double swing : {0.0, 45.0}) {
                    out.push_back({kind, links, load, swing});
                }
            }
        }
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(Fixtures, HangingChainHolds, testing::ValuesIn(rows()),
                         [](const testing::TestParamInfo<Row>& i) { return name(i.param); });

// A 2 kg load hanging still is thrown as a TNT crate 30 px from it, above
// and to the side at 45 degrees, throws it (5 x (300 - 30) px/s away from
// the blast), or is struck by a 2 kg box at 2000 px/s. The blast breaks the
// chain and the rope, each at one joint in the STEP of the blast; both peaks
// are printed.
TEST(HangingChainBreaks, UnderABlastNextToItsLoad) {
    for (auto kind : {ChainSetup::Chain, ChainSetup::Rope}) {
        SCOPED_TRACE(kind == ChainSetup::Chain ? "chain" : "rope");
        const double breakForce = kind == ChainSetup::Chain ? 40000 : 20000;
        {
            Space space({0, HangingChain::kGravity}, ScenaFizyki::SOLVER);
            HangingChain c(space, {kind, 15, 2.0, 0.0});
            step(space, c, 60);
            c.load.setVelocity(cpvmult(cpvforangle(CP_PI / 4), 5 * (300 - 30)));  // from above and to the left
            double peak = 0;
            for (int i = 0; i < 60 && c.broken() == 0; ++i) {
                space.step(kDt);
                for (const auto& j : c.joints) {
                    peak = std::max(peak, j->force());
                }
            }
            std::printf("%s, blast: peak %.0f (breaks at %.0f), %d joint(s) broken\n",
                        kind == ChainSetup::Chain ? "chain" : "rope", peak, breakForce, c.broken());
            EXPECT_EQ(c.broken(), 1) << "one break, where the jolt loads it most, relieves the rest";
        }
        {
            Space space({0, HangingChain::kGravity}, ScenaFizyki::SOLVER);
            HangingChain c(space, {kind, 15, 2.0, 0.0});
            Body box;
            box.addPolygon(HangingChain::box(40, 40), Material{0.1, 0.6, 0.8, 2.0 * 1000 / 1600, 0.005});
            box.build(BodyType::Dynamic);
            box.setPosition(cpvadd(c.load.position(), cpv(-60, 0)));
            space.add(box);
            step(space, c, 1);
            box.setPosition(cpvadd(c.load.position(), cpv(-60, 0)));
            box.setVelocity({2000, 0});
            double peak = 0;
            for (int i = 0; i < 60; ++i) {
                space.step(kDt);
                for (const auto& j : c.joints) {
                    if (j->active()) peak = std::max(peak, j->force());
                }
            }
            std::printf("%s, box at 2000 px/s: peak %.0f (breaks at %.0f), %d joint(s) broken\n",
                        kind == ChainSetup::Chain ? "chain" : "rope", peak, breakForce, c.broken());
        }
    }
}

}  // namespace
