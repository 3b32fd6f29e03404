// The carriers in the worker: the lift each kind is sized by, the cut of
// their ropes when the explosive they carry blows up, the reset, how their
// ropes settle on their loads and a lifted chain that gains no energy.

#include "LinyTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/dynamiczne/Lina_Fizyka.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "math/Konwersja.h"
#include "platform/physics/Joint.h"
#include "support/NosicieleNaLadunkach.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

const std::string D = "com.zembrikon.elementy.dynamiczne::";

RekordPrzeszkody tied(int id, const std::string& klasa, double x, double y, int partner) {
    RekordPrzeszkody r = rekord(id, D + klasa, x, y);
    r.idObiektPowiazany = partner;
    return r;
}

class Nosiciele : public ::testing::Test {
protected:
    void SetUp() override { liny::zarejestruj(); }
    void zbuduj(std::vector<RekordPrzeszkody> rekordy) {
        rekordy.insert(rekordy.begin(), rekord(0, rodzaje::PILKA, 20, 20));
        w().zbuduj(rekordy, 5000);
        ASSERT_TRUE(w().kody().empty()) << "no ERROR while building";
        w().wyslij(MessageType::START);
    }
    Przeszkoda_Fizyka& element(int id) { return *w().scena().znajdzPrzeszkode(id); }
    Nosiciel_Fizyka& nosiciel(int id) { return dynamic_cast<Nosiciel_Fizyka&>(element(id)); }
    // Mass and centre of mass (y) of a carrier, its ropes and its partner.
    std::pair<double, double> grupa(int id) {
        std::vector<const Przeszkoda_Fizyka*> ciala{&element(id)};
        if (element(id).obiektPowiazany) ciala.push_back(element(id).obiektPowiazany);
        for (const auto& l : nosiciel(id).liny)
            for (const auto& o : l->przeszkody) ciala.push_back(o.get());
        double m = 0, my = 0;
        for (const Przeszkoda_Fizyka* c : ciala) {
            m += c->body.mass();
            my += c->body.mass() * c->body.position().y;
        }
        return {m, my / m};
    }
    static int aktywne(const Lina_Fizyka& l) {
        return static_cast<int>(std::count_if(l.jointy.begin(), l.jointy.end(), [](const auto& j) { return j->active(); }));
    }
    void kroki(int n) {
        for (int i = 0; i < n; ++i) w().wyslij(MessageType::STEP);
        w().odbierz();
    }

    SesjaWorkera& w() { return *worker_; }
    std::unique_ptr<SesjaWorkera> worker_ = std::make_unique<SesjaWorkera>();
};

}  // namespace

