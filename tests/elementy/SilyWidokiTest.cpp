#include "core/Plansza.h"
#include "elementy/Sila_Widok.h"
#include "elementy/grafiki/StrzalkaMagnesu.h"
#include "elementy/grafiki/StrzalkaWiatraka.h"
#include "elementy/sily/Magnes_Widok.h"
#include "elementy/sily/Spowalniacz_Widok.h"
#include "elementy/sily/Wiatrak_Widok.h"
#include "managers/GameSound.h"
#include "managers/SoundManager.h"
#include "platform/display/Stage.h"
#include "platform/display/TouchEvent.h"
#include "screens/PlayScreen.h"
#include "support/RecordingMusic.h"
#include "support/SilyNaPlanszy.h"
#include "ui/PanelPrawy.h"
#include "ui/SilaKontener.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <optional>
#include <set>
#include <string>

namespace {

const std::string MAGNES = Magnes_Widok::KLASA;
const std::string WIATRAK = Wiatrak_Widok::KLASA;
const std::string SPOWALNIACZ = Spowalniacz_Widok::KLASA;
constexpr double PI = std::numbers::pi;

// Board 3 of the forces' catalogue: the magnet, the fan and the slowing field
// on offer with 10 coins, and nothing in the ball's way.
class NoweSily : public testsupport::SilyNaPlanszy {
protected:
    void SetUp() override {
        testsupport::SilyNaPlanszy::SetUp();
        graj(3);
    }
    template <class T>
    T& postawiona(const std::string& klasa, double x, double y, double rot = 0) {
        postaw(klasa, x, y, rot);
        T* s = dynamic_cast<T*>(plansza->postawioneSily.back());
        EXPECT_NE(s, nullptr);
        return *s;
    }
    // A stop as the pause button makes it: RESET, then the worker's RESET_DONE.
    void zatrzymaj() {
        plansza->stopGry();
        klatka();
    }
    void dotknij(platform::Point p, int id = 3) {
        stage.touch(id, platform::TouchPhase::Began, p);
        stage.touch(id, platform::TouchPhase::Ended, p);
    }
};

double katWStopniach(double x, double y) {
    double k = std::atan2(y, x) * 180 / PI;
    return k < 0 ? k + 360 : k;
}

}  // namespace

// The magnet's ring holds 503 dots on its 120 px reach. While an attempt runs
// each frame starts a red arrow on the ring (never on the 40 degrees about the
// lane, turned to fly to the centre) and a blue one across the lane's start,
// until 80 fly; flown arrows go back to the magnet's own pools.
TEST_F(NoweSily, MagnetRingAndArrows) {
    Magnes_Widok& m = postawiona<Magnes_Widok>(MAGNES, 300, 240, PI / 3);
    ASSERT_EQ(m.warstwaZasiegu->numChildren(), 503);
    for (int i = 0; i < m.warstwaZasiegu->numChildren(); ++i) {
        const platform::DisplayObject* kropka = m.warstwaZasiegu->childAt(i);
        EXPECT_NEAR(std::hypot(kropka->x(), kropka->y()), 120, 0.01);
    }
    EXPECT_EQ(m.warstwaStrzalek->numChildren(), 0);  // none before Start
    klatki(30);
    EXPECT_EQ(m.warstwaStrzalek->numChildren(), 0);

    plansza->startGry();
    std::set<int> katy;
    std::set<float> xNiebieskich;
    int najwiecej = 0;
    for (int i = 0; i < 240; ++i) {
        StrzalkaMagnesu* przed = m.strzalka;
        klatka();
        najwiecej = std::max(najwiecej, m.warstwaStrzalek->numChildren());
        if (m.strzalka == przed) continue;
        const double k = katWStopniach(m.strzalka->x(), m.strzalka->y());
        EXPECT_NEAR(std::hypot(m.strzalka->x(), m.strzalka->y()), 120, 0.01);
        EXPECT_NEAR(std::remainder(m.strzalka->rotation() - (k + 90) * PI / 180, 2 * PI), 0, 1e-4);
        EXPECT_EQ(m.strzalka->odlegloscPrzelotu, 70);
        katy.insert(static_cast<int>(std::lround(k)) % 360);
        xNiebieskich.insert(m.strzalkaNiebieska->x());
        EXPECT_EQ(m.strzalkaNiebieska->y(), 0);
        EXPECT_EQ(m.strzalkaNiebieska->rotation(), 0);
        EXPECT_EQ(m.strzalkaNiebieska->odlegloscPrzelotu, 110);
    }
    EXPECT_LE(najwiecej, 81);
    EXPECT_GE(najwiecej, 80);  // the cap is what holds them back
    for (int k : katy) {
        EXPECT_EQ(k % 10, 0) << k;
        EXPECT_FALSE(k > 70 && k < 110) << k;  // the lane is at 90 degrees, local +y
    }
    EXPECT_GT(katy.size(), 20u);
    EXPECT_EQ(xNiebieskich, (std::set<float>{-20, -10, 0, 10, 20}));

    zatrzymaj();
    klatki(180);  // every flight ends within 2.4 s
    EXPECT_EQ(m.warstwaStrzalek->numChildren(), 0);
    EXPECT_EQ(m.pulaStrzalek.ile(), m.pulaStrzalek.utworzone());
    EXPECT_EQ(m.pulaStrzalekNiebieskich.ile(), m.pulaStrzalekNiebieskich.utworzone());
    EXPECT_GE(m.pulaStrzalek.utworzone(), 40u);  // grown by tens from 30
}

