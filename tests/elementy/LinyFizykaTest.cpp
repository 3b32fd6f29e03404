// Ropes and chains in the worker: lift, breaks and their reports, cuts,
// resets and a partner that leaves the space.

#include "LinyTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"
#include "elementy/dynamiczne/Lina_Fizyka.h"
#include "elementy/dynamiczne/SznurekParabolaBalony_Fizyka.h"
#include "math/Konwersja.h"
#include "platform/physics/Joint.h"
#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

using rodzaje::rekord;

namespace {

const std::string ZIELONY = "com.zembrikon.elementy.dynamiczne::Balon_zielony_powiazany";
const std::string ZOLTY = "com.zembrikon.elementy.dynamiczne::Balon_zolty_powiazany";
const std::string NIEBIESKI = "com.zembrikon.elementy.dynamiczne::Balon_niebieski";
const std::string ZACZEP = "com.zembrikon.elementy.statyczne::Zaczep_zolty";

RekordPrzeszkody tied(int id, const std::string& klasa, double x, double y, int partner) {
    RekordPrzeszkody r = rekord(id, klasa, x, y);
    r.idObiektPowiazany = partner;
    return r;
}

class LinyWScenie : public ::testing::Test {
protected:
    void SetUp() override { liny::zarejestruj(); }
    void zbuduj(std::vector<RekordPrzeszkody> rekordy) {
        rekordy.insert(rekordy.begin(), rekord(0, rodzaje::PILKA, 20, 20));
        worker.zbuduj(rekordy, 5000);
        ASSERT_TRUE(worker.kody().empty());
        worker.wyslij(MessageType::START);
    }
    Przeszkoda_Fizyka& element(int id) { return *worker.scena().znajdzPrzeszkode(id); }
    Lina_Fizyka& lina(int id, std::size_t nr = 0) { return *liny::liny(element(id)).at(nr); }
    // Total vertical momentum of an owner, its ropes and its partner.
    double ped(int id, int partner) {
        double p = element(id).body.mass() * element(id).body.velocity().y;
        p += element(partner).body.mass() * element(partner).body.velocity().y;
        for (Lina_Fizyka* l : liny::liny(element(id)))
            for (const auto& o : l->przeszkody) p += o->body.mass() * o->body.velocity().y;
        return p;
    }
    int aktywne(const Lina_Fizyka& l) {
        return static_cast<int>(std::count_if(l.jointy.begin(), l.jointy.end(), [](const auto& j) { return j->active(); }));
    }
    // Every JOINT_BROKEN report of one STEP as (owner, a, b), and whether
    // they all came before its POSITIONS.
    std::vector<std::tuple<int, int, int>> krokZRaportami(bool& przedPozycjami) {
        worker.wyslij(MessageType::STEP);
        std::vector<std::tuple<int, int, int>> out;
        bool pozycje = false;
        przedPozycjami = true;
        for (const auto& m : worker.odbierz()) {
            if (m.code == MessageType::POSITIONS) pozycje = true;
            if (m.code != MessageType::JOINT_BROKEN) continue;
            przedPozycjami = przedPozycjami && !pozycje;
            out.emplace_back(Konwersja::naInt32(m.value(0)), Konwersja::naInt32(m.value(1)), Konwersja::naInt32(m.value(2)));
        }
        return out;
    }
    void kroki(int n) {
        for (int i = 0; i < n; ++i) worker.wyslij(MessageType::STEP);
        worker.odbierz();
    }

    SesjaWorkera worker;
};

}  // namespace