// Each kind's lift is its per-mass lift times the masses its rule sums, and
// it acts where its rule says. Over 600 frames the groups that are sized to
// hover (bomb balloon, both parachutes) neither gain nor lose speed, whatever
// their ropes do inside: their centre of mass stays where it was (the lift
// acts over each STEP, the first one's given at START); a bear carries a
// partner lighter than 0.8 x (bear + chain) up and sinks with a heavier one;
// the free balloon rises.
TEST_F(Nosiciele, EveryCarrierLiftsByItsKindsRule) {
    zbuduj({tied(1, "Balon_bomb", 200, 1000, 2), rekord(2, D + "Bomb", 215, 1110),
            tied(3, "Spadochron", 500, 1000, 4), rekord(4, D + "Box_maly_fragile", 505, 1130),
            tied(5, "Spadochron_TNT", 900, 1000, 6), rekord(6, D + "Tnt", 902, 1130),
            tied(7, "Balon_misiek", 1200, 1000, 8), rekord(8, liny::CIEZAREK, 1200, 1100),
            tied(9, "Balon_misiek_chelm", 1400, 1000, 10), rekord(10, D + "Tnt", 1400, 1110),
            rekord(11, D + "Balon_zielony_lecacy", 1600, 1000)});
    struct Przypadek {
        int id;
        double wypor, udzialPartnera, udzialLin, ramie;
        int ruch;  // -1 rises, 0 hovers, +1 sinks
        std::size_t liny;
    } przypadki[] = {
        {1, 10, 1, 1, 0, 0, 1},  {3, 10, 1, 1, 0, 0, 2},   {5, 10, 1, 1, 0, 0, 2},
        {7, 18, 0, 1, 0, -1, 1}, {9, 18, 0, 1, 0, +1, 1},  {11, 46, 0, 0, 0.9, -1, 1},
    };
    std::map<int, std::pair<double, double>> start;
    for (const Przypadek& c : przypadki) {
        Nosiciel_Fizyka& n = nosiciel(c.id);
        ASSERT_EQ(n.liny.size(), c.liny) << c.id;
        double w = 0;
        for (const auto& l : n.liny) w += l->ciezarCalego();
        const double partner = n.obiektPowiazany && c.id != 11 ? n.obiektPowiazany->masa : 0.0;
        const double M = n.masa + c.udzialPartnera * partner + c.udzialLin * w;
        EXPECT_NEAR(n.impulsWyporu.y, -c.wypor * M, 1e-9) << c.id;
        EXPECT_EQ(n.impulsWyporu.x, 0) << c.id;
        EXPECT_EQ(n.opis.ramieWyporu, c.ramie) << c.id;
        if (c.id == 7) {
            EXPECT_LT(partner, 0.8 * (n.masa + w)) << "a light partner for the plain bear";
        }
        if (c.id == 9) {
            EXPECT_GT(partner, 0.8 * (n.masa + w)) << "a heavy one for the helmeted bear";
        }
        start[c.id] = grupa(c.id);
    }
    EXPECT_EQ(element(9).material, "stal");
    EXPECT_EQ(element(7).material, "");
    kroki(600);
    for (const Przypadek& c : przypadki) {
        const double dy = grupa(c.id).second - start[c.id].second;
        if (c.ruch == 0) {
            EXPECT_NEAR(dy, 0, 0.5) << "carrier " << c.id << " hovers";
        }
        if (c.ruch < 0) {
            EXPECT_LT(dy, -50) << "carrier " << c.id << " rises";
        }
        if (c.ruch > 0) {
            EXPECT_GT(dy, 50) << "carrier " << c.id << " sinks";
        }
        for (const auto& l : nosiciel(c.id).liny) EXPECT_EQ(aktywne(*l), static_cast<int>(l->jointy.size())) << c.id;
    }
    for (const auto& m : w().odbierz()) EXPECT_NE(m.code, MessageType::ERROR);
}