// A fan spins up from 1 to 50 frames a second, one a display frame, its blur
// ending opaque, and spins down from wherever it is when the attempt stops;
// starting again begins from 1. Each frame of an attempt sends one wind arrow
// from the fan's own pool, which flies 300 x its factor to the left and comes
// back.
TEST_F(NoweSily, FanSpinsUpAndDownAndBlowsArrowsFromItsOwnPool) {
    Wiatrak_Widok& a = postawiona<Wiatrak_Widok>(WIATRAK, 250, 150);
    Wiatrak_Widok& b = postawiona<Wiatrak_Widok>(WIATRAK, 250, 350);
    EXPECT_FALSE(a.obrot->isPlaying());
    plansza->startGry();
    klatka();
    EXPECT_TRUE(a.obrot->isPlaying());
    EXPECT_EQ(a.fps, 2u);
    klatki(19);
    EXPECT_EQ(a.fps, 21u);
    EXPECT_FLOAT_EQ(a.obrot->fps(), 21);
    EXPECT_FLOAT_EQ(a.rozmycie->alpha(), 0.42f);
    zatrzymaj();
    EXPECT_EQ(a.fps, 20u);
    klatki(30);
    EXPECT_EQ(a.fps, 1u);
    EXPECT_FALSE(a.obrot->isPlaying());
    EXPECT_FALSE(a.rozmycie->isPlaying());

    klatki(60);  // the Start button comes back after 0.9 s
    plansza->startGry();
    klatka();
    EXPECT_EQ(a.fps, 2u);
    plansza->startGry();  // a second start begins the spin-up again
    EXPECT_EQ(a.fps, 1u);
    klatki(60);
    EXPECT_EQ(a.fps, 50u);
    EXPECT_FLOAT_EQ(a.rozmycie->alpha(), 1.0f);

    // The arrows of a are a's children from a's pool only.
    int strzalkiA = 0;
    for (int i = 0; i < a.numChildren(); ++i) {
        auto* s = dynamic_cast<StrzalkaWiatraka*>(a.childAt(i));
        if (!s) continue;
        ++strzalkiA;
        EXPECT_EQ(s->manager, &a.pulaStrzalek);
        EXPECT_GE(s->y(), -40);
        EXPECT_LE(s->y(), 40);
        EXPECT_GE(s->losowyWspolczynnik, 0.9);
        EXPECT_LE(s->losowyWspolczynnik, 1.1);
    }
    EXPECT_GT(strzalkiA, 60);  // one a frame, each flying 1.08 to 1.32 s
    EXPECT_LE(strzalkiA, 80);
    for (int i = 0; i < b.numChildren(); ++i) {
        if (auto* s = dynamic_cast<StrzalkaWiatraka*>(b.childAt(i))) {
            EXPECT_EQ(s->manager, &b.pulaStrzalek);
        }
    }

    // One flight: from x 20, fading in, to 20 - d after 1.2 t, then back to the pool.
    StrzalkaWiatraka* s = a.strzalka;
    const double d = s->odlegloscPrzelotu, t = s->czasLotu;
    EXPECT_EQ(s->x(), 20);
    EXPECT_EQ(s->alpha(), 0);
    zatrzymaj();
    int klatkiLotu = 0;
    float ostatnieX = s->x();
    while (s->parent() == &a && klatkiLotu < 100) {
        ostatnieX = s->x();
        klatka();
        ++klatkiLotu;
    }
    EXPECT_NEAR(klatkiLotu, 1.2 * t * 60, 2);
    EXPECT_NEAR(ostatnieX, 20 - d, 0.02 * d + 1);
    EXPECT_EQ(s->parent(), nullptr);  // in the pool
}

