/*
 * Checks that class texts from board records lead to the right objects, and that the drawn and the
 * physical half of each scenery kind agree. The table RODZAJE holds the expected numbers; the
 * textures are made from its picture sizes, so the view and the shapes are measured against the
 * same box. The first test looks up names only, and the second builds both halves of each row at
 * scale 2 and compares them with the row and with the outlines in Scenografia.
 */
#include "TeksturyTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/RejestrFizyki.h"
#include "elementy/RejestrWidokow.h"
#include "elementy/statyczne/Scenografia.h"
#include "platform/physics/Body.h"
#include "platform/physics/Shape.h"
#include "platform/physics/Space.h"

#include <gtest/gtest.h>

#include <chipmunk/chipmunk.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string PAKIET = "com.zembrikon.elementy.statyczne";

// Every scenery kind with its picture box, piece count and hook point.
struct Rodzaj {
    const char* nazwa;
    // Kept apart from the kind's name because the two can differ by more than case: Drabina_1 is
    // drawn with Drabina_2.
    const char* tekstura;
    double szer, wys;
    std::size_t kawalki;
    // The hook point from the picture's centre, unscaled; the offset below moves only the hook
    // picture, not the point.
    double zaczepX, zaczepY;
    double przesuniecieX, przesuniecieY;
    const char* teksturaZaczepu;
};
const Rodzaj RODZAJE[] = {
    {"Chmura_1", "chmura_1", 135, 75, 2, 0, -30, 0, 0, "zaczep"},
    {"Chmura_4", "chmura_4", 140, 100, 8, 0, -30, 0, 0, "zaczep"},
    {"Chmura_5", "chmura_5", 155, 95, 3, 0, -30, 0, 0, "zaczep"},
    {"Chmura_6", "chmura_6", 130, 75, 3, 0, -30, 0, 0, "zaczep"},
    {"Chmura_7", "chmura_7", 135, 85, 4, 0, -30, 0, 0, "zaczep"},
    {"Chmura_8", "chmura_8", 205, 115, 3, 0, -30, 0, 0, "zaczep"},
    {"Chmura_9", "chmura_9", 190, 100, 4, 0, -30, 0, 0, "zaczep"},
    {"Chmura_10", "chmura_10", 175, 90, 3, 0, -30, 0, 0, "zaczep"},
    {"Chmura_11", "chmura_11", 235, 115, 3, 0, -30, 0, 0, "zaczep"},
    {"Chmura_12", "chmura_12", 170, 95, 4, 0, -30, 0, 0, "zaczep"},
    {"Chmura_13", "chmura_13", 215, 120, 3, 0, -30, 0, 0, "zaczep"},
    {"Rura_katKrotki", "rura_katKrotki", 70, 70, 4, 0, -30, 0, 0, "zaczep"},
    {"Rura_katKrotki_L", "rura_katKrotki_L", 65, 40, 2, 0, -30, 0, 0, "zaczep"},
    {"Rura_katKrotki_P", "rura_katKrotki_P", 65, 40, 1, 0, -30, 0, 0, "zaczep"},
    {"Rura_dlugi", "rura_dlugi", 135, 40, 1, 0, -30, 0, 0, "zaczep"},
    {"Rura_katDlugi", "rura_katDlugi", 100, 90, 5, 0, -30, 0, 0, "zaczep"},
    {"Rura_katDlugi_2", "rura_katDlugi_2", 100, 90, 5, 0, -30, 0, 0, "zaczep"},
    {"Zaczep_zolty", "Zaczep_zolty", 50, 25, 1, 0, -12, 0.5, 3, "zaczep"},
    {"Zaczep_czerwony", "Zaczep_czerwony", 75, 30, 1, 0, 18, 2, -3, "zaczep"},
    {"Zaczep_czerwony_maly", "Zaczep_czerwony_maly", 50, 25, 1, -1, 18, 0, 0, "zaczep"},
    {"Drabina_1", "Drabina_2", 90, 325, 6, 25, -151, 0, -3, "zaczep_zolty_lina"},
    {"Slonce", "slonce", 175, 175, 5, 0, -30, 0, 0, "zaczep"},
};

// One image for each row in its box size, plus the two hook textures that the rows refer to. The
// sizes in the table are whole numbers, so the casts lose nothing.
std::vector<TeksturyTestowe::Obraz> obrazyScenografii() {
    std::vector<TeksturyTestowe::Obraz> obrazy{{"zaczep", 10, 8}, {"zaczep_zolty_lina", 6, 20}};
    for (const Rodzaj& r : RODZAJE) {
        obrazy.push_back({r.tekstura, static_cast<int>(r.szer), static_cast<int>(r.wys)});
    }
    return obrazy;
}

