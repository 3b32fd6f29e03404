#include "core/Game.h"
#include "core/Plansza.h"
#include "elementy/dynamiczne/Pilka_Widok.h"
#include "elementy/grafiki/Latawiec.h"
#include "elementy/grafiki/PrzeciagalnyImage.h"
#include "elementy/grafiki/Strzalka.h"
#include "elementy/grafiki/StrzalkiZestaw.h"
#include "elementy/manual/Manual_SzerokiePlansze.h"
#include "managers/ManagerPlansz.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "support/TestData.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kStopien = std::numbers::pi / 180;

// The game on a bare stage with the built pictures and a catalogue of
// boards of the sizes around the window's, one with a kite and arrows; the
// fixture extras put the drag hint on board 3.
class GrafikiPlanszy : public testsupport::GameOnStage {
protected:
    // Board `nr` as the catalogue counts it (from 0), on a play screen built
    // for a window of W x H pixels.
    Plansza& graj(unsigned nr, int W = 800, int H = 480) {
        if (!game) {
            loadBuiltAssets();
            startGame("grafiki.xml");
            ManagerPlansz::scalDodatki(testsupport::testData("planszeDodatki.xml"));
        }
        Gizmaro::obliczMetryki(W, H, 0);
        game->zmienEkran(Game::PLAY_SCREEN);
        klatka();
        plansza = dynamic_cast<PlayScreen*>(game->aktualnyEkran())->planszaGry;
        plansza->wczytajPlansze(0, nr + 1);
        return *plansza;
    }
    template <class T>
    T* grafika(int ktora = 0) const {
        for (PrzeciagalnyImage* g : plansza->grafiki)
            if (auto* t = dynamic_cast<T*>(g); t && ktora-- == 0) return t;
        return nullptr;
    }
    Manual_SzerokiePlansze* podpowiedz() const {
        for (const auto& h : plansza->dodatki)
            if (auto* m = dynamic_cast<Manual_SzerokiePlansze*>(h.get())) return m;
        return nullptr;
    }
    void dotknij(platform::Point p, platform::TouchPhase faza, int id = 1) { stage.touch(id, faza, p); }
    void stuknij(platform::Point p) {
        dotknij(p, platform::TouchPhase::Began);
        dotknij(p, platform::TouchPhase::Ended);
    }
    platform::Point naEkranie(double x, double y) const {
        return plansza->localToGlobal({static_cast<float>(x), static_cast<float>(y)});
    }

    Plansza* plansza = nullptr;
};

// The scroll hint comes with a board larger than the window the player has,
// at the bottom (bobbing down) when it is taller, else at the right edge
// (bobbing right); a board that fits, also a wide one in a wide window, gets none.
TEST_F(GrafikiPlanszy, TheScrollHintByBoardAndWindowSize) {
    enum Poza { Brak, Pozioma, Pionowa };
    struct Wiersz {
        unsigned nr;
        int W, H;
        Poza poza;
        const char* opis;
    };
    const Wiersz tabela[] = {
        {2, 800, 480, Pionowa, "800 x 481"}, {1, 800, 480, Brak, "800 x 480"},
        {4, 800, 480, Pionowa, "801 x 481: vertical only"}, {3, 800, 480, Pozioma, "801 x 480"},
        {5, 800, 480, Pozioma, "900 x 480"}, {5, 2160, 1080, Brak, "900 x 480 in a 960-wide window"},
        {3, 2160, 1080, Brak, "801 x 480 in a 960-wide window"},
    };
    for (const Wiersz& w : tabela) {
        SCOPED_TRACE(w.opis);
        Plansza& p = graj(w.nr, w.W, w.H);
        if (w.poza == Brak) {
            EXPECT_EQ(p.strzalki, nullptr);
            continue;
        }
        ASSERT_NE(p.strzalki, nullptr);
        StrzalkiZestaw& s = *p.strzalki;
        const double W = Gizmaro::szerOkna, H = Gizmaro::wysOkna;
        EXPECT_EQ(s.parent(), p.warstwaIkon);
        EXPECT_FLOAT_EQ(s.x(), static_cast<float>(w.poza == Pionowa ? W / 2 : W - 80));
        EXPECT_FLOAT_EQ(s.y(), static_cast<float>(w.poza == Pionowa ? H - 50 : H / 2));
        EXPECT_NEAR(s.rotation(), w.poza == Pionowa ? std::numbers::pi / 2 : 0, 1e-5);
        const float x0 = s.x(), y0 = s.y();
        klatki(30);  // half of the 1 s linear bob
        EXPECT_NEAR(s.x() - x0, w.poza == Pozioma ? 10 : 0, 0.5);
        EXPECT_NEAR(s.y() - y0, w.poza == Pionowa ? 10 : 0, 0.5);
    }
}

