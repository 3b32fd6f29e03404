#include "elementy/Sila_Widok.h"
#include "elementy/manual/Manual.h"
#include "headless/GraczSil.h"
#include "managers/ManagerZyc.h"
#include "support/PierwszaPlansza.h"
#include "support/Rysowane.h"
#include "ui/PanelLewy.h"
#include "ui/PanelPrawy.h"
#include "ui/SilaKontener.h"
#include "core/Tekstury.h"
#include "ui/StartButton.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
const std::string SPREZYNA = "com.zembrikon.elementy.sily.Sprezyna";

// Where the pictures go: $GIZMARO_SHOTS_DIR, else tutorial-shots in the build folder.
fs::path folderZdjec() { return testsupport::folderZdjec("tutorial-shots"); }

class Samouczek : public testsupport::PierwszaPlansza {
protected:
    platform::Button* przyciskSklepu() const { return ekran()->panelPrawy->pokazUkryjBtn(); }
    StartButton* start() const { return ekran()->Start_btn; }
    // The bubble of step `nr` stands swung in, on top of the tutorial.
    void dymekNaWierzchu(int nr) {
        Manual& m = *samouczek();
        platform::Sprite* d = m.kroki[static_cast<std::size_t>(nr - 1)];
        EXPECT_EQ(d->parent(), &m) << "bubble " << nr;
        EXPECT_FLOAT_EQ(d->alpha(), 1.0f) << "bubble " << nr;
        EXPECT_NEAR(d->rotation(), 0.0f, 1e-4) << "bubble " << nr;
        int najwyzej = -1;
        for (platform::Sprite* k : m.kroki)
            if (k->parent() == &m) najwyzej = std::max(najwyzej, m.childIndex(k));
        EXPECT_EQ(m.childIndex(d), najwyzej) << "bubble " << nr << " is the topmost bubble";
    }
    // Next, Next, the shop's button: step 4.
    void doKroku4() {
        sekundy(1.6);
        stuknij(samouczek()->dalejBtn);
        stuknij(samouczek()->dalejBtn2);
        sekundy(1.6);
        stuknij(przyciskSklepu());
        sekundy(0.5);
        ASSERT_EQ(krok(), 4);
    }
    // The spring dropped on the spot and tapped there: Start is shown.
    void postawNaMiejscu() {
        przeciagnijSprezyne(282, 400);
        ASSERT_EQ(krok(), 5);
        stuknij(plansza()->pierwszaSila());
        ASSERT_EQ(krok(), 6);
        sekundy(1.6);
        ASSERT_TRUE(start()->visible());
    }
    void doKroku6() {
        doKroku4();
        postawNaMiejscu();
    }
    void wyrzucWybranaSile() { stuknij(ekran()->panelPrawy->koszBtn); }
    // The right edge of what bubble `nr` draws, in stage coordinates.
    float prawaKrawedzDymka(int nr) {
        const platform::Rectangle r = testsupport::rysowane(*samouczek()->kroki[static_cast<std::size_t>(nr - 1)]->childAt(0));
        return r.x + r.width;
    }
    // Whether the big arrow, drawn in full, changes a pixel of bubble `nr`'s
    // text: the text's pixels with the arrow shown and with it hidden.
    bool strzalkaNaTekscie(int nr) {
        platform::MovieClip* strzalka = samouczek()->wielkaStrzala;
        if (!strzalka) return false;
        const platform::Rectangle tekst =
            testsupport::rysowane(*samouczek()->kroki[static_cast<std::size_t>(nr - 1)]->childAt(1));
        const float alfa = strzalka->alpha();
        strzalka->setAlpha(1.0f);
        const std::vector<std::uint8_t> ze = testsupport::pikseleKlatki(*app, tekst);
        strzalka->setVisible(false);
        const std::vector<std::uint8_t> bez = testsupport::pikseleKlatki(*app, tekst);
        strzalka->setVisible(true);
        strzalka->setAlpha(alfa);
        EXPECT_FALSE(ze.empty());
        return ze != bez;
    }
};

class SamouczekNaEkranie : public Samouczek, public testing::WithParamInterface<std::tuple<int, int, int>> {};

