#include "assetgen/XmlCheck.h"
#include "elementy/manual/Manual.h"
#include "managers/DanePlansz.h"
#include "managers/ManagerPlansz.h"
#include "screens/ObstaclesScreen.h"
#include "search/SolutionFile.h"
#include "support/FolderAssetow.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const fs::path kSolutions = fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "solutions";
const fs::path kCatalogue = fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "catalogue.xml";

// The built asset folder, its catalogue replaced by a plain one when given
// (pictures and sounds linked, not copied).
struct FolderGry {
    explicit FolderGry(const fs::path& katalog = {})
        : path(fs::temp_directory_path() / ("gizmaro-headless-force-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        testsupport::folderAssetow(fs::path(GIZMARO_BUILD_DIR) / "assets", path / "assets",
                                   katalog.empty() ? std::string() : assetgen::XmlCheck::readFile(katalog),
                                   katalog.string());
    }
    ~FolderGry() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // The report of one run on fresh stores in a small window, null when the
    // driver failed. `otwarta`: a board (set from 0, board from 1) saved as open.
    nlohmann::json uruchom(const std::string& args, std::optional<std::pair<unsigned, unsigned>> otwarta = {}) {
        const std::string store = "store" + std::to_string(++runs);
        if (otwarta) seedStore(path / store, otwarta->first, otwarta->second);
        else seedStore(path / store, 0, 1);
        const std::string cmd = "cd '" + path.string() + "' && '" + std::string(GIZMARO_BUILD_DIR) +
                                "/gizmaro-headless' --size 160x96 --assets assets --store-dir " + store +
                                " --report r.json " + args + " >/dev/null 2>stderr.txt";
        const int status = std::system(cmd.c_str());
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            std::ifstream err(path / "stderr.txt");
            std::stringstream s;
            s << err.rdbuf();
            ADD_FAILURE() << args << "\n" << s.str();
            return nullptr;
        }
        std::ifstream in(path / "r.json");
        return nlohmann::json::parse(in, nullptr, false);
    }
    fs::path path;
    int runs = 0;
};

std::string polacz(const std::vector<std::string>& args) {
    std::string s;
    for (const std::string& a : args) s += (s.empty() ? "" : " ") + a;
    return s;
}

// The recorded solutions, found when the tests are listed.
std::vector<std::string> rozwiazania() {
    std::vector<std::string> keys;
    for (const fs::path& p : SolutionFile::list(kSolutions)) keys.push_back(p.stem().string());
    return keys;
}

// Boards of the catalogue that offer forces, as "set<S>_board<NN>".
std::vector<std::string> planszeZSilami() {
    std::vector<std::string> keys;
    pugi::xml_document doc;
    if (!doc.load_file(kCatalogue.c_str())) return keys;
    for (pugi::xml_node set : doc.child("katalog").children("set"))
        for (pugi::xml_node p : set.children("plansza"))
            if (p.child("dostepnaSila"))
                keys.push_back(SolutionFile::key(p.attribute("nrSetu").as_uint(), p.attribute("nrPlanszy").as_uint() + 1));
    return keys;
}

std::pair<unsigned, unsigned> zKlucza(const std::string& key) {
    unsigned set = 0, nr = 0;
    std::sscanf(key.c_str(), "set%u_board%u", &set, &nr);
    return {set, nr};
}

std::string nazwa(const testing::TestParamInfo<std::string>& info) { return info.param; }

}  // namespace

// A recorded move played as a player would play it wins the board; the same
// board is not won by pressing Start with nothing placed, nor with the spring
// left unturned.
TEST(HeadlessForce, RecordedSpringMoveWinsAndDoingNothingDoesNot) {
    FolderGry gra(fs::path(GIZMARO_TEST_DATA) / "sily.xml");
    const nlohmann::json wygrana =
        gra.uruchom("--play 0 2 --force 1 Sprezyna 200 300 0.6 --start 400 --until-won 900");
    ASSERT_TRUE(wygrana.is_object());
    EXPECT_EQ(wygrana["won"], true);
    EXPECT_EQ(wygrana["score"], 1500);  // one coin left
    EXPECT_EQ(wygrana["worker_errors"], 0);
    for (const char* args :
         {"--play 0 2 --start 400 --frames 900", "--play 0 2 --force 1 Sprezyna 200 300 0 --start 400 --frames 900"}) {
        const nlohmann::json nic = gra.uruchom(args);
        ASSERT_TRUE(nic.is_object()) << args;
        EXPECT_EQ(nic["won"], false) << args;
    }
}

// Each recorded solution of content/solutions, placed through --force, wins
// its board in one attempt within its frame limit, on the inline and on the
// threaded worker alike, and ends in the final state kept for it in
// final_states.json (`gizmaro-search hashes` rewrites that file when a
// change is meant).
class RecordedSolution : public testing::TestWithParam<std::string> {};