// The slowing field's view: a grey disc of 98 px at half opacity that takes
// touches inside it only, a particle cloud that runs with no attempt, and its
// picture at 0.95.
TEST_F(NoweSily, SlowingFieldDiscCloudAndPicture) {
    Spowalniacz_Widok& p = postawiona<Spowalniacz_Widok>(SPOWALNIACZ, 400, 250);
    ASSERT_NE(p.tarczaZasiegu, nullptr);
    EXPECT_EQ(p.tarczaZasiegu->radius(), 98);
    EXPECT_EQ(p.tarczaZasiegu->color(), 0x808080u);
    EXPECT_FLOAT_EQ(p.tarczaZasiegu->alpha(), 0.5f);
    EXPECT_EQ(p.tarczaZasiegu->hitTest({60, 60}), p.tarczaZasiegu);
    EXPECT_EQ(p.tarczaZasiegu->hitTest({70, 70}), nullptr);  // inside the square, outside the circle
    EXPECT_FLOAT_EQ(p.grafika->alpha(), 0.95f);
    ASSERT_NE(p.czasteczki, nullptr);
    klatki(60);
    EXPECT_TRUE(p.czasteczki->isEmitting());
    EXPECT_GT(p.czasteczki->numParticles(), 0);
}

// During an attempt the shop sells nothing, and a magnet, fan or field can be
// moved or thrown away only once the attempt is stopped: a touch on the force
// stops it first; its arrows, ring and cloud take no touch at all.
TEST_F(NoweSily, DuringAnAttemptNoForceIsBoughtMovedOrRemoved) {
    struct Case {
        std::string klasa;
        int kontener;
    };
    const Case cases[] = {{MAGNES, 1}, {WIATRAK, 3}, {SPOWALNIACZ, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.klasa);
        plansza->wyczyscPlansze();
        plansza->wczytajPlansze(0, 3);
        klatka();
        PanelPrawy& sklep = *ekran->panelPrawy;
        postaw(c.klasa, 300, 240, 0);
        ASSERT_EQ(plansza->postawioneSily.size(), 1u);
        Sila_Widok* sila = plansza->postawioneSily.front();
        const double monety = sklep.monety();
        klatki(60);
        plansza->startGry();
        klatki(60);
        ASSERT_TRUE(Plansza::graTrwa);

        // The shop's holder: every phase of a drag is ignored.
        platform::Image& ikona = *sklep.sily[static_cast<std::size_t>(c.kontener)]->ikonka();
        for (auto faza : {platform::TouchPhase::Began, platform::TouchPhase::Moved, platform::TouchPhase::Ended}) {
            platform::TouchEvent e(4, faza, {200, 200});
            ikona.dispatchEvent(e);
        }
        EXPECT_EQ(plansza->postawioneSily.size(), 1u);
        EXPECT_EQ(sklep.monety(), monety);
        EXPECT_FALSE(sklep.koszBtn->visible());  // no trash during an attempt

        // Decorations are not the force: the magnet's ring, a fan's wind arrow far from it.
        std::optional<platform::Point> obok;
        if (auto* m = dynamic_cast<Magnes_Widok*>(sila)) obok = m->warstwaZasiegu->childAt(0)->localToGlobal({0, 0});
        if (auto* w = dynamic_cast<Wiatrak_Widok*>(sila))
            for (int i = 0; i < w->numChildren(); ++i)
                if (auto* a = dynamic_cast<StrzalkaWiatraka*>(w->childAt(i)); a && a->x() < -80)
                    obok = a->localToGlobal({0, 0});
        if (c.klasa != SPOWALNIACZ) {
            ASSERT_TRUE(obok.has_value());
            dotknij(*obok);
            EXPECT_TRUE(Plansza::graTrwa);
        }
        // The force itself: the attempt stops before the drag moves it.
        const platform::Point p = sila->localToGlobal({0, 0});
        stage.touch(5, platform::TouchPhase::Began, p);
        EXPECT_FALSE(Plansza::graTrwa);
        stage.touch(5, platform::TouchPhase::Moved, {p.x + 40, p.y});
        stage.touch(5, platform::TouchPhase::Ended, {p.x + 40, p.y});
        EXPECT_NEAR(sila->x(), 340, 1);
        EXPECT_TRUE(sklep.koszBtn->visible());
    }
}

