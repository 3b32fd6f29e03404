/*
 * Checks a pool that hands out its objects in the order they were made or given back, and grows by
 * ten when it is empty.
 */
#include "managers/ManagerObiektow.h"

#include <gtest/gtest.h>

namespace {

struct Strzalka {
    // Filled in by the pool, which points each object it hands out back at itself.
    ManagerObiektow<Strzalka>* manager = nullptr;
    int numer = 0;
};

class ManagerObiektowTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The numbers show the order of creation: 30 are made at once, numbered 1 to 30.
        pula.utworz([this] {
            auto s = std::make_unique<Strzalka>();
            s->numer = ++zrobione;
            return s;
        }, 30);
    }
    int zrobione = 0;
    ManagerObiektow<Strzalka> pula;
};

TEST_F(ManagerObiektowTest, HandsOutInCreationOrderAndGrowsByTen) {
    EXPECT_EQ(pula.ile(), 30u);
    std::vector<std::unique_ptr<Strzalka>> wydane;
    for (int i = 1; i <= 30; ++i) {
        wydane.push_back(pula.pobierz());
        EXPECT_EQ(wydane.back()->numer, i);
        EXPECT_EQ(wydane.back()->manager, &pula);
    }
    auto s31 = pula.pobierz();
    EXPECT_EQ(s31->numer, 31);
    // The 31st request adds ten objects and takes one: nine free, 40 made.
    EXPECT_EQ(pula.ile(), 9u);
    EXPECT_EQ(pula.utworzone(), 40u);
}

TEST_F(ManagerObiektowTest, AGivenBackObjectWaitsBehindTheFreeOnes) {
    auto first = pula.pobierz();
    Strzalka* adres = first.get();
    first->numer = -1;  // not reset by the pool
    pula.oddaj(std::move(first));
    pula.oddaj(nullptr);
    EXPECT_EQ(pula.ile(), 30u);
    // These objects die unreturned, which drains the pool down to the one given back.
    for (int i = 2; i <= 30; ++i) EXPECT_EQ(pula.pobierz()->numer, i);
    auto again = pula.pobierz();
    EXPECT_EQ(again.get(), adres);
    EXPECT_EQ(again->numer, -1);
    EXPECT_EQ(pula.pobierz()->numer, 31);
}

}  // namespace