TEST_P(RecordedSolution, WinsItsBoardAndEndsInItsRecordedState) {
    std::string blad;
    const std::optional<SolutionFile> s = SolutionFile::read(kSolutions / (GetParam() + ".json"), &blad);
    ASSERT_TRUE(s) << GetParam() << ": " << blad;
    ASSERT_EQ(s->key(), GetParam()) << "the file's set and board do not match its name";
    const FinalStates zapisane = FinalStates::read(kSolutions);
    const auto stan = zapisane.hashes.find(GetParam());
    FolderGry gra;
    const std::string opcje = polacz(s->headlessArgs());
    for (const char* tryb : {"inline", "thread"}) {
        const nlohmann::json r = gra.uruchom(std::string("--worker ") + tryb + " " + opcje, std::pair{s->set, s->board});
        ASSERT_TRUE(r.is_object()) << tryb;
        EXPECT_EQ(r["attempts"], 1) << tryb << ": " << opcje;
        EXPECT_EQ(r["won"], true) << tryb << ": " << opcje;
        EXPECT_EQ(r["worker_errors"], 0) << tryb;
        ASSERT_NE(stan, zapisane.hashes.end()) << "no final state recorded; run gizmaro-search hashes";
        EXPECT_EQ(r["state_hash"], stan->second) << tryb << ": the board ends in another state than recorded";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, RecordedSolution, testing::ValuesIn(rozwiazania()), nazwa);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(RecordedSolution);

// No board that offers forces is won by pressing Start with none placed. On
// the first board the tutorial shows Start only once its force is on the
// spot, so no attempt starts there at all (the board itself is tried without
// a force in the intro balloon's test).
class BoardOfferingForces : public testing::TestWithParam<std::string> {};

TEST_P(BoardOfferingForces, IsNotWonWithNonePlaced) {
    const auto [set, nr] = zKlucza(GetParam());
    const fs::path xmls = fs::path(GIZMARO_BUILD_DIR) / "assets" / "xmls";
    ASSERT_TRUE(ManagerPlansz::wczytajDane(assetgen::XmlCheck::readFile(xmls / "appData.txt"),
                                           assetgen::XmlCheck::readFile(xmls / "planszeDodatki.xml")));
    const DanePlanszy* d = ManagerPlansz::dane(set, nr);
    ASSERT_TRUE(d);
    const bool samouczek = d->dodatki && std::any_of(d->dodatki->begin(), d->dodatki->end(),
                                                     [](const DaneDodatku& e) { return e.klasa == Manual::KLASA; });
    FolderGry gra;
    const std::string plansza = std::to_string(set) + " " + std::to_string(nr);
    const nlohmann::json r = gra.uruchom("--play " + plansza + " --start 300 --frames 2100", std::pair{set, nr});
    ASSERT_TRUE(r.is_object());
    EXPECT_EQ(r["attempts"], samouczek ? 0 : 1);
    EXPECT_EQ(r["won"], false) << "the board is won without a force";
}

INSTANTIATE_TEST_SUITE_P(Boards, BoardOfferingForces, testing::ValuesIn(planszeZSilami()), nazwa);
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(BoardOfferingForces);

// The first board teaches the first move as its tutorial tells it: the spring
// dropped on the drop spot, or in the far corners of the drop zone (250 < x
// < 315, 330 < y < 450), and left unturned wins it.
TEST(Campaign, TheFirstBoardIsWonByTheUnturnedSpringAnywhereInTheDropZone) {
    struct Miejsce {
        int x, y;
    };
    FolderGry gra;
    for (const Miejsce& m : {Miejsce{280, 400}, Miejsce{255, 335}, Miejsce{312, 445}}) {
        const nlohmann::json r = gra.uruchom("--worker inline --play 0 1 --force 1 Sprezyna " + std::to_string(m.x) + " " +
                                             std::to_string(m.y) + " 0 --start 366 --until-won 2166");
        ASSERT_TRUE(r.is_object());
        EXPECT_EQ(r["won"], true) << "the spring unturned at (" << m.x << ", " << m.y << ")";
    }
}

// Every board that offers forces has a recorded solution.
TEST(HeadlessForce, EveryBoardThatOffersForcesHasASolution) {
    const std::vector<std::string> z = rozwiazania();
    for (const std::string& key : planszeZSilami())
        EXPECT_NE(std::find(z.begin(), z.end(), key), z.end()) << key << " has no file in content/solutions";
}

namespace {

// The element kinds each card of the obstacle gallery presents, in card order.
const std::array<std::vector<std::string>, ObstaclesScreen::ileObstacles> kRodzajeKart = {{
    {"Balon_zielony_powiazany", "Balon_zolty_powiazany", "Balon_fioletowy_powiazany", "Balon_niebieski"},
    {"Chmura_2"},
    {"Balon_misiek"},
    {"Rura_katDlugi", "Rura_katDlugi_2", "Rura_katKrotki", "Rura_katKrotki_L", "Rura_katKrotki_P"},
    {"Komin"},
    {"Spadochron", "Spadochron_TNT"},
    {"Balon_misiek_chelm"},
    {"Tnt"},
    {"Belka_stalowa", "Belka_stalowa_krotka"},
    {"Bomb", "Balon_bomb"},
}};

// The cards whose kinds a board holds.
std::vector<int> kartyNaPlanszy(const pugi::xml_node& plansza) {
    std::vector<int> karty;
    for (int c = 0; c < ObstaclesScreen::ileObstacles; ++c) {
        for (pugi::xml_node p : plansza.children("p")) {
            const std::string k = p.attribute("k").value();
            const std::string rodzaj = k.substr(k.find("::") == std::string::npos ? 0 : k.find("::") + 2);
            if (std::find(kRodzajeKart[c].begin(), kRodzajeKart[c].end(), rodzaj) != kRodzajeKart[c].end()) {
                karty.push_back(c);
                break;
            }
        }
    }
    return karty;
}

}  // namespace

// Set 0 teaches one thing at a time: each gallery kind first appears, and
// alone among the gallery kinds, on the board whose card it unlocks; the
// first board carries the tutorial and the twelfth is the first wide one.
TEST(Campaign, GalleryKindsFirstAppearAloneOnTheBoardsTheirCardsName) {
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(kCatalogue.c_str()));
    std::vector<pugi::xml_node> set0;
    for (pugi::xml_node set : doc.child("katalog").children("set"))
        if (set.attribute("nrSetu").as_uint() == 0)
            for (pugi::xml_node p : set.children("plansza")) set0.push_back(p);
    ASSERT_GE(set0.size(), 55u);
    for (int c = 0; c < ObstaclesScreen::ileObstacles; ++c) {
        const unsigned level = ObstaclesScreen::karty[c].level;
        unsigned pierwsza = 0;
        for (unsigned i = 0; i < set0.size() && !pierwsza; ++i) {
            const std::vector<int> k = kartyNaPlanszy(set0[i]);
            if (std::find(k.begin(), k.end(), c) != k.end()) pierwsza = i + 1;
        }
        EXPECT_EQ(pierwsza, level) << ObstaclesScreen::karty[c].nazwa << " first appears on another board";
        if (level <= set0.size()) {
            EXPECT_EQ(kartyNaPlanszy(set0[level - 1]), std::vector<int>{c})
                << ObstaclesScreen::karty[c].nazwa << ": board " << level << " holds another gallery kind";
        }
    }
    for (unsigned i = 0; i < 11; ++i) EXPECT_LE(set0[i].attribute("szer").as_uint(), 800u) << "board " << i + 1;
    EXPECT_GT(set0[11].attribute("szer").as_uint(), 800u) << "board 12 is the first wide board";
}

