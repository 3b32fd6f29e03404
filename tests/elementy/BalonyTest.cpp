// The table of the balloon family (the tied balloons, the bomb balloon, the
// bear balloons, the free balloon and the parachutes), both halves of every
// kind as the registries make them.

#include "workerSystem/RodzajeTestowe.h"

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "platform/display/MovieClip.h"
#include "support/RodzajeTabele.h"
#include "support/ZbudowaneAssety.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

using rodzaje::rekord;
using testsupport::Polygon;

namespace {

// Joined with a row's rodzaj, this gives the full name that both the worker's record and the view
// registry are asked for, such as com.zembrikon.elementy.dynamiczne::Balon_bomb.
const std::string D = "com.zembrikon.elementy.dynamiczne::";
// The sound lists are compared as whole vectors, so the order of the names counts as well as the
// names.
const std::vector<std::string> BALON = {"22130319_balon"};
const std::vector<std::string> DREWNO = {"64933517", "42073566", "42073580", "42073581"};

// Shared by the three tied balloons with a 45 x 80 box. The points run from 2 to 46 across and
// from 1 to 81 down, so they are not centred on the body, and some lie one unit past the box.
const std::vector<Polygon> OWALNY = {
    {{30, 81}, {28, 75}, {19, 75}, {17, 81}},
    {{40, 9}, {27, 1}, {20, 1}, {2, 41}, {6, 61}, {39, 65}, {45, 47}, {46, 24}},
    {{8, 8}, {2, 24}, {2, 41}, {20, 1}},
    {{28, 75}, {39, 65}, {6, 61}, {19, 75}},
};

// One row of the table. Rows are filled by position, so a field added or moved here must be added
// or moved in every row too.
struct Case {
    const char* rodzaj;
    // View: its picture, or the prefix of its clip at 24 frames a second.
    const char* tekstura;
    // True for the two parachutes only. It also decides how tekstura reads: an exact texture name
    // when false, a prefix when true.
    bool klip;
    std::vector<cpVect> zaczepyWidoku;
    std::vector<std::string> uderzenia;
    const char* teksturaZaczepu;
    cpVect przesuniecie;
    // Physics.
    std::vector<cpVect> zaczepyFizyki;
    double szer, wys;
    platform::physics::Material m;
    // Read only when kawalki is empty; otherwise the polygon list itself is what gets checked.
    std::size_t ileKawalkow;
    std::optional<std::vector<Polygon>> kawalki;  // where the table gives them
    const char* stal;
    // Not unique to a kind: Balon_bomb and Spadochron_TNT share one label, and so do the two bear
    // balloons.
    const char* nazwa;
    // Written as a positive number, while the body's force points up, towards negative y: 35 here
    // is expected as silaWyporu.y == -35.
    double wyporNaMase;
};

}  // namespace

