// An element the worker leaves out after building it leaves nothing behind:
// no body, joint or listener of it, or of its ropes, stays in the space.
#include "RodzajeTestowe.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "platform/physics/Joint.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace {

const std::string D = "com.zembrikon.elementy.dynamiczne::", S = "com.zembrikon.elementy.statyczne::";

RekordPrzeszkody tied(int id, const std::string& klasa, double x, double y, int partner = -1) {
    RekordPrzeszkody r = rodzaje::rekord(id, klasa, x, y);
    r.idObiektPowiazany = partner;
    return r;
}

int idOf(const platform::physics::Body* body) {
    const auto* e = body ? dynamic_cast<const Przeszkoda_Fizyka*>(Obiekt_Fizyczny::zCiala(*body)) : nullptr;
    return e ? e->id : -1;
}

// A bomb balloon ties its rope to a parachute whose partner has one hook
// point: the parachute fails to tie and leaves, and the balloon tied to it
// leaves with it, rope and all. Steel boxes dropped on a bear balloon's chain
// then break it: its owner reports each break, and nothing of the balloon
// that left is called.
TEST(PominieteElementy, ARopeOwnerLeftOutAfterTyingLeavesNothingInTheSpace) {
    SesjaWorkera s;
    std::vector<RekordPrzeszkody> plansza = {tied(0, D + "Pilka", 40, 400),      tied(10, D + "Balon_bomb", 600, 100, 11),
                                             tied(11, D + "Spadochron", 600, 250, 12), tied(12, D + "Bomb", 600, 350),
                                             tied(1, S + "Zaczep_czerwony", 300, 60), tied(2, D + "Balon_misiek", 300, 260, 1)};
    for (int i = 0; i < 6; ++i) plansza.push_back(tied(20 + i, D + "Box_stalowy", 300, 100 + 25 * i));
    s.zbuduj(plansza);
    const std::vector<int> kody = s.kody();
    EXPECT_EQ(kody, std::vector<int>{MessageType::ERROR}) << "the parachute's failed tie";
    const std::set<int> zostaly = [&] {
        std::set<int> ids;
        for (const auto& e : s.scena().przeszkody) ids.insert(e->id);
        return ids;
    }();
    EXPECT_EQ(zostaly, (std::set<int>{0, 1, 2, 12, 20, 21, 22, 23, 24, 25}));
    for (const platform::physics::Body* b : s.scena().space().bodies()) {
        const int id = idOf(b);
        EXPECT_FALSE(id == 10 || id == 11 || (id >= 1000 && id < 1200)) << "body of element " << id << " stays";
    }
    for (const platform::physics::Joint* j : s.scena().space().joints())
        for (int id : {idOf(j->bodyA()), idOf(j->bodyB())})
            EXPECT_FALSE(id == 10 || id == 11 || (id >= 1000 && id < 1200)) << "joint of element " << id << " stays";

    s.wyslij(MessageType::START);
    int zerwania = 0;
    for (int i = 0; i < 60; ++i) {
        s.wyslij(MessageType::STEP);
        for (const platform::Message& m : s.odbierz()) {
            EXPECT_NE(m.code, MessageType::ERROR) << m.text;
            if (m.code != MessageType::JOINT_BROKEN) continue;
            ++zerwania;
            EXPECT_EQ(m.value(0), 2) << "only the chain's owner reports";
        }
    }
    EXPECT_GT(zerwania, 0) << "the boxes break the chain";
}

}  // namespace
