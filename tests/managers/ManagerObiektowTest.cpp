#include "managers/ManagerObiektow.h"

#include <gtest/gtest.h>

namespace {

struct Strzalka {
    ManagerObiektow<Strzalka>* manager = nullptr;
    int numer = 0;
};

class ManagerObiektowTest : public ::testing::Test {
protected:
    void SetUp() override {
        pula.utworz([this] {
            auto s = std::make_shared<Strzalka>();
            s->numer = ++zrobione;
            return s;
        }, 30);
    }
    int zrobione = 0;
    ManagerObiektow<Strzalka> pula;
};

TEST_F(ManagerObiektowTest, HandsOutInCreationOrderAndGrowsByTen) {
    EXPECT_EQ(pula.ile(), 30u);
    for (int i = 1; i <= 30; ++i) {
        auto s = pula.pobierz();
        EXPECT_EQ(s->numer, i);
        EXPECT_EQ(s->manager, &pula);
    }
    auto s31 = pula.pobierz();
    EXPECT_EQ(s31->numer, 31);
    EXPECT_EQ(pula.ile(), 9u);
}

TEST_F(ManagerObiektowTest, AGivenBackObjectWaitsBehindTheFreeOnes) {
    auto first = pula.pobierz();
    first->numer = -1;  // not reset by the pool
    pula.oddaj(first);
    pula.oddaj(first);  // twice would hand it out twice
    EXPECT_EQ(pula.ile(), 30u);
    for (int i = 2; i <= 30; ++i) EXPECT_EQ(pula.pobierz()->numer, i);
    EXPECT_EQ(pula.pobierz(), first);
    EXPECT_EQ(first->numer, -1);
    EXPECT_EQ(pula.pobierz()->numer, 31);
}

TEST(ManagerObiektow, ObjectsOutlivingThePoolForgetIt) {
    std::shared_ptr<Strzalka> kept;
    {
        ManagerObiektow<Strzalka> pula;
        pula.utworz(2);
        kept = pula.pobierz();
        ASSERT_NE(kept->manager, nullptr);
    }
    EXPECT_EQ(kept->manager, nullptr);
}

}  // namespace