// Every kind's picture or clip, hook points on each half, hit sounds, hook
// picture and its offset; box, pieces, material, steel, label and the lift
// per unit of mass. The record's scale 2 reaches neither the body nor the
// hook points.
TEST(Balony, EveryKindsTable) {
    const Case cases[] = {
        {"Balon_zielony_powiazany", "balon_zielony", false, {{0, 37}}, BALON, "zaczep", {0.5, 5}, {{0, 37}}, 45, 80,
         {1, 0.6, 0.8, 0.5, 0.005}, 4, OWALNY, "", "balon", 35},
        {"Balon_zolty_powiazany", "balon_zolty", false, {{0, 37}}, BALON, "zaczep", {0.5, 5}, {{0, 37}}, 45, 80,
         {1, 0.6, 0.8, 0.5, 0.005}, 4, OWALNY, "", "balon", 35},
        {"Balon_fioletowy_powiazany", "balon_fioletowy", false, {{0, 37}}, BALON, "zaczep", {0.5, 5}, {{0, 37}}, 45,
         80, {1, 0.6, 0.8, 0.5, 0.005}, 4, OWALNY, "", "balon", 35},
        {"Balon_niebieski", "balon_niebieski", false, {{0, 36}}, BALON, "zaczep", {0.5, 5}, {{0, 36}}, 60, 90,
         {1, 0.6, 0.8, 0.2, 0.005}, 4, std::nullopt, "", "balon", 33},
        {"Balon_bomb", "balon_bomb", false, {{0, 37}}, BALON, "balon_bomb_zaczep", {0, -5}, {{0, 37}}, 65, 85,
         {1, 0.6, 0.8, 0.5, 0.005}, 4,
         std::vector<Polygon>{{{33, 79}, {56.5, 52}, {62, 41}, {40, 2}, {18, 4}, {3, 25}, {3, 38}, {8, 51.5}},
                              {{8, 11.5}, {3, 25}, {18, 4}},
                              {{59, 15}, {50, 5.5}, {40, 2}, {62, 41}, {62.5, 27}},
                              {{18, 4}, {40, 2}, {29, 1}}},
         "", "spadochronTNT", 10},
        {"Balon_misiek", "balon_misiek", false, {{-1, 26}}, DREWNO, "zaczep", {0.5, 5}, {{-1, 26}}, 75, 70,
         {1, 0.6, 0.8, 0.5, 0.005}, 4, std::nullopt, "", "Balon_misiek", 18},
        {"Balon_misiek_chelm", "balon_misiek_chelm", false, {{0, 26}}, {"Deep_Hit1"}, "zaczep", {0.5, 5}, {{0, 26}},
         75, 70, {0.1, 0.6, 0.8, 0.6, 0.005}, 3,
         std::vector<Polygon>{{{14, 12}, {15, 57}, {35, 63}, {41, 63}, {61.5, 54}, {61, 12}, {38, 6}},
                              {{29, 68}, {35, 63}, {15, 57}},
                              {{47, 68}, {61.5, 54}, {41, 63}}},
         "stal", "Balon_misiek", 18},
        // Both halves lay the dangling rope out from the one point (0, 38).
        {"Balon_zielony_lecacy", "balon_zielony", false, {{0, 38}}, BALON, "zaczep", {0.5, 5}, {{0, 38}}, 45, 80,
         {1, 0.6, 0.8, 0.5, 0.005}, 3,
         std::vector<Polygon>{{{19, 76}, {28, 76}, {37, 67}, {44, 51}, {46, 35}, {1, 37}, {4, 55}, {11, 68}},
                              {{1, 37}, {46, 35}, {45, 21}, {41, 12}, {7, 11}, {3, 20}},
                              {{34, 4}, {24, 1}, {13, 4}, {7, 11}, {41, 12}}},
         "", "balon", 46},
        {"Spadochron", "spadochron_", true, {{-53, 15}, {53, 18}}, BALON, "zaczep", {0.5, 5}, {{-53, 15}, {53, 18}},
         125, 65, {1, 0.6, 0.8, 0.2, 0.005}, 3,
         std::vector<Polygon>{{{14, 51}, {26, 55}, {46, 59}, {69, 59}, {113, 29}, {25, 16}, {15, 25}, {9, 36}},
                              {{118, 39}, {113, 29}, {69, 59}, {92, 57.5}, {110, 53}},
                              {{105, 18}, {93, 11}, {82, 8}, {69, 6}, {53, 7}, {39, 9}, {25, 16}, {113, 29}}},
         "", "spadochron", 10},
        {"Spadochron_TNT", "SpadochronTNT_", true, {{-54, 15}, {54, 15}}, BALON, "zaczep", {0.5, 5},
         {{-54, 15}, {54, 15}}, 400, 225, {1, 0.6, 0.8, 0.3, 0.005}, 4, std::nullopt, "", "spadochronTNT", 10},
    };
    testsupport::ZbudowaneAssety assety;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rodzaj);
        // A new session for each row, so no message or element of one kind carries over to the
        // next.
        SesjaWorkera s;
        // The scale of 2 makes a scaled size visible: a width of 45 multiplied by it would come
        // out as 90 and fail below.
        s.zbuduj({rekord(0, rodzaje::PILKA, 10, 10), rekord(4, D + c.rodzaj, 300, 200, 0.3, 2)});
        EXPECT_EQ(s.kody(), std::vector<int>{});
        // Index 1 is the place in the scene, behind the ball, and not the record's id, which is 4.
        // The reference cast throws if the kind is built as another type, which fails the test.
        auto& f = dynamic_cast<Nosiciel_Fizyka&>(*s.scena().przeszkody.at(1));
        EXPECT_EQ(f.szer, c.szer);
        EXPECT_EQ(f.wys, c.wys);
        if (c.kawalki) {
            testsupport::sprawdzKawalki(f, c.szer, c.wys, *c.kawalki, c.m);
        } else {
            // An ASSERT, because shapes()[0] is read next. These rows compare only density and
            // elasticity, and only on the first piece.
            ASSERT_EQ(f.body.shapes().size(), c.ileKawalkow);
            EXPECT_EQ(f.body.shapes()[0]->material().density, c.m.density);
            EXPECT_EQ(f.body.shapes()[0]->material().elasticity, c.m.elasticity);
        }
        EXPECT_EQ(f.material, c.stal);
        EXPECT_EQ(f.nazwa, c.nazwa);
        EXPECT_FALSE(f.zniszczalny);
        EXPECT_EQ(f.silaWyporu.x, 0);
        EXPECT_EQ(f.silaWyporu.y, -c.wyporNaMase);
        testsupport::sprawdzPunkty(f.pktZaczepu, c.zaczepyFizyki);

        // The view is made straight from the registry, with the same id, place and scale as the
        // worker's record but without any board.
        auto w = RejestrWidokow::instance().utworzPrzeszkode(D + c.rodzaj, 4, 300, 200, 0.3, 2, 2, 7);
        ASSERT_NE(w->grafika, nullptr);
        auto* klip = dynamic_cast<platform::MovieClip*>(w->grafika);
        // The branch below follows the picture really made, not the table, so a row with the wrong
        // klip fails here without a null clip being dereferenced.
        EXPECT_EQ(klip != nullptr, c.klip);
        EXPECT_EQ(w->animowana, c.klip);
        if (klip) {
            EXPECT_EQ(klip->fps(), 24);
            // Stops the test on an empty clip before its current texture is read.
            ASSERT_GT(klip->numFrames(), 0);
            EXPECT_TRUE(klip->texture()->name.starts_with(c.tekstura)) << klip->texture()->name;
        } else {
            EXPECT_EQ(w->grafika->texture()->name, c.tekstura);
        }
        // Each half has its own list in the row, so a hook point changed on one side only is
        // caught.
        testsupport::sprawdzPunkty(w->pktZaczepu, c.zaczepyWidoku);
        EXPECT_EQ(w->dzwiekiUderzen, c.uderzenia);
        EXPECT_EQ(w->teksturaZaczepu, c.teksturaZaczepu);
        EXPECT_EQ(w->przesuniecieDlaGrafiki.x, c.przesuniecie.x);
        EXPECT_EQ(w->przesuniecieDlaGrafiki.y, c.przesuniecie.y);
        EXPECT_EQ(w->typ, "przeszkoda-dynamiczna");
    }
}