// The lift each frame is silaWyporu x the balloon's mass (the blue one's
// with a third of its rope), whatever it carries; in free air the balloon,
// its rope and its partner gain that impulse less their weight every frame,
// and a light partner is carried up.
TEST_F(LinyWScenie, TiedBalloonsLiftByTheirPartsRule) {
    zbuduj({tied(1, ZIELONY, 300, 1000, 2), rekord(2, liny::CIEZAREK, 360, 1120),
            tied(3, NIEBIESKI, 700, 1000, 4), rekord(4, liny::CIEZAREK, 760, 1120)});
    struct Balon {
        int id, partner;
        double wypor;
    };
    for (const Balon& b : {Balon{1, 2, 35}, Balon{3, 4, 33}}) {
        auto& balon = dynamic_cast<Nosiciel_Fizyka&>(element(b.id));
        ASSERT_EQ(balon.liny.size(), 1u);
        const auto& sznurek = dynamic_cast<const SznurekParabolaBalony_Fizyka&>(*balon.liny.front());
        const double m = balon.masa, w = sznurek.ciezarCalego();
        EXPECT_GT(w, 0);
        EXPECT_DOUBLE_EQ(w, static_cast<double>(sznurek.przeszkody.size()) * sznurek.przeszkody[0]->masa);
        const double udzial = b.id == 3 ? 1.0 / 3.0 : 0.0;
        EXPECT_NEAR(balon.impulsWyporu.y, -b.wypor * (m + udzial * w), 1e-9);
        EXPECT_EQ(balon.impulsWyporu.x, 0);
    }
    const double y2 = element(2).body.position().y, y4 = element(4).body.position().y;
    constexpr int N = 30;
    kroki(N);
    for (const Balon& b : {Balon{1, 2, 35}, Balon{3, 4, 33}}) {
        const auto& balon = dynamic_cast<Nosiciel_Fizyka&>(element(b.id));
        const double calosc = balon.masa + balon.liny.front()->ciezarCalego() + element(b.partner).masa;
        const double spodziewany = N * (10.0 * calosc + balon.impulsWyporu.y);
        EXPECT_NEAR(ped(b.id, b.partner), spodziewany, 1e-3 * std::fabs(spodziewany)) << b.id;
    }
    kroki(120);
    EXPECT_LT(element(2).body.position().y, y2 - 20) << "the green balloon carries its box up";
    EXPECT_LT(element(4).body.position().y, y4 - 20) << "and so does the blue one";
}

// Tied to an anchor on the ground just below it, with nothing to carry but
// its rope, a balloon rises until the rope is taut and then stays there: it
// neither rises nor sinks over 600 frames, and no joint gives.
TEST_F(LinyWScenie, ABalloonOnItsRopeAloneHoldsItsHeight) {
    zbuduj({tied(1, ZIELONY, 300, 300, 2), rekord(2, ZACZEP, 301, 420), tied(3, NIEBIESKI, 600, 300, 4),
            rekord(4, ZACZEP, 599, 420)});
    kroki(600);  // the rope straightens and the first stretch eases
    std::map<int, std::pair<double, double>> zakres{{1, {1e9, -1e9}}, {3, {1e9, -1e9}}};
    for (int i = 0; i < 600; ++i) {
        worker.wyslij(MessageType::STEP);
        for (auto& [id, z] : zakres) {
            z.first = std::min(z.first, element(id).body.position().y);
            z.second = std::max(z.second, element(id).body.position().y);
        }
    }
    for (const auto& [id, z] : zakres) {
        EXPECT_LT(z.second - z.first, 1.5) << "balloon " << id << " between " << z.first << " and " << z.second;
        EXPECT_EQ(aktywne(lina(id)), static_cast<int>(lina(id).jointy.size())) << "balloon " << id;
    }
    for (const auto& m : worker.odbierz()) EXPECT_NE(m.code, MessageType::JOINT_BROKEN);
}

// One break is reported once by every rope and chain of the board, each
// under its own owner and all before the step's POSITIONS; only the rope
// that owns the joint lets it go. A reset brings every joint and link back,
// and the next break is reported once per rope again.
TEST_F(LinyWScenie, ABreakIsReportedOncePerRopeAndAResetMakesEveryRopeWhole) {
    zbuduj({tied(1, ZIELONY, 300, 300, 2), rekord(2, liny::CIEZAREK, 360, 420), tied(3, ZOLTY, 600, 300, 4),
            rekord(4, liny::CIEZAREK, 660, 420), tied(5, liny::LANCUCHOWY, 900, 300, 6),
            rekord(6, liny::CIEZAREK, 900, 400)});
    const std::set<int> wlasciciele{1, 3, 5};
    std::map<int, std::vector<std::tuple<double, double, double>>> startowe;
    for (int id : wlasciciele)
        for (const auto& o : lina(id).przeszkody) startowe[id].emplace_back(o->posX, o->posY, o->posRot);

    for (int proba = 0; proba < 2; ++proba) {
        kroki(10);
        // A link of the green balloon's rope is struck hard.
        Przeszkoda_Fizyka& ogniwo = *lina(1).przeszkody[lina(1).przeszkody.size() / 2];
        ogniwo.body.setVelocity(cpv(0, -200000));
        bool przed = false;
        const auto raporty = krokZRaportami(przed);
        ASSERT_FALSE(raporty.empty()) << proba;
        EXPECT_TRUE(przed) << "every JOINT_BROKEN before POSITIONS";
        std::map<std::pair<int, int>, std::multiset<int>> naPare;
        for (const auto& [w, a, b] : raporty) naPare[{a, b}].insert(w);
        for (const auto& [para, kto] : naPare)
            EXPECT_EQ(kto, std::multiset<int>(wlasciciele.begin(), wlasciciele.end()))
                << "pair " << para.first << "-" << para.second << " once per rope, attempt " << proba;
        EXPECT_LT(aktywne(lina(1)), static_cast<int>(lina(1).jointy.size()));
        EXPECT_EQ(aktywne(lina(3)), static_cast<int>(lina(3).jointy.size()));
        EXPECT_EQ(aktywne(lina(5)), static_cast<int>(lina(5).jointy.size()));

        worker.wyslij(MessageType::RESET);
        worker.odbierz();
        for (int id : wlasciciele) {
            EXPECT_EQ(aktywne(lina(id)), static_cast<int>(lina(id).jointy.size())) << id;
            for (std::size_t k = 0; k < lina(id).przeszkody.size(); ++k) {
                const auto& o = *lina(id).przeszkody[k];
                EXPECT_EQ(o.body.space(), &worker.scena().space());
                EXPECT_EQ(o.body.position().x, std::get<0>(startowe[id][k]));
                EXPECT_EQ(o.body.position().y, std::get<1>(startowe[id][k]));
                EXPECT_EQ(o.body.angle(), std::get<2>(startowe[id][k]));
                EXPECT_EQ(o.body.velocity().y, 0);
            }
        }
        worker.wyslij(MessageType::START);
    }
}