// The first touch on the pan layer fades the scroll hint once, and the
// board then holds none; later pans change nothing; Replay lights it again.
TEST_F(GrafikiPlanszy, TheScrollHintFadesAtTheFirstPan) {
    Plansza& p = graj(3);
    ASSERT_NE(p.strzalki, nullptr);
    const platform::Point a = naEkranie(400, 200);
    dotknij(a, platform::TouchPhase::Began);
    dotknij(a, platform::TouchPhase::Ended);
    klatki(30);
    ASSERT_NE(p.strzalki, nullptr);
    const float polowa = p.strzalki->alpha();
    EXPECT_LT(polowa, 1.0f);
    stuknij(a);  // while fading: no second fade
    klatka();
    EXPECT_LT(p.strzalki->alpha(), polowa);
    klatki(31);
    EXPECT_EQ(p.strzalki, nullptr);
    stuknij(a);
    klatki(5);
    EXPECT_EQ(p.strzalki, nullptr);
    p.onReplay();
    ASSERT_NE(p.strzalki, nullptr);
    EXPECT_FLOAT_EQ(p.strzalki->alpha(), 1.0f);
}

// The drag hint leaves at the first touch on the pan layer, which also pans
// the board, and not at a tap on its bubble or on the ball; it swings out in
// 1 s and takes itself off the board.
TEST_F(GrafikiPlanszy, TheDragHintLeavesAtTheFirstPanNotAtATapElsewhere) {
    Plansza& p = graj(2);
    Manual_SzerokiePlansze* m = podpowiedz();
    ASSERT_NE(m, nullptr);
    klatki(100);
    ASSERT_EQ(m->rekaDrag->parent(), m) << "the hand once the bubble is in";
    EXPECT_FLOAT_EQ(m->krok1->alpha(), 1.0f);
    stuknij(m->dymekTlo->localToGlobal({60, 60}));
    stuknij(p.bohater()->localToGlobal({0, 0}));
    klatka();
    EXPECT_FALSE(m->konczy());

    const platform::Point a = naEkranie(500, 300);
    dotknij(a, platform::TouchPhase::Began);
    EXPECT_TRUE(m->konczy());
    dotknij({a.x, a.y - 100}, platform::TouchPhase::Moved);
    klatki(10);
    EXPECT_LT(p.y(), 0) << "the same touch pans the board";
    dotknij({a.x, a.y - 100}, platform::TouchPhase::Ended);
    klatki(62);
    EXPECT_EQ(podpowiedz(), nullptr) << "gone from the board";

    // Dismissed while the bubble still swings in: the hand never shows.
    p.onReplay();
    m = podpowiedz();
    ASSERT_NE(m, nullptr);
    stuknij(naEkranie(500, 300));
    klatki(50);
    EXPECT_EQ(m->rekaDrag->parent(), nullptr);
    klatki(50);
    EXPECT_EQ(podpowiedz(), nullptr);
}

// A board that fits the window has nothing to drag: the hint leaves at once.
TEST_F(GrafikiPlanszy, TheDragHintMeasuresTheWindowThePlayerHas) {
    Plansza& p = graj(2, 800, 600);
    EXPECT_FALSE(p.wiekszaNizOkno());
    EXPECT_EQ(podpowiedz(), nullptr);
    EXPECT_EQ(p.strzalki, nullptr);
}

// Each kite wanders within (40, 12) of its home, leans between -65 and +15
// degrees, moves for max(0.6 s, distance / 5), sways its ribbon within 20
// degrees and keeps its string's end on the ground anchor, 250 left of home
// and 50 below the board, at any scale.
TEST_F(GrafikiPlanszy, TheKiteWandersAboutItsHomeTiedBelowTheBoard) {
    Plansza& p = graj(1);
    for (int k = 0; k < 2; ++k) {
        Latawiec* l = grafika<Latawiec>(k);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->klasa(), "Latawiec");
        EXPECT_EQ(l->posX, k == 0 ? 400 : 250);
        EXPECT_EQ(l->kotwicaX, l->posX - 250);
        EXPECT_EQ(l->kotwicaY, p.wys + 50);
    }
    for (int i = 0; i < 40 * 60; i += 7) {
        klatki(7);
        for (int k = 0; k < 2; ++k) {
            Latawiec& l = *grafika<Latawiec>(k);
            SCOPED_TRACE(testing::Message() << "kite " << k << ", frame " << i);
            EXPECT_LE(std::abs(l.x() - l.posX), 40.0f);
            EXPECT_LE(std::abs(l.y() - l.posY), 12.0f);
            EXPECT_GE(l.rotation(), -65 * kStopien - 1e-4);
            EXPECT_LE(l.rotation(), 15 * kStopien + 1e-4);
            EXPECT_NEAR(l.odlegloscCelu, std::hypot(l.celX - l.posX, l.celY - l.posY), 1e-9);
            EXPECT_LE(std::abs(l.wstazka->rotation()), 20 * kStopien + 1e-4);
            // The string's far end, on its centre line, in the kite's layer.
            const platform::Point koniec = l.parent()->globalToLocal(l.linkaLatawca->localToGlobal({1.5f, 177.0f}));
            EXPECT_NEAR(koniec.x, l.kotwicaX, 2.0);
            EXPECT_NEAR(koniec.y, l.kotwicaY, 2.0);
        }
    }
}