// Tells whether the outline turns the same way at every corner, by the sign of the cross product
// of neighbouring edges. For (0,0), (1,0), (1,1), (0,1) each product is 1, so it passes. The
// winding direction does not matter; an empty outline or one with all points on a line gives
// false.
bool wypukly(const std::vector<cpVect>& p) {
    int znak = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const cpVect a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        const double z = cpvcross(cpvsub(b, a), cpvsub(c, b));
        // A point lying on a straight edge makes no turn and must not count as a change of
        // direction.
        if (std::fabs(z) < 1e-9) continue;
        const int s = z > 0 ? 1 : -1;
        if (znak != 0 && s != znak) return false;
        znak = s;
    }
    return znak != 0;
}

cpBB obwiednia(const std::vector<cpVect>& p) {
    // Starts inside out, so the first point sets all four sides; an empty outline would return
    // this inverted box.
    cpBB bb = cpBBNew(INFINITY, INFINITY, -INFINITY, -INFINITY);
    for (const cpVect& v : p)
        bb = cpBBNew(std::min(bb.l, v.x), std::min(bb.b, v.y), std::max(bb.r, v.x), std::max(bb.t, v.y));
    return bb;
}

}  // namespace

TEST(RejestrWidokow, ResolvesEveryKindInBothSeparatorFormsAndRefusesTheRest) {
    std::vector<std::string> rodzaje{"com.zembrikon.elementy.dynamiczne::Pilka"};
    for (const Rodzaj& r : RODZAJE) rodzaje.push_back(PAKIET + "::" + r.nazwa);
    const RejestrWidokow& widoki = RejestrWidokow::instance();
    for (const std::string& klasa : rodzaje) {
        SCOPED_TRACE(klasa);
        // The dotted form is made from the "::" form, so both texts name the same kind and must
        // both resolve.
        std::string kropka = klasa;
        kropka.replace(kropka.find("::"), 2, ".");
        for (const std::string& tekst : {klasa, kropka}) {
            auto widok = widoki.utworzPrzeszkode(tekst, 3, 10, 20, 0, 1, 0, -1);
            ASSERT_NE(widok, nullptr);
            EXPECT_EQ(widok->id, 3);
        }
        // The worker holds the same kind.
        EXPECT_TRUE(RejestrFizyki::instance().przeszkody.ma(klasa + "_Fizyka"));
    }
    const char* nieznane[] = {
        "com.zembrikon.elementy.dynamiczne::Nieznany",
        "com.zembrikon.elementy.dynamiczne::Chmura_1",       // scenery lives in statyczne
        "com.zembrikon.elementy.statyczne::Chmura_1_Widok",  // the suffix is added once
        "",
    };
    for (const char* tekst : nieznane) {
        SCOPED_TRACE(tekst);
        EXPECT_THROW(widoki.utworzPrzeszkode(tekst, 1, 0, 0, 0, 1, 0, -1), std::out_of_range);
    }
}