// The gallery unlocks card by card as set 0 is played: the board before each
// card's board, won by its recorded solution, opens the card's board in the
// player's saved progress, which is what the gallery reads.
class GalleryCard : public testing::TestWithParam<int> {};

TEST_P(GalleryCard, OpensWhenTheBoardBeforeItIsWon) {
    const ObstaclesScreen::Karta& karta = ObstaclesScreen::karty[GetParam()];
    const unsigned przed = karta.level - 1;
    std::string blad;
    const std::optional<SolutionFile> s = SolutionFile::read(kSolutions / (SolutionFile::key(0, przed) + ".json"), &blad);
    ASSERT_TRUE(s) << karta.nazwa << ": " << blad;
    FolderGry gra;
    const nlohmann::json r = gra.uruchom("--worker inline " + polacz(s->headlessArgs()), std::pair{0u, przed});
    ASSERT_TRUE(r.is_object());
    ASSERT_EQ(r["won"], true) << karta.nazwa;
    std::ifstream in(gra.path / ("store" + std::to_string(gra.runs)) / "planszeDane.json");
    const nlohmann::json dane = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(dane.is_object());
    bool otwarta = false;
    for (const nlohmann::json& w : dane.value("planszeDane", nlohmann::json::array()))
        if (w.value("nrSetu", -1) == 0 && w.value("nrPlanszy", -1) == static_cast<int>(karta.level) - 1)
            otwarta = w.value("dostepna", false);
    EXPECT_TRUE(otwarta) << karta.nazwa << ": board " << karta.level << " is still locked";
}

INSTANTIATE_TEST_SUITE_P(Cards, GalleryCard, testing::Range(0, ObstaclesScreen::ileObstacles),
                         [](const testing::TestParamInfo<int>& i) {
                             return std::string(ObstaclesScreen::karty[i.param].nazwa);
                         });