// One hum however often and by however many fans the attempt starts; it fades
// out and stops when the attempt stops, and stops at once when the board is
// left.
TEST_F(NoweSily, FanHumIsOneLoopThatEndsWithTheAttemptAndTheBoard) {
    SoundManager& dzwieki = SoundManager::instance();
    auto start = std::make_shared<testsupport::RecordingMusic>();
    auto petla = std::make_shared<testsupport::RecordingMusic>();
    dzwieki.addSound(Wiatrak_Widok::DZWIEK_STARTU, GameSound(start));
    dzwieki.addSound(Wiatrak_Widok::DZWIEK_PETLI, GameSound(petla));
    postaw(WIATRAK, 250, 150, 0);
    postaw(WIATRAK, 250, 350, 0);
    plansza->startGry();
    klatka();
    ASSERT_EQ(petla->plays.size(), 1u);
    EXPECT_EQ(petla->plays[0], (std::pair<double, int>{0.0, 99999}));
    EXPECT_EQ(start->plays.front(), (std::pair<double, int>{0.5 * SoundManager::soundsVOL, 1}));
    petla->channel->position = 5000;  // long enough playing to be doubled by a second request
    klatki(150);
    EXPECT_NEAR(petla->channel->vol, 0.5 * SoundManager::soundsVOL, 1e-6);  // faded in over 2 s
    EXPECT_EQ(petla->playing(), 1);

    plansza->startGry();  // started again while running
    klatka();
    EXPECT_EQ(petla->playing(), 1);

    zatrzymaj();
    klatki(10);
    EXPECT_EQ(petla->playing(), 1);  // fading out
    plansza->startGry();  // a start during the fade takes the same hum up again
    klatki(60);
    EXPECT_EQ(petla->playing(), 1);
    EXPECT_EQ(petla->channels.size(), 1u);
    EXPECT_GT(petla->channel->vol, 0.2);

    zatrzymaj();
    klatki(60);  // the 0.8 s fade
    EXPECT_EQ(petla->playing(), 0);

    klatki(60);
    plansza->startGry();
    klatki(10);
    EXPECT_EQ(petla->playing(), 1);
    game->zmienEkran(Game::WYBORPLANSZY_SCREEN);  // the board is left during the attempt
    klatka();
    EXPECT_EQ(petla->playing(), 0);
}
