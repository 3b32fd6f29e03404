// Numbers the physics engine would abort on never reach it: the catalogue
// refuses what its records cannot carry, the worker refuses what is not
// finite, and a failure half way through a build leaves no half-built scene.
#include "RodzajeTestowe.h"

#include "core/Plansza.h"
#include "managers/ManagerPlansz.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using rodzaje::rekord;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// Reading the codes also takes them off the queue, so this counts the errors since the last read.
// The repeated expectations of exactly 1 depend on that.
int bledy(SesjaWorkera& s) {
    const std::vector<int> k = s.kody();
    return static_cast<int>(std::count(k.begin(), k.end(), MessageType::ERROR));
}

// Keeps the order of the scene, so comparisons check which elements survived and also their
// sequence.
std::vector<int> idy(ScenaFizyki& scena) {
    std::vector<int> ids;
    for (const auto& e : scena.przeszkody) ids.push_back(e->id);
    return ids;
}

TEST(LiczbySpozaZakresu, ABuildRecordThatIsNotFiniteIsLeftOutWithError) {
    // Each case spoils one field of an otherwise valid record, so the error can come only from
    // that field, and its text has to name it.
    struct Case {
        const char* pole;
        void (*zepsuj)(RekordPrzeszkody&);
    };
    const Case cases[] = {
        {"posX", [](RekordPrzeszkody& r) { r.posX = kNaN; }},
        {"posY", [](RekordPrzeszkody& r) { r.posY = kInf; }},
        {"posRot", [](RekordPrzeszkody& r) { r.posRot = -kInf; }},
        {"skala", [](RekordPrzeszkody& r) { r.skala = kNaN; }},
        {"dodatkowaWartoscX", [](RekordPrzeszkody& r) { r.dodatkowaAkcja = true, r.dodatkowaWartoscX = kInf; }},
        // 1e39 is past float range: it travels as an infinite float.
        {"dodatkowaWartoscY", [](RekordPrzeszkody& r) { r.dodatkowaAkcja = true, r.dodatkowaWartoscY = 1e39; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pole);
        SesjaWorkera s;
        RekordPrzeszkody zly = rekord(2, rodzaje::SKRZYNKA, 300, 100);
        c.zepsuj(zly);
        // The bad record stands between two good ones: the build must go on past it and still add
        // element 3.
        s.zbuduj({rekord(0, rodzaje::PILKA, 100, 100), zly, rekord(3, rodzaje::SKRZYNKA, 500, 100)});
        const std::vector<platform::Message> raporty = s.odbierz();
        ASSERT_EQ(raporty.size(), 1u);
        EXPECT_EQ(raporty[0].code, MessageType::ERROR);
        EXPECT_NE(raporty[0].text.find(c.pole), std::string::npos) << raporty[0].text;
        EXPECT_EQ(idy(s.scena()), (std::vector<int>{0, 3}));
        s.wyslij(MessageType::START);
        s.wyslij(MessageType::STEP);
        // An exact match: START adds no message of its own, and one STEP answers with positions
        // and no late error.
        EXPECT_EQ(s.kody(), std::vector<int>{MessageType::POSITIONS});
    }
}

TEST(LiczbySpozaZakresu, ForcesBallAndHeightRefuseWhatIsNotFinite) {
    SesjaWorkera s;
    s.zbuduj({rekord(0, rodzaje::PILKA, 100, 100)}, 480);
    s.dodajSile(1, rodzaje::SPREZYNA, 200, 300);
    // Empties the queue after the valid setup, so the counts below start from zero.
    s.odbierz();
    platform::ByteBuffer b;

    Rekordy::zapiszSile(b, 2, rodzaje::SPREZYNA, kNaN, 300);
    s.wyslijRekord(MessageType::ADD_FORCE, b);
    EXPECT_EQ(bledy(s), 1);
    // Looked up with count because operator[] would insert the missing force and hide the result.
    EXPECT_EQ(s.scena().sily.count(2), 0u);

    // Each position has one bad number and zeros elsewhere. If the good parts were applied before
    // the refusal, x would become 0 in the last two cases instead of staying 200.
    for (const PozycjaSily& p : {PozycjaSily{1, kInf, 0, 0}, PozycjaSily{1, 0, 1e39, 0}, PozycjaSily{1, 0, 0, kNaN}}) {
        Rekordy::zapiszPozycjeSily(b, p);
        s.wyslijRekord(MessageType::UPDATE_FORCE, b);
        EXPECT_EQ(bledy(s), 1);
        EXPECT_EQ(s.scena().sily[1]->body.position().x, 200) << "the force stays where it was";
    }

    // 1e39 is finite as a double but exceeds the largest float, about 3.4e38, so a finiteness
    // check on the double alone would let it through.
    for (const double zla : {kNaN, kInf, 1e39}) {
        s.wyslij(MessageType::DROP_BALL, {zla});
        EXPECT_EQ(bledy(s), 1);
        s.wyslij(MessageType::BOARD_HEIGHT, {zla});
        EXPECT_EQ(bledy(s), 1);
    }
    // After three refused values for each message, the height and the ball must still be what the
    // build set.
    EXPECT_EQ(s.scena().wysOkna, 480);
    EXPECT_EQ(s.scena().przeszkody[0]->body.position().y, 100);
    s.wyslij(MessageType::START);
    s.wyslij(MessageType::STEP);
    EXPECT_EQ(s.kody(), std::vector<int>{MessageType::POSITIONS});
}

// A link that throws after adding a joint: the element leaves with its joint,
// and so does the element tied to it; the rest of the board is built.
TEST(LiczbySpozaZakresu, AFailedLinkLeavesNoHalfTiedElement) {
    SesjaWorkera s;
    RekordPrzeszkody zle = rekord(2, rodzaje::ZLE_WIAZANIE, 300, 100);
    zle.idObiektPowiazany = 3;
    RekordPrzeszkody wiszaca = rekord(4, rodzaje::SKRZYNKA, 500, 100);
    // Makes a chain of ties: 4 hangs on 2, and 2 links to 3. When 2 fails, 4 has to go as well,
    // while 3 depends on neither and stays.
    wiszaca.idObiektPowiazany = 2;
    s.zbuduj({rekord(0, rodzaje::PILKA, 100, 100), zle, rekord(3, rodzaje::SKRZYNKA, 400, 100), wiszaca});
    // Two elements leave but one error is reported: the one tied to the failed element goes
    // without its own message.
    EXPECT_EQ(bledy(s), 1);
    EXPECT_EQ(idy(s.scena()), (std::vector<int>{0, 3}));
    EXPECT_TRUE(s.scena().space().joints().empty());
    s.wyslij(MessageType::START);
    // Stepping, resetting and stepping again would run into anything in the scene that still
    // referred to the removed elements.
    for (int i = 0; i < 3; ++i) s.wyslij(MessageType::STEP);
    s.wyslij(MessageType::RESET);
    s.wyslij(MessageType::STEP);
    EXPECT_EQ(bledy(s), 0);
}

// The inputs that once aborted the process as the board opened: values past
// float range in the catalogue. Each element is left out with a message that
// names the board and the attribute; the board builds without it.
TEST(LiczbySpozaZakresu, CatalogueValuesPastFloatRangeLeaveTheElementOut) {
    // Most values pass the float range, and 1e400 passes the double range too. The id 40000 would
    // fit a float, so it shows that ids have a narrower limit of their own.
    const struct {
        const char* atrybut;
        const char* wartosc;
    } cases[] = {{"x", "1e308"}, {"y", "1e39"}, {"r", "1e41"}, {"dodatkowaWartoscX", "1e39"},
                 {"s", "-1e39"}, {"id", "40000"}, {"y", "1e400"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.atrybut) + "=" + c.wartosc);
        // Being a map, it holds one value per name: assigning x replaces the valid 300, while r,
        // absent here, is added.
        std::map<std::string, std::string> atrybuty = {{"k", "dynamiczne::Pilka"}, {"id", "7"}, {"x", "300"},
                                                       {"y", "100"}, {"s", "1"}, {"dodatkowaAkcja", "1"}};
        atrybuty[c.atrybut] = c.wartosc;
        std::string zly = "<p";
        for (const auto& [nazwa, wartosc] : atrybuty) zly += " " + nazwa + "=\"" + wartosc + "\"";
        zly += "/>";
        // The first board is empty and the bad element sits in the second. Sets count from 0 and
        // boards from 1, hence "set 0 board 2" in the message and dane(0, 2) below.
        const std::string xml = "<a><set><plansza wys=\"480\"/><plansza wys=\"480\">"
                                "<p k=\"dynamiczne::Pilka\" id=\"0\" x=\"100\" y=\"100\" s=\"1\"/>" +
                                zly + "<p k=\"dynamiczne::Pilka\" id=\"8\" x=\"500\" y=\"100\" s=\"1\"/>"
                                "</plansza></set></a>";
        testing::internal::CaptureStderr();
        // Loading still succeeds: one refused element does not reject the catalogue.
        ASSERT_TRUE(ManagerPlansz::wczytajKatalog(xml));
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find("set 0 board 2"), std::string::npos) << said;
        // The message has to quote the value as written in the XML, so 1e400 appears as text and
        // not as a converted number.
        EXPECT_NE(said.find(std::string(c.atrybut) + "=\"" + c.wartosc + "\""), std::string::npos) << said;
        EXPECT_NE(said.find("left out"), std::string::npos) << said;

        SesjaWorkera s;
        s.zbuduj(Plansza::rekordyPrzeszkod(*ManagerPlansz::dane(0, 2)));
        // No worker error is expected, because the catalogue has already dropped element 7 and the
        // worker receives only 0 and 8.
        EXPECT_EQ(bledy(s), 0);
        EXPECT_EQ(idy(s.scena()), (std::vector<int>{0, 8}));
        s.wyslij(MessageType::START);
        s.wyslij(MessageType::STEP);
        EXPECT_EQ(s.kody(), std::vector<int>{MessageType::POSITIONS});
    }
}

}  // namespace
