// A retry repeats the attempt before it: after RESET and START a board steps
// exactly as it did after its first START, every frame and every report, and
// so does an attempt cut short by a reset. Boards whose kinds have partners,
// built from their own build records, played through the worker's messages.

#include "PlanszaZLinami.h"

#include "core/WorkerKomunikator.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "platform/physics/Body.h"
#include "platform/physics/Space.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/RodzajeTestowe.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace {

// A force placed where it is dropped, then dragged and turned.
struct Sila {
    std::string klasa;
    double x, y;
    double doX, doY, kat;
};

struct Wiersz {
    std::string nazwa;
    std::string katalog;
    unsigned plansza;  // from 1
    std::vector<Sila> sily;
};

void PrintTo(const Wiersz& w, std::ostream* os) { *os << w.nazwa; }

// One STEP: its reports and frame as sent, and every body of the space at
// full precision (the frame's floats can hide a small drift for a while).
struct Krok {
    std::vector<double> raporty;
    std::vector<std::uint8_t> ramka;
    std::vector<double> ciala;
    bool operator==(const Krok&) const = default;
};

class Powtorka : public PlanszaZLinami, public ::testing::WithParamInterface<Wiersz> {
protected:
    Powtorka() : PlanszaZLinami(GetParam().katalog) {}

    std::vector<Krok> podejscie(int kroki) {
        worker.wyslij(MessageType::START);
        std::vector<Krok> przebieg;
        for (int i = 0; i < kroki; ++i) {
            worker.wyslij(MessageType::STEP);
            Krok k;
            for (const auto& m : worker.odbierz()) {
                k.raporty.push_back(m.code);
                k.raporty.insert(k.raporty.end(), m.values.begin(), m.values.begin() + m.valueCount);
                if (m.code == MessageType::POSITIONS) k.ramka = m.bytes;
            }
            for (const platform::physics::Body* b : worker.scena().space().bodies()) {
                const auto* e = dynamic_cast<const Przeszkoda_Fizyka*>(Obiekt_Fizyczny::zCiala(*b));
                k.ciala.insert(k.ciala.end(), {e ? e->id : -1.0, b->position().x, b->position().y, b->angle(),
                                               b->velocity().x, b->velocity().y, b->angularVelocity()});
            }
            przebieg.push_back(std::move(k));
        }
        return przebieg;
    }
    void resetuj() {
        worker.wyslij(MessageType::RESET);
        ASSERT_EQ(worker.kody(), std::vector<int>{MessageType::RESET_DONE});
    }
    // `powtorka` steps as the first `powtorka.size()` steps of `pierwsze`.
    static void jakPierwsze(const std::vector<Krok>& pierwsze, const std::vector<Krok>& powtorka) {
        ASSERT_LE(powtorka.size(), pierwsze.size());
        for (std::size_t i = 0; i < powtorka.size(); ++i) {
            if (!(powtorka[i] == pierwsze[i])) {
                ADD_FAILURE() << "the retry parts from the first attempt at step " << i
                              << (powtorka[i].raporty == pierwsze[i].raporty ? "" : " (its reports)");
                return;
            }
        }
    }

    SesjaWorkera worker;
};

constexpr int KROKI = 240;

}  // namespace

TEST_P(Powtorka, ARetryStepsExactlyAsTheFirstAttemptDid) {
    Plansza& p = graj(GetParam().plansza);
    worker.wyslijRekord(MessageType::BUILD_BOARD, p.komunikator()->positionBytes());
    ASSERT_TRUE(worker.kody().empty()) << "no ERROR while building";
    int id = 900;
    for (const Sila& s : GetParam().sily) {
        worker.dodajSile(id, s.klasa, s.x, s.y);
        worker.ustawSile(id, s.doX, s.doY, s.kat);
        ++id;
    }
    ASSERT_TRUE(worker.kody().empty());

    const std::vector<Krok> pierwsze = podejscie(KROKI);
    resetuj();
    // Cut short while links still press on each other and on their carrier.
    const std::vector<Krok> przerwane = podejscie(1);
    resetuj();
    const std::vector<Krok> powtorka = podejscie(KROKI);
    {
        SCOPED_TRACE("an attempt cut short");
        jakPierwsze(pierwsze, przerwane);
    }
    {
        SCOPED_TRACE("the attempt after it");
        jakPierwsze(pierwsze, powtorka);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Plansze, Powtorka,
    ::testing::Values(
        Wiersz{"HookUnderAFreeBalloon", "wiszace.xml", 5, {}},
        Wiersz{"HookUnderAFreeBalloonAndADraggedSpring",
               "wiszace.xml",
               5,
               {{"com.zembrikon.elementy.sily.Sprezyna", 300, 300, 40, 470, 0.3}}},
        Wiersz{"BeamsOnHooksUnderAnchorsHingesAndTheHungCloud", "wiszace.xml", 1, {}},
        Wiersz{"EveryCarrierWithItsPartner", "nosiciele.xml", 1, {}},
        Wiersz{"EveryRopeKind", "liny.xml", 1, {}}),
    [](const ::testing::TestParamInfo<Wiersz>& info) { return info.param.nazwa; });