// A new player is taught the first move by taps and drags alone and wins
// the board: each step waits for its action, the shop's button and Start
// appear only when their steps come, the marks stand where they point.
// Pictures of every step go to the shots folder.
TEST_P(SamouczekNaEkranie, WalkedByTouchFromTheGreetingToTheWin) {
    const auto [W, H, dpi] = GetParam();
    uruchom(W, H, static_cast<float>(dpi));
    if (HasFatalFailure()) return;
    const std::string rozmiar = std::to_string(W) + "x" + std::to_string(H);
    auto zdjecieKroku = [&](const std::string& nazwa) {
        EXPECT_TRUE(zdjecie(folderZdjec() / (rozmiar + "-tutorial-" + nazwa + ".png"))) << nazwa;
    };
    Manual& m = *samouczek();
    const bool maly = Gizmaro::przekatnaCale <= 6;
    EXPECT_EQ(maly, dpi == 400) << "2160 x 1080 at 400 dpi is a six-inch phone";
    const std::string big = maly ? "_big" : "";
    EXPECT_FLOAT_EQ(m.kroki[0]->childAt(0)->width(), tekstura("Dymek1" + big)->width());

    EXPECT_FALSE(start()->visible());
    EXPECT_FALSE(przyciskSklepu()->visible());
    sekundy(1.6);
    dymekNaWierzchu(1);
    zdjecieKroku("1-greeting");

    stuknij(m.dalejBtn);
    EXPECT_EQ(krok(), 2);
    sekundy(1.6);
    dymekNaWierzchu(2);
    zdjecieKroku("2-forces");
    EXPECT_FALSE(przyciskSklepu()->visible());

    stuknij(m.dalejBtn2);
    EXPECT_EQ(krok(), 3);
    EXPECT_TRUE(przyciskSklepu()->visible());
    sekundy(2.2);
    dymekNaWierzchu(3);
    EXPECT_FLOAT_EQ(przyciskSklepu()->alpha(), 1.0f);
    ASSERT_EQ(m.zaznaczenie->parent(), &m);
    const platform::Point marker = srodek(m.zaznaczenie), przycisk = srodek(przyciskSklepu());
    EXPECT_NEAR(marker.x, przycisk.x, 12 / Gizmaro::skalaEkranu) << "the marker rings the shop's button";
    EXPECT_NEAR(marker.y, przycisk.y, 2);
    zdjecieKroku("3-open-the-shop");

    // The scripted player of the headless driver does what the bubbles say:
    // open the shop, drag the spring onto the drop spot, close the shop and
    // tap the spring there, unturned.
    float lewaKrawedzSklepu = 0;
    std::vector<int> kroki;
    for (long k = 0; k < GraczSil::KLATKI; ++k) {
        ASSERT_TRUE(GraczSil::klatkaRuchu(k, SPREZYNA, 280, 400, 0.0, app->stage(), *ekran())) << k;
        klatki(1);
        if (kroki.empty() || kroki.back() != krok()) {
            kroki.push_back(krok());
            if (krok() == 4) {
                EXPECT_FALSE(ekran()->panelPrawy->ukryty);
                EXPECT_EQ(m.zaznaczenie->parent(), nullptr) << "the marker leaves the shop's button";
                sekundy(1.6);
                ASSERT_NE(m.wielkaStrzala, nullptr);
                ASSERT_NE(m.miejsceZrzutu, nullptr);
                EXPECT_FLOAT_EQ(m.miejsceZrzutu->x(), 280);
                EXPECT_FLOAT_EQ(m.miejsceZrzutu->y(), 400);
                dymekNaWierzchu(4);
                zdjecieKroku("4-take-the-spring");
                lewaKrawedzSklepu = testsupport::rysowane(*ekran()->panelPrawy->tloPanelu).x;
                EXPECT_LE(prawaKrawedzDymka(4), lewaKrawedzSklepu) << "bubble 4 clear of the open shop";
                EXPECT_FALSE(strzalkaNaTekscie(4)) << "the big arrow leaves bubble 4's text readable";
            } else if (krok() == 5) {
                sekundy(1.6);
                dymekNaWierzchu(5);
                zdjecieKroku("5-on-the-spot");
                EXPECT_LE(prawaKrawedzDymka(5), lewaKrawedzSklepu) << "bubble 5 clear of where the shop opens";
            }
        }
    }
    EXPECT_EQ(kroki, (std::vector<int>{4, 5, 6}));
    ASSERT_EQ(plansza()->postawioneSily.size(), 1u);
    EXPECT_FLOAT_EQ(plansza()->pierwszaSila()->rotation(), 0.0f);
    EXPECT_FLOAT_EQ(plansza()->pierwszaSila()->x(), 280.0f);
    EXPECT_FLOAT_EQ(plansza()->pierwszaSila()->y(), 400.0f);
    sekundy(1.6);
    dymekNaWierzchu(6);
    EXPECT_LE(prawaKrawedzDymka(6), lewaKrawedzSklepu) << "bubble 6 clear of where the shop opens";
    ASSERT_TRUE(start()->visible());
    EXPECT_NEAR(srodek(m.zaznaczenie).x, srodek(start()).x, 6 / Gizmaro::skalaEkranu) << "the marker rings Start";
    EXPECT_NEAR(srodek(m.zaznaczenie).y, srodek(start()).y, 6 / Gizmaro::skalaEkranu);
    zdjecieKroku("6-press-start");

    ASSERT_TRUE(GraczSil::stuknijStart(app->stage(), *ekran()));
    klatki(1);
    EXPECT_EQ(krok(), Manual::kKoniec);
    EXPECT_TRUE(Plansza::graTrwa);
    sekundy(2.3);
    for (platform::Image* o : {m.napisZbierz, m.punkty500, m.punkty2000, m.domBohatera}) EXPECT_FLOAT_EQ(o->alpha(), 1.0f);
    zdjecieKroku("7-collect-these");
    for (int i = 0; i < 1800 && !Plansza::planszaUkonczona; ++i) klatki(1);
    EXPECT_TRUE(Plansza::planszaUkonczona) << "taught the move, the player wins the board";
    EXPECT_EQ(plansza()->wynik, 3000) << "and takes the heart and the battery on the way";
}

