// The carriers on the board: both halves lay every carrier's ropes out
// alike, the partners' hook pictures, the board's refusal of a parachute
// whose partner cannot take two ropes, the cut and its repair at a reset,
// the canopy clip that runs only during an attempt, and the free balloon's
// rope culled against the window on a board wider than it.

#include "LinyTestowe.h"
#include "PlanszaZLinami.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Lacznik_Widok.h"
#include "elementy/dynamiczne/Lina_Fizyka.h"
#include "elementy/dynamiczne/Lina_Widok.h"
#include "elementy/dynamiczne/Nosiciel_Widok.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Widok.h"
#include "elementy/dynamiczne/Sznurek_Widok.h"
#include "platform/display/MovieClip.h"
#include "platform/physics/Joint.h"
#include "platform/tween/Juggler.h"
#include "screens/PlayScreen.h"
#include "support/GameOnStage.h"
#include "ui/StartButton.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <numbers>
#include <set>
#include <string>
#include <vector>

namespace {

class NosicieleNaPlanszy : public PlanszaZLinami {
protected:
    NosicieleNaPlanszy() : PlanszaZLinami("nosiciele.xml") {}
};

}  // namespace

// The worker built from the board's own build record lays every carrier's
// ropes out with the board's link ids and start poses, rope by rope in the
// same order; each partner shows one hook picture of its carrier's kind.
TEST_F(NosicieleNaPlanszy, BothHalvesLayEveryCarriersRopesOutAlike) {
    Plansza& p = graj(1);
    SesjaWorkera worker;
    worker.wyslijRekord(MessageType::BUILD_BOARD, p.komunikator()->positionBytes());
    EXPECT_TRUE(worker.kody().empty()) << "no ERROR while building";
    const std::map<int, std::size_t> ileLin{{1, 1}, {3, 1}, {5, 1}, {7, 1}, {8, 2}, {10, 2}};
    std::set<int> idyWorkera;
    for (const auto& [id, ile] : ileLin) {
        const std::vector<Lina_Fizyka*> fizyka = liny::liny(*worker.scena().znajdzPrzeszkode(id));
        const std::vector<Lina_Widok*> widok = linyWidoku(p, id);
        ASSERT_EQ(fizyka.size(), ile) << id;
        ASSERT_EQ(widok.size(), ile) << id;
        for (std::size_t r = 0; r < ile; ++r) {
            ASSERT_EQ(fizyka[r]->przeszkody.size(), widok[r]->oczka.size()) << id << " rope " << r;
            for (std::size_t k = 0; k < widok[r]->oczka.size(); ++k) {
                const Przeszkoda_Fizyka& ogniwo = *fizyka[r]->przeszkody[k];
                EXPECT_EQ(ogniwo.id, widok[r]->oczka[k]->id);
                EXPECT_EQ(ogniwo.posX, widok[r]->oczka[k]->posX) << ogniwo.id;
                EXPECT_EQ(ogniwo.posY, widok[r]->oczka[k]->posY) << ogniwo.id;
                idyWorkera.insert(ogniwo.id);
            }
        }
    }
    EXPECT_EQ(linyWidoku(p, 7)[0]->oczka.size(), 15u);
    EXPECT_EQ(linyWidoku(p, 8)[1]->oczka.front()->id, 8100) << "rope 2 from hook point 1";
    std::set<int> idyOgniw;
    for (const auto& [id, oczko] : p.ogniwa) idyOgniw.insert(id);
    EXPECT_EQ(idyWorkera, idyOgniw);
    EXPECT_EQ(dynamic_cast<SznurekParabolaBalony_Widok*>(linyWidoku(p, 1)[0])->kolorOczka, "brazowy");
    EXPECT_EQ(dynamic_cast<SznurekParabolaBalony_Widok*>(linyWidoku(p, 8)[0])->kolorOczka, "zolty");

    // The bears turn a brown hook over; the others show the partner's own.
    struct Zaczep {
        int partner;
        std::string tekstura;
        bool odwrocony;
    } zaczepy[] = {{2, "zaczep_bomb", false}, {4, "zaczep_brazowy", true}, {6, "zaczep_brazowy", true},
                   {9, "zaczepPodwojny", false}, {11, "zaczep_oczko", false}};
    for (const Zaczep& z : zaczepy) {
        const Przeszkoda_Widok& partner = *p.przeszkody.at(z.partner);
        ASSERT_NE(partner.zaczepImg, nullptr) << z.partner;
        EXPECT_EQ(partner.teksturaZaczepu, z.tekstura) << z.partner;
        EXPECT_FLOAT_EQ(partner.zaczepImg->rotation(),
                        static_cast<float>(z.odwrocony ? std::numbers::pi : Przeszkoda_Widok::deg2rad(partner.katZaczepu)))
            << z.partner;
        int obrazki = 0;
        for (int i = 0; i < partner.numChildren(); ++i) obrazki += partner.childAt(i) == partner.zaczepImg;
        EXPECT_EQ(obrazki, 1) << "one hook picture, for two ropes too";
    }
    EXPECT_EQ(p.przeszkody.at(7)->getIdObiektPowiazany(), 0) << "the free balloon is tied to nothing";
    EXPECT_EQ(p.przeszkody.at(3)->dzwiekiUderzen.size(), 4u);
    EXPECT_EQ(p.przeszkody.at(5)->dzwiekiUderzen, std::vector<std::string>{"Deep_Hit1"});
    EXPECT_EQ(p.przeszkody.at(8)->dzwiekiUderzen, std::vector<std::string>{"22130319_balon"});
}