// The explosive under a bomb balloon or a TNT parachute goes off: in that
// one STEP the carrier's ropes let go of it, each reported once (the bomb
// balloon's one rope, the parachute's rope 1 then rope 2), before the
// explosive's DESTROYED and before POSITIONS; then the carrier, lifted for a
// load it no longer has, rises. A reset brings every rope back whole at its
// build pose and the group hovers again.
TEST_F(Nosiciele, AnExplosiveCutsItsCarriersRopesBeforeItIsDestroyedAndAResetTiesThemAgain) {
    struct Przypadek {
        const char* nosiciel;
        const char* wybuchowy;
        double dx;  // partner's offset
    } przypadki[] = {{"Balon_bomb", "Bomb", 15}, {"Spadochron_TNT", "Tnt", 2}, {"Spadochron_TNT", "Tnt", -30}};
    for (const Przypadek& c : przypadki) {
        SCOPED_TRACE(std::string(c.nosiciel) + " " + std::to_string(c.dx));
        worker_ = std::make_unique<SesjaWorkera>();
        zbuduj({tied(1, c.nosiciel, 400, 1000, 2), rekord(2, D + c.wybuchowy, 400 + c.dx, 1130),
                tied(3, "Balon_misiek", 900, 1000, 4), rekord(4, liny::CIEZAREK, 900, 1100)});
        Nosiciel_Fizyka& n = nosiciel(1);
        std::vector<std::vector<std::pair<double, double>>> poczatek;
        for (const auto& l : n.liny) {
            poczatek.emplace_back();
            for (const auto& o : l->przeszkody) poczatek.back().emplace_back(o->posX, o->posY);
        }
        const double y0 = grupa(1).second;
        kroki(5);

        for (int proba = 0; proba < 2; ++proba) {
            // The ball is thrown hard at the explosive from just beside it.
            const cpVect cel = element(2).body.position();
            element(0).polozenieIKat(cel.x - 100, cel.y, 0);
            element(0).body.setVelocity(cpv(1000, 0));
            std::vector<platform::Message> krok;
            for (int i = 0; i < 20; ++i) {
                w().wyslij(MessageType::STEP);
                krok = w().odbierz();
                if (std::any_of(krok.begin(), krok.end(), [](const auto& m) { return m.code == MessageType::DESTROYED; }))
                    break;
            }
            // The cuts, then DESTROYED, then POSITIONS; the blast, which
            // throws the carrier up, breaks nothing more, in that STEP or
            // after it: the carrier climbs away with every rope dangling.
            std::vector<std::vector<int>> przed, po;
            bool zniszczony = false, pozycje = false, poPozycjach = false;
            auto zerwania = [&](const std::vector<platform::Message>& raporty) {
                for (const auto& m : raporty) {
                    if (m.code == MessageType::JOINT_BROKEN)
                        (zniszczony ? po : przed)
                            .push_back({Konwersja::naInt32(m.value(0)), Konwersja::naInt32(m.value(1)),
                                        Konwersja::naInt32(m.value(2))});
                    if (m.code == MessageType::DESTROYED && Konwersja::naInt32(m.value(0)) == 2) zniszczony = true;
                    poPozycjach = poPozycjach || pozycje;
                    if (m.code == MessageType::POSITIONS) pozycje = true;
                }
            };
            zerwania(krok);
            ASSERT_TRUE(zniszczony) << "attempt " << proba;
            EXPECT_TRUE(pozycje && !poPozycjach) << "POSITIONS last";
            ASSERT_EQ(przed.size(), n.liny.size()) << "one report per rope before DESTROYED, attempt " << proba;
            for (std::size_t r = 0; r < n.liny.size(); ++r) {
                EXPECT_EQ(przed[r], (std::vector<int>{1, n.liny[r]->przeszkody.back()->id, 2})) << "rope " << r;
                EXPECT_FALSE(n.liny[r]->jointy.back()->active()) << "rope " << r << " let go of the explosive";
            }
            for (int i = 0; i < 60; ++i) {
                w().wyslij(MessageType::STEP);
                zerwania(w().odbierz());
            }
            EXPECT_TRUE(po.empty()) << po.size() << " joint(s) broke after the cut, attempt " << proba;
            for (std::size_t r = 0; r < n.liny.size(); ++r)
                EXPECT_EQ(aktywne(*n.liny[r]), static_cast<int>(n.liny[r]->jointy.size()) - 1) << "rope " << r;
            EXPECT_LT(element(1).body.position().y, 1000 - 30) << "the carrier rises without its load";

            w().wyslij(MessageType::RESET);
            w().odbierz();
            for (std::size_t r = 0; r < n.liny.size(); ++r) {
                const Lina_Fizyka& l = *n.liny[r];
                EXPECT_EQ(aktywne(l), static_cast<int>(l.jointy.size())) << "rope " << r << " whole";
                for (std::size_t k = 0; k < l.przeszkody.size(); ++k) {
                    EXPECT_EQ(l.przeszkody[k]->body.position().x, poczatek[r][k].first);
                    EXPECT_EQ(l.przeszkody[k]->body.position().y, poczatek[r][k].second);
                }
            }
            const Lina_Fizyka& lancuch = *nosiciel(3).liny[0];
            EXPECT_EQ(aktywne(lancuch), static_cast<int>(lancuch.jointy.size()));
            EXPECT_EQ(element(2).body.space(), &w().scena().space()) << "the explosive is back";
            w().wyslij(MessageType::START);
            kroki(300);
            EXPECT_NEAR(grupa(1).second, y0, 0.5) << "hovers again, attempt " << proba;
            w().wyslij(MessageType::RESET);
            w().odbierz();
            w().wyslij(MessageType::START);
            kroki(5);
        }
    }
}