// Moves last max(0.6 s, distance / 5): a target on the home gives 0.6 s, the
// far corner of the wander box the length of (40, 12) / 5.
TEST_F(GrafikiPlanszy, AKiteMoveLastsItsDistanceOverFive) {
    graj(1);
    Latawiec& l = *grafika<Latawiec>();
    double najdluzszy = 0, najkrotszy = 1e9;
    for (int i = 0; i < 120 * 60; ++i) {
        klatka();
        EXPECT_NEAR(l.czasRuchu, std::max(0.6, l.odlegloscCelu / 5), 1e-9);
        najdluzszy = std::max(najdluzszy, l.czasRuchu);
        najkrotszy = std::min(najkrotszy, l.czasRuchu);
    }
    EXPECT_GE(najkrotszy, 0.6);
    EXPECT_LE(najdluzszy, std::hypot(40, 12) / 5);
}

// The arrows bob 25 px along their own up (Strzalka_1) or right (Strzalka_2)
// and back, in 0.8 s each way; stopped they stand at their place, resumed
// they go on. Hiding fades a picture out and ends its motion.
TEST_F(GrafikiPlanszy, ArrowsBobAlongTheirOwnDirections) {
    graj(1);
    Strzalka* strzalki[2] = {grafika<Strzalka>(0), grafika<Strzalka>(1)};
    ASSERT_TRUE(strzalki[0] && strzalki[1]);
    EXPECT_EQ(strzalki[0]->klasa(), "Strzalka_1");
    EXPECT_EQ(strzalki[1]->klasa(), "Strzalka_2");
    const double kierunek[2] = {(30 - 90) * kStopien, -90 * kStopien};
    const platform::Point start[2] = {{100, 300}, {600, 300}};
    klatki(48);  // 0.8 s: out at the far end
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(strzalki[k]->x(), start[k].x + 25 * std::cos(kierunek[k]), 0.05) << k;
        EXPECT_NEAR(strzalki[k]->y(), start[k].y + 25 * std::sin(kierunek[k]), 0.05) << k;
    }
    klatki(48);  // and back
    for (int k = 0; k < 2; ++k) {
        EXPECT_NEAR(strzalki[k]->x(), start[k].x, 0.05) << k;
        EXPECT_NEAR(strzalki[k]->y(), start[k].y, 0.05) << k;
    }

    klatki(20);
    strzalki[0]->zatrzymajAnimacje();
    EXPECT_NEAR(strzalki[0]->x(), start[0].x, 0.05);
    klatki(30);
    EXPECT_NEAR(strzalki[0]->x(), start[0].x, 0.05) << "stopped at its place";
    strzalki[0]->wlaczAnimacje();
    klatki(24);
    EXPECT_GT(std::abs(strzalki[0]->x() - start[0].x), 5);

    Latawiec& l = *grafika<Latawiec>();
    l.animujUkryj();
    strzalki[1]->animujUkryj();
    klatki(31);
    EXPECT_FLOAT_EQ(l.alpha(), 0);
    EXPECT_FLOAT_EQ(strzalki[1]->alpha(), 0);
    const float x = l.x(), sx = strzalki[1]->x(), wstazka = l.wstazka->rotation();
    klatki(60);
    EXPECT_FLOAT_EQ(l.x(), x) << "the kite's wander ended";
    EXPECT_FLOAT_EQ(strzalki[1]->x(), sx);
    EXPECT_NE(l.wstazka->rotation(), wstazka) << "its ribbon keeps swaying";
}

// The culling hides plain pictures out of the window, never a kite or an
// arrow; a plain picture's class name is "PrzeciagalnyImage".
TEST_F(GrafikiPlanszy, CullingLeavesKitesAndArrowsAlone) {
    Plansza& p = graj(1);
    PrzeciagalnyImage* zwykly = p.grafiki.front();
    EXPECT_EQ(zwykly->klasa(), "PrzeciagalnyImage");
    p.setPosition(-5000, -5000);
    p.odswiezWidocznosc();
    EXPECT_FALSE(zwykly->visible());
    for (PrzeciagalnyImage* g : p.grafiki)
        if (g != zwykly) {
            EXPECT_TRUE(g->visible()) << g->klasa();
        }
}

}  // namespace