INSTANTIATE_TEST_SUITE_P(Rozmiary, SamouczekNaEkranie,
                         testing::Values(std::make_tuple(800, 480, 0), std::make_tuple(2160, 1080, 400)),
                         [](const testing::TestParamInfo<std::tuple<int, int, int>>& i) {
                             return std::to_string(std::get<0>(i.param)) + "x" + std::to_string(std::get<1>(i.param));
                         });

// Each action counts only in its own step and only once: Next pressed
// during the swing-in moves on at once, a second press does nothing; the
// shop opened before bubble 3 is in leaves the marker away; a spring taken
// before the icon is watched (0.4 s into step 4) is only bought, the next
// take counts.
TEST_F(Samouczek, EachTriggerOnlyInItsStepAndOnce) {
    uruchom();
    if (HasFatalFailure()) return;
    Manual& m = *samouczek();
    klatki(5);
    stuknij(m.dalejBtn);  // bubble 1 still swinging in
    EXPECT_EQ(krok(), 2);
    const platform::Point dalej2 = srodek(m.dalejBtn2);
    stuknijW(dalej2);
    EXPECT_EQ(krok(), 3);
    stuknijW(dalej2);  // bubble 2 swung out under bubble 3
    EXPECT_EQ(krok(), 3);
    stuknij(przyciskSklepu());  // at once, before bubble 3 is in
    EXPECT_EQ(krok(), 4);
    stuknij(ekran()->panelPrawy->pierwszyKontener()->ikonka());  // before the watch
    ASSERT_EQ(plansza()->postawioneSily.size(), 1u) << "the holder placed and charged it";
    EXPECT_EQ(ekran()->panelPrawy->monety(), 0);
    EXPECT_EQ(krok(), 4);
    sekundy(3);
    EXPECT_EQ(m.zaznaczenie->parent(), nullptr) << "no marker at the shop's button";
    dymekNaWierzchu(4);

    // The coins back from the trash, then the spring taken again.
    stuknij(przyciskSklepu());
    sekundy(0.5);
    stuknij(plansza()->pierwszaSila());
    wyrzucWybranaSile();
    ASSERT_TRUE(plansza()->postawioneSily.empty());
    EXPECT_EQ(krok(), 4);
    stuknij(przyciskSklepu());
    sekundy(0.5);
    przeciagnijSprezyne(282, 400);
    EXPECT_EQ(krok(), 5);
}