// A carrier whose partner is missing, or is no explosive, builds and
// floats: the bomb balloon without a bomb hovers on its own lift, and no
// cut is made for a partner that cannot explode; a plain parachute is no
// TNT crate's carrier. A parachute whose partner lacks a second hook point
// is an ERROR, never a read out of range.
TEST_F(Nosiciele, ACarrierWithoutAnExplosiveFloatsAndCutsNothing) {
    RekordPrzeszkody bezPartnera = tied(1, "Balon_bomb", 200, 1000, 99);
    zbuduj({bezPartnera, tied(3, "Balon_bomb", 500, 1000, 4), rekord(4, liny::CIEZAREK, 510, 1110),
            tied(5, "Spadochron_TNT", 900, 1000, 6), rekord(6, D + "Box_maly_fragile", 905, 1130),
            tied(7, "Spadochron", 1300, 1000, 8), rekord(8, D + "Tnt", 1302, 1130)});
    EXPECT_TRUE(nosiciel(1).liny.empty());
    EXPECT_NEAR(nosiciel(1).impulsWyporu.y, -10 * element(1).masa, 1e-12);
    EXPECT_EQ(element(4).obiektPowiazany, nullptr) << "a box is given no carrier";
    EXPECT_EQ(element(8).obiektPowiazany, nullptr) << "a plain parachute is no carrier";
    for (int id : {3, 5}) nosiciel(id).odetnijSznurki();
    for (const auto& m : w().odbierz()) EXPECT_NE(m.code, MessageType::JOINT_BROKEN);
    for (int id : {3, 5, 7})
        for (const auto& l : nosiciel(id).liny) EXPECT_EQ(aktywne(*l), static_cast<int>(l->jointy.size())) << id;
    const double y1 = element(1).body.position().y;
    kroki(600);
    EXPECT_NEAR(element(1).body.position().y, y1, 0.5) << "hovers on its own";
    for (const auto& m : w().odbierz()) EXPECT_NE(m.code, MessageType::ERROR);

    SesjaWorkera inny;
    inny.zbuduj({rekord(0, rodzaje::PILKA, 20, 20), tied(3, "Spadochron", 500, 100, 4), rekord(4, D + "Bomb", 510, 240)});
    const auto raporty = inny.odbierz();
    ASSERT_EQ(raporty.size(), 1u);
    EXPECT_EQ(raporty[0].code, MessageType::ERROR);
    inny.wyslij(MessageType::START);
    inny.wyslij(MessageType::STEP);
    EXPECT_EQ(inny.kody(), std::vector<int>{MessageType::POSITIONS});
}

namespace {

class NosicielNaLadunku : public ::testing::TestWithParam<fixture::NosicielNaLadunku> {};

}  // namespace

// Every carrier on its load, after 10 s: each joint of its ropes within 1 px
// of its length (rigid joints) or of its range (sagging ropes), none broken.
TEST_P(NosicielNaLadunku, SettlesWithEveryJointWithinAPixel) {
    liny::zarejestruj();
    SesjaWorkera w;
    w.zbuduj(GetParam().rekordy, 5000);
    ASSERT_TRUE(w.kody().empty());
    w.wyslij(MessageType::START);
    for (int i = 0; i < 600; ++i) w.wyslij(MessageType::STEP);
    for (const auto& m : w.odbierz()) {
        EXPECT_NE(m.code, MessageType::JOINT_BROKEN);
        EXPECT_NE(m.code, MessageType::ERROR);
    }
    const auto& n = dynamic_cast<const Nosiciel_Fizyka&>(*w.scena().znajdzPrzeszkode(GetParam().nosiciel));
    ASSERT_FALSE(n.liny.empty());
    for (const auto& l : n.liny) {
        for (std::size_t k = 0; k < l->jointy.size(); ++k) {
            const platform::physics::Joint& j = *l->jointy[k];
            EXPECT_TRUE(j.active()) << "joint " << k;
            EXPECT_LE(fixture::bladStawu(j), 1.0) << "joint " << k << ": " << j.length() << " px, "
                                                   << j.minLength() << " to " << j.maxLength();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Plansze, NosicielNaLadunku, ::testing::ValuesIn(fixture::nosicieleNaLadunkach()),
                         [](const ::testing::TestParamInfo<fixture::NosicielNaLadunku>& i) { return i.param.nazwa; });

// A bear pressed under a pipe by its lift holds a small box on its 5-link
// chain: left alone, the box's sway about the bear grows no wider, 2 minutes
// on, than in the 10 s after it settled, and the chain holds.
TEST_F(Nosiciele, ALiftedChainGainsNoEnergy) {
    zbuduj({rekord(3, "com.zembrikon.elementy.statyczne::Rura_dlugi", 390, 180), tied(1, "Balon_misiek", 390, 230, 2),
            rekord(2, D + "Box_maly", 392, 347)});
    ASSERT_EQ(nosiciel(1).liny.at(0)->przeszkody.size(), 5u);
    auto kolysanie = [&] {
        double lo = INFINITY, hi = -INFINITY;
        for (int i = 0; i < 600; ++i) {
            w().wyslij(MessageType::STEP);
            const double x = element(2).body.position().x - element(1).body.position().x;
            lo = std::min(lo, x);
            hi = std::max(hi, x);
        }
        for (const auto& m : w().odbierz()) EXPECT_NE(m.code, MessageType::JOINT_BROKEN);
        return hi - lo;
    };
    kolysanie();  // settling
    const double poczatek = kolysanie();
    double koniec = 0;
    for (int okno = 2; okno < 12; ++okno) koniec = kolysanie();
    EXPECT_GT(poczatek, 0.5) << "it sways";
    EXPECT_LE(koniec, poczatek) << "from " << poczatek << " px to " << koniec << " px";
}