// Both halves of one record: the picture box and its pieces, the hook point,
// and the level scale (pieces and picture scale, hook points do not).
TEST(Scenografia, BothHalvesOfEveryKindAgree) {
    TeksturyTestowe tekstury(obrazyScenografii());
    platform::physics::Space space({0, 600}, 10);
    for (const Rodzaj& r : RODZAJE) {
        SCOPED_TRACE(r.nazwa);
        const std::string klasa = PAKIET + "::" + r.nazwa;
        const OpisScenografii* opis = Scenografia::znajdz(r.nazwa);
        ASSERT_NE(opis, nullptr);
        ASSERT_EQ(opis->polygony.size(), r.kawalki);
        for (const auto& p : opis->polygony) {
            EXPECT_TRUE(wypukly(p));
            const cpBB bb = obwiednia(p);
            // Half a pixel of slack, as traced outlines may reach slightly past the picture's
            // edge.
            EXPECT_GE(bb.l, -0.5);
            EXPECT_GE(bb.b, -0.5);
            EXPECT_LE(bb.r, r.szer + 0.5);
            EXPECT_LE(bb.t, r.wys + 0.5);
        }

        const double skala = 2.0;
        // The null worker is enough here: scenery is built without calling on it. Both halves get
        // the same id, place, angle, scale, layer and partner id 7, so any difference below comes
        // from the kinds themselves.
        auto fizyka = RejestrFizyki::instance().przeszkody.znajdz(klasa + "_Fizyka")(space, nullptr, 4, 300, 200, 0.3,
                                                                                     skala, 2, 7);
        auto widok = RejestrWidokow::instance().utworzPrzeszkode(klasa, 4, 300, 200, 0.3, skala, 2, 7);

        EXPECT_EQ(fizyka->typ, "statyk");
        EXPECT_EQ(widok->typ, "statyk");
        EXPECT_EQ(fizyka->body.type(), platform::physics::BodyType::Static);
        // Only the physics half takes the partner id from its arguments; the view of a scenery
        // kind still reads 0, the value for no partner.
        EXPECT_EQ(fizyka->idObiektPowiazany, 7);
        EXPECT_EQ(widok->getIdObiektPowiazany(), 0);
        EXPECT_EQ(widok->getWarstwa(), 2u);
        EXPECT_FLOAT_EQ(widok->rotation(), 0.3f);
        EXPECT_DOUBLE_EQ(widok->skala, skala);

        // Each piece centred on the box and scaled.
        ASSERT_EQ(fizyka->body.shapes().size(), r.kawalki);
        for (std::size_t i = 0; i < r.kawalki; ++i) {
            // Reads the vertices from the underlying Chipmunk shape. They are in the body's own
            // coordinates, so the position (300, 200) and the angle 0.3 do not enter the
            // comparison.
            const cpShape* shape = fizyka->body.shapes()[i]->raw();
            std::vector<cpVect> wierzcholki;
            for (int k = 0; k < cpPolyShapeGetCount(shape); ++k) wierzcholki.push_back(cpPolyShapeGetVert(shape, k));
            const cpBB jest = obwiednia(wierzcholki);
            const cpBB zrodlo = obwiednia(opis->polygony[i]);
            // For a picture 135 wide, an outline edge at x = 0 lands at (0 - 67.5) * 2 = -135.
            // Piece i of the body is compared with outline i, so the shapes must be added in the
            // order of the outlines.
            EXPECT_NEAR(jest.l, (zrodlo.l - r.szer / 2) * skala, 1e-6);
            EXPECT_NEAR(jest.r, (zrodlo.r - r.szer / 2) * skala, 1e-6);
            EXPECT_NEAR(jest.b, (zrodlo.b - r.wys / 2) * skala, 1e-6);
            EXPECT_NEAR(jest.t, (zrodlo.t - r.wys / 2) * skala, 1e-6);
        }

        // One unscaled hook point, the same on both sides.
        ASSERT_EQ(fizyka->pktZaczepu.size(), 1u);
        ASSERT_EQ(widok->pktZaczepu.size(), 1u);
        EXPECT_EQ(fizyka->pktZaczepu[0].x, r.zaczepX);
        EXPECT_EQ(fizyka->pktZaczepu[0].y, r.zaczepY);
        EXPECT_EQ(widok->pktZaczepu[0].x, r.zaczepX);
        EXPECT_EQ(widok->pktZaczepu[0].y, r.zaczepY);

        // Picture centred, culling radius half its diagonal.
        ASSERT_NE(widok->grafika, nullptr);
        ASSERT_NE(widok->grafika->texture(), nullptr);
        EXPECT_EQ(widok->grafika->texture()->name, r.tekstura);
        EXPECT_FLOAT_EQ(widok->grafika->pivotX(), r.szer / 2);
        EXPECT_FLOAT_EQ(widok->grafika->pivotY(), r.wys / 2);
        // The radius ignores the scale of 2: a 135 x 75 picture gives hypot(135, 75) / 2, about
        // 77.2.
        EXPECT_NEAR(widok->promien, std::hypot(r.szer, r.wys) / 2, 1e-4);

        // The hook picture asked for by a tied kind: at the hook point plus the offset.
        widok->wlaczZaczep();
        ASSERT_NE(widok->zaczepImg, nullptr);
        EXPECT_EQ(widok->zaczepImg->texture()->name, r.teksturaZaczepu);
        // For Zaczep_zolty this is x = 0 + 0.5 and y = -12 + 3 = -9, again without the scale.
        EXPECT_FLOAT_EQ(widok->zaczepImg->x(), r.zaczepX + r.przesuniecieX);
        EXPECT_FLOAT_EQ(widok->zaczepImg->y(), r.zaczepY + r.przesuniecieY);
    }
}