// Ending a touch on the watched spring moves on only with the spring
// strictly inside the marked zone; a release outside keeps the step.
TEST_F(Samouczek, TheSpringCountsOnlyInsideTheMarkedZone) {
    struct Punkt {
        double x, y;
        bool w;
    };
    const Punkt punkty[] = {{250, 400, false}, {251, 400, true}, {314, 400, true}, {315, 400, false},
                            {280, 330, false}, {280, 331, true}, {280, 449, true}, {280, 450, false}};
    for (const Punkt& p : punkty) EXPECT_EQ(Manual::naMiejscu(p.x, p.y), p.w) << p.x << ", " << p.y;

    uruchom();
    if (HasFatalFailure()) return;
    doKroku4();
    przeciagnijSprezyne(420, 400);  // dropped off the spot
    ASSERT_EQ(krok(), 5);
    Sila_Widok* sila = plansza()->pierwszaSila();
    stuknij(sila);
    stuknij(sila);
    EXPECT_EQ(krok(), 5);
    przeciagnij(srodek(sila), naEkranie(290, 390));  // moved onto the spot
    EXPECT_EQ(krok(), 6) << "the drag that ends on the spot counts";
    sekundy(1.6);
    EXPECT_TRUE(start()->visible());
}

// The watched spring thrown away in the trash takes the tutorial back to
// the step that asks for a force, Start hidden again, in step 5 and in
// step 6 alike; the spring bought again goes on as before.
TEST_F(Samouczek, TheSpringInTheTrashAsksForAForceAgain) {
    uruchom();
    if (HasFatalFailure()) return;
    doKroku4();
    przeciagnijSprezyne(420, 400);  // off the spot: a touch selects it and step 5 stays
    ASSERT_EQ(krok(), 5);
    stuknij(plansza()->pierwszaSila());
    ASSERT_EQ(krok(), 5);
    wyrzucWybranaSile();
    EXPECT_TRUE(plansza()->postawioneSily.empty());
    EXPECT_EQ(krok(), 4);
    sekundy(1.6);
    dymekNaWierzchu(4);
    EXPECT_FALSE(start()->visible());

    postawNaMiejscu();
    if (HasFatalFailure()) return;
    wyrzucWybranaSile();
    EXPECT_EQ(krok(), 4);
    EXPECT_FALSE(start()->visible());
    EXPECT_EQ(samouczek()->zaznaczenie->parent(), nullptr);
    sekundy(1.6);
    dymekNaWierzchu(4);

    postawNaMiejscu();
}

// Start pressed with no energy ends the tutorial though no attempt starts;
// later attempts leave the end pictures alone; Replay starts it afresh.
TEST_F(Samouczek, StartWithoutEnergyEndsItAndReplayStartsItAgain) {
    uruchom();
    if (HasFatalFailure()) return;
    doKroku6();
    ManagerZyc::instance().life = 0.5;
    start()->aktywny = false;
    stuknij(start());
    EXPECT_EQ(krok(), Manual::kKoniec);
    EXPECT_FALSE(Plansza::graTrwa);
    sekundy(2.3);
    EXPECT_FLOAT_EQ(samouczek()->domBohatera->alpha(), 1.0f);

    ManagerZyc::instance().life = 60;
    start()->aktywny = true;
    stuknij(start());
    ASSERT_TRUE(Plansza::graTrwa);
    sekundy(0.5);
    plansza()->stopGry();
    sekundy(1.5);
    EXPECT_EQ(krok(), Manual::kKoniec);
    EXPECT_FLOAT_EQ(samouczek()->domBohatera->alpha(), 1.0f);
    EXPECT_TRUE(start()->visible());

    plansza()->onReplay();
    klatki(1);
    ASSERT_NE(samouczek(), nullptr);
    EXPECT_EQ(krok(), 1);
    EXPECT_FALSE(start()->visible());
    EXPECT_FALSE(przyciskSklepu()->visible());
}