// A cut takes the partner's end off and is reported by that rope alone;
// pulling the dangling rope however hard breaks nothing and reports nothing.
TEST_F(LinyWScenie, ACutIsReportedByItsRopeAloneAndTheDanglingRopeNeverBreaks) {
    zbuduj({tied(1, ZIELONY, 300, 300, 2), rekord(2, liny::CIEZAREK, 360, 420), tied(3, ZOLTY, 600, 300, 4),
            rekord(4, liny::CIEZAREK, 660, 420), rekord(5, liny::ZWISAJACY, 900, 200)});
    kroki(5);
    auto& sznurek = dynamic_cast<SznurekParabolaBalony_Fizyka&>(lina(1));
    sznurek.odetnijKoniec();
    sznurek.odetnijKoniec();  // a second cut finds it cut
    const auto raporty = worker.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    EXPECT_EQ(raporty[0].code, MessageType::JOINT_BROKEN);
    EXPECT_EQ(raporty[0].value(0), 1);
    EXPECT_EQ(raporty[0].value(1), sznurek.przeszkody.back()->id);
    EXPECT_EQ(raporty[0].value(2), 2);
    EXPECT_FALSE(sznurek.jointy.back()->active());

    Lina_Fizyka& linka = lina(5);
    ASSERT_EQ(linka.przeszkody.size(), 15u);
    for (int i = 0; i < 20; ++i) {
        linka.przeszkody.back()->body.setVelocity(cpv(30000, 30000));
        bool przed = false;
        EXPECT_TRUE(krokZRaportami(przed).empty());
    }
    EXPECT_EQ(aktywne(linka), 15);
    worker.wyslij(MessageType::RESET);
    worker.odbierz();
    EXPECT_EQ(aktywne(linka), 15);
    EXPECT_TRUE(sznurek.jointy.back()->active()) << "the cut joint is back";
}

// A partner that leaves the space takes the rope's joint to it along: the
// balloon floats off with its rope and nothing fails; the reset ties them
// again.
TEST_F(LinyWScenie, APartnerLeavingTheSpaceTakesItsJointAlong) {
    zbuduj({tied(1, ZIELONY, 300, 300, 2), rekord(2, liny::CIEZAREK, 360, 420)});
    kroki(5);
    element(2).boom();
    EXPECT_EQ(worker.kody(), std::vector<int>{MessageType::DESTROYED});
    const auto& koniec = *lina(1).jointy.back();
    EXPECT_FALSE(koniec.active());
    const double y = element(1).body.position().y;
    worker.wyslij(MessageType::STEP);
    for (int i = 0; i < 60; ++i) worker.wyslij(MessageType::STEP);
    for (int kod : worker.kody()) EXPECT_EQ(kod, MessageType::POSITIONS);
    EXPECT_LT(element(1).body.position().y, y - 50);
    worker.wyslij(MessageType::RESET);
    worker.odbierz();
    EXPECT_TRUE(koniec.active());
    EXPECT_EQ(element(2).body.space(), &worker.scena().space());
}
