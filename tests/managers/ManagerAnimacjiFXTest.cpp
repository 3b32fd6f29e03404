#include "elementy/TeksturyTestowe.h"

#include "managers/ManagerAnimacjiFX.h"

#include <gtest/gtest.h>

#include <memory>

// Clips come back by prefix, oldest first and as they were given back; a
// prefix with no free clip of its own gets a new one.
TEST(ManagerAnimacjiFX, ReusesFreeClipsOfThePrefixAsGivenBack) {
    TeksturyTestowe tekstury{{{"blur1_02", 8, 4}, {"blur1_01", 8, 4}, {"blur10", 8, 4}, {"box_explosion1_01", 6, 6}}};
    ManagerAnimacjiFX& pula = ManagerAnimacjiFX::instancja();
    pula.wyczysc();

    auto nowa = pula.pobierzAnimacje("blur1_", 16);
    ASSERT_EQ(nowa->numFrames(), 2);  // "blur10" does not begin with the prefix
    EXPECT_EQ(nowa->texture()->name, "blur1_01");
    EXPECT_EQ(nowa->name(), "blur1_");
    EXPECT_FLOAT_EQ(nowa->fps(), 16);

    nowa->setCurrentFrame(1);
    nowa->setLoop(false);
    nowa->setPosition(30, 40);
    platform::MovieClip* oddana = nowa.get();
    pula.oddaj(std::move(nowa));
    auto druga = pula.utworzAnimacje("blur1_", 16);
    platform::MovieClip* pozniejsza = druga.get();
    pula.oddaj(std::move(druga));

    auto inna = pula.pobierzAnimacje("box_explosion1_", 22);
    EXPECT_NE(inna.get(), oddana);
    EXPECT_FLOAT_EQ(inna->fps(), 22);
    EXPECT_EQ(pula.ileWolnych(), 2u);

    auto znowu = pula.pobierzAnimacje("blur1_", 5);
    ASSERT_EQ(znowu.get(), oddana);
    EXPECT_EQ(znowu->currentFrame(), 1);
    EXPECT_FALSE(znowu->loop());
    EXPECT_FLOAT_EQ(znowu->x(), 30);
    EXPECT_FLOAT_EQ(znowu->fps(), 16);  // fps matters only for a new clip
    EXPECT_EQ(pula.pobierzAnimacje("blur1_", 16).get(), pozniejsza);

    // Without such textures the clip is empty and draws nothing.
    EXPECT_EQ(pula.pobierzAnimacje("brak_", 16)->numFrames(), 0);
    pula.wyczysc();
}