// A resized window lays the board out anew: the marks of the shop's button
// and of Start follow the controls.
TEST_F(Samouczek, TheMarksFollowTheirControlsIntoAResizedWindow) {
    uruchom();
    if (HasFatalFailure()) return;
    sekundy(1.6);
    stuknij(samouczek()->dalejBtn);
    stuknij(samouczek()->dalejBtn2);
    sekundy(2.2);
    Manual& m = *samouczek();
    ASSERT_EQ(m.zaznaczenie->parent(), &m);
    SDL_SetWindowSize(app->window(), 1200, 540);
    klatki(2);
    ASSERT_GT(Gizmaro::szerOkna, 800);
    EXPECT_NEAR(srodek(m.zaznaczenie).x, srodek(przyciskSklepu()).x, 12 / Gizmaro::skalaEkranu);
    EXPECT_NEAR(srodek(m.zaznaczenie).y, srodek(przyciskSklepu()).y, 2);
    stuknij(przyciskSklepu());
    sekundy(0.5);
    postawNaMiejscu();
    if (HasFatalFailure()) return;
    SDL_SetWindowSize(app->window(), 800, 600);
    klatki(2);
    EXPECT_NEAR(srodek(m.zaznaczenie).x, srodek(start()).x, 6 / Gizmaro::skalaEkranu);
    EXPECT_NEAR(srodek(m.zaznaczenie).y, srodek(start()).y, 6 / Gizmaro::skalaEkranu);
}

// Leaving the board at any step, by the left panel's Boards or by the back
// key (the game goes to the background), and coming back starts the
// tutorial cleanly: from the greeting after the level button, where it
// stood after the window comes back; either way it runs to the end.
TEST_F(Samouczek, LeavingAtAnyStepAndComingBackStartsItCleanly) {
    uruchom();
    if (HasFatalFailure()) return;
    auto dojdzDo = [&](int cel) {
        if (cel >= 2) {
            sekundy(1.6);
            stuknij(samouczek()->dalejBtn);
        }
        if (cel >= 3) stuknij(samouczek()->dalejBtn2);
        if (cel >= 4) {
            sekundy(1.6);
            stuknij(przyciskSklepu());
            sekundy(0.5);
        }
        if (cel >= 5) przeciagnijSprezyne(282, 400);
        if (cel >= 6) stuknij(plansza()->pierwszaSila());
        ASSERT_EQ(krok(), cel);
    };
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "left at step " << k);
        dojdzDo(k);
        PanelLewy& lewy = *ekran()->panelLewy;
        stuknij(lewy.pokazUkryj);
        sekundy(0.4);
        stuknij(lewy.planszeBtn);
        klatki(2);
        ASSERT_EQ(ekran(), nullptr) << "on the board choice";
        sekundy(2);
        otworz();
        EXPECT_EQ(krok(), 1);
        EXPECT_FALSE(start()->visible());
        EXPECT_FALSE(przyciskSklepu()->visible());
        EXPECT_TRUE(plansza()->postawioneSily.empty());
    }
    // The back key sends the game to the background at each step in turn;
    // the window comes back and the tutorial goes on where it stood.
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(testing::Message() << "back key at step " << k);
        if (k > 1) dojdzDo(k);
        wcisnijKlawisz(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE);
        zdarzenieOkna(SDL_WINDOWEVENT_MINIMIZED);  // what the window manager does with it
        EXPECT_FALSE(app->rendering());
        klatki(30);
        zdarzenieOkna(SDL_WINDOWEVENT_RESTORED);
        EXPECT_TRUE(app->rendering());
        EXPECT_EQ(krok(), k);
        if (k < 6) {
            // The next round walks a fresh tutorial one step further (a
            // Replay, which comes after a won attempt, finds the shop closed).
            if (!ekran()->panelPrawy->ukryty) ekran()->panelPrawy->ukryj();
            plansza()->onReplay();
            klatki(1);
        }
    }
    sekundy(1.6);
    stuknij(start());
    EXPECT_EQ(krok(), Manual::kKoniec);
    EXPECT_TRUE(Plansza::graTrwa);
}

}  // namespace