// A parachute whose partner has one hook point is refused at load with one
// line naming both; nothing of the board is shown or sent.
TEST_F(NosicieleNaPlanszy, AParachuteWhosePartnerLacksASecondHookPointIsRefused) {
    graj(1);
    ekran->planszaGry->wyczyscPlansze();
    ekran->planszaGry->komunikator()->positionBytes().clear();
    testing::internal::CaptureStderr();
    Plansza& p = graj(2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "set 0 board 2 refused: element 3: Spadochron 3 ties its ropes to hook points 0 to 1 of element 4, which has "
              "1\n");
    EXPECT_TRUE(p.przeszkody.empty());
    EXPECT_EQ(p.komunikator()->positionBytes().length(), 0u);
}

// The canopy clips run only while an attempt runs. The worker's cut reaches
// the carriers: one crack for the bomb balloon, two for the TNT parachute
// (whose crate hides its hook picture as it blows up); at the stop every
// connector comes back and the crate's hook picture shows again.
TEST_F(NosicieleNaPlanszy, ACutShowsAsCracksAndTheResetTiesEveryCarrierAgain) {
    Plansza& p = graj(1);
    auto* klip = dynamic_cast<platform::MovieClip*>(p.przeszkody.at(10)->grafika);
    ASSERT_NE(klip, nullptr);
    EXPECT_FALSE(platform::Juggler::main().contains(*klip));
    p.startGry();
    klatki(2);
    EXPECT_TRUE(platform::Juggler::main().contains(*klip)) << "the canopy moves during an attempt";

    std::map<int, std::size_t> wszystkie;
    for (int id : {1, 10})
        for (Lina_Widok* l : linyWidoku(p, id)) wszystkie[id] += l->laczniki.size();
    p.usunJointsa(1, linyWidoku(p, 1)[0]->oczka.back()->id, 2);
    for (Lina_Widok* l : linyWidoku(p, 10)) p.usunJointsa(10, l->oczka.back()->id, 11);
    p.przeszkody.at(11)->destroy();
    EXPECT_FALSE(p.przeszkody.at(11)->zaczepImg->visible());
    for (int id : {1, 10}) {
        std::size_t teraz = 0;
        for (Lina_Widok* l : linyWidoku(p, id)) teraz += l->laczniki.size();
        EXPECT_EQ(teraz, wszystkie[id] - (id == 1 ? 1 : 2)) << id;
    }
    p.stopGry();
    klatki(60);
    EXPECT_FALSE(platform::Juggler::main().contains(*klip));
    for (int id : {1, 10}) {
        std::size_t teraz = 0;
        for (Lina_Widok* l : linyWidoku(p, id)) {
            teraz += l->laczniki.size();
            EXPECT_TRUE(l->zerwaneLaczniki.empty()) << id;
        }
        EXPECT_EQ(teraz, wszystkie[id]) << id;
    }
    EXPECT_TRUE(p.przeszkody.at(11)->zaczepImg->visible());
}

// On a board wider than the window, the free balloon far to the right is
// out of the first window and its rope hidden; panned there by the player,
// the rope shows; panned back, it hides again.
TEST_F(NosicieleNaPlanszy, TheFreeBalloonsRopeIsCulledAgainstThePannedWindow) {
    Plansza& p = graj(3);
    ASSERT_GT(p.szer, Gizmaro::szerOkna);
    auto* sznurek = dynamic_cast<Sznurek_Widok*>(linyWidoku(p, 7).at(0));
    ASSERT_NE(sznurek, nullptr);
    EXPECT_FALSE(sznurek->visible()) << "x 1500 lies right of the first window";
    auto przeciagnij = [&](float dx) { przeciagnijPlansze(p, 400, dx, 90); };
    przeciagnij(-1000);
    ASSERT_LT(p.x(), -700);
    EXPECT_TRUE(sznurek->visible()) << "board at " << p.x();
    przeciagnij(1000);
    ASSERT_EQ(p.x(), 0);
    EXPECT_FALSE(sznurek->visible());
}
