#include "BuildSettings.h"
#include "assetgen/Catalogue.h"
#include "assetgen/XmlCheck.h"
#include "elementy/manual/Manual.h"
#include "headless/GraczSil.h"
#include "managers/DanePlansz.h"
#include "managers/ManagerPlansz.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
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

// The built asset folder, its catalogue replaced by a plain one when given
// (pictures and sounds linked, not copied).
struct FolderGry {
    explicit FolderGry(const fs::path& katalog = {})
        : path(fs::temp_directory_path() / ("gizmaro-headless-force-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        const fs::path built = fs::path(GIZMARO_BUILD_DIR) / "assets";
        fs::create_directories(path / "assets" / "xmls");
        for (const auto& e : fs::directory_iterator(built)) {
            if (e.path().filename() != "xmls") fs::create_directory_symlink(e.path(), path / "assets" / e.path().filename());
        }
        for (const auto& e : fs::directory_iterator(built / "xmls")) {
            fs::copy_file(e.path(), path / "assets" / "xmls" / e.path().filename());
        }
        if (katalog.empty()) return;
        std::ofstream(path / "assets" / "xmls" / "appData.txt", std::ios::trunc)
            << assetgen::Catalogue::encipher(assetgen::XmlCheck::readFile(katalog), katalog.string(),
                                             build_settings::catalogueKey);
    }
    ~FolderGry() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    // The report of one run on fresh stores, null when the driver failed.
    // `otwarta`: a board (set from 0, board from 1) saved as open.
    nlohmann::json uruchom(const std::string& args, std::optional<std::pair<unsigned, unsigned>> otwarta = {}) {
        // Saved energy: the board opens before the energy is loaded, and only a
        // saved store redraws the play screen when it is.
        const std::string store = "store" + std::to_string(++runs);
        fs::create_directories(path / store);
        std::ofstream(path / store / "lifes.json") << R"({"life": 60, "lifeCzasZapisu": 1700000000000})";
        if (otwarta) {
            const nlohmann::json wpis = {
                {"nrSetu", otwarta->first}, {"nrPlanszy", otwarta->second - 1}, {"dostepna", true}, {"score", 0}};
            std::ofstream(path / store / "planszeDane.json") << nlohmann::json{{"planszeDane", {wpis}}}.dump();
        }
        const std::string cmd = "cd '" + path.string() + "' && '" + std::string(GIZMARO_BUILD_DIR) +
                                "/gizmaro-headless' --assets assets --store-dir " + store + " --report r.json " + args +
                                " >/dev/null 2>stderr.txt";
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

// Every recorded solution of content/solutions (setS_boardNN.json) placed
// through --force wins its board within its frame limit.
TEST(HeadlessForce, RecordedSolutionsWinTheirBoards) {
    const fs::path folder = fs::path(GIZMARO_TEST_DATA).parent_path().parent_path() / "content" / "solutions";
    std::vector<fs::path> pliki;
    for (const auto& e : fs::directory_iterator(folder)) {
        if (e.path().extension() == ".json") pliki.push_back(e.path());
    }
    std::sort(pliki.begin(), pliki.end());
    if (pliki.empty()) GTEST_SKIP() << "no recorded solutions in " << folder;
    FolderGry gra;
    for (const fs::path& plik : pliki) {
        std::ifstream in(plik);
        const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
        ASSERT_TRUE(r.is_object() && r["forces"].is_array() && r["kicks"].empty()) << plik;
        const unsigned set = r["set"], nr = r["board"];
        std::ostringstream opcje;
        opcje << "--play " << set << " " << nr;
        for (const nlohmann::json& f : r["forces"]) {
            opcje << " --force 1 " << f["class"].get<std::string>() << " " << f["x"] << " " << f["y"] << " " << f["rot"];
        }
        // The moves wait for the board (the welcome screen comes first) and
        // follow each other; Start comes after the last.
        const long start = std::max(r["start_frame"].get<long>(),
                                    300 + GraczSil::KLATKI * static_cast<long>(r["forces"].size()));
        opcje << " --start " << start << " --until-won " << start + r["max_frames"].get<long>();
        const nlohmann::json raport = gra.uruchom(opcje.str(), std::pair{set, nr});
        ASSERT_TRUE(raport.is_object()) << plik;
        EXPECT_EQ(raport["attempts"], 1) << plik.filename() << ": " << opcje.str();
        EXPECT_EQ(raport["won"], true) << plik.filename() << ": " << opcje.str();
    }
}

// No board that offers forces is won by pressing Start with none placed. On
// the first board the tutorial shows Start only once its force is on the
// spot, so no attempt starts there at all (the board itself is tried without
// a force in the intro balloon's test).
TEST(HeadlessForce, NoBoardThatOffersForcesIsWonWithNonePlaced) {
    const fs::path xmls = fs::path(GIZMARO_BUILD_DIR) / "assets" / "xmls";
    ASSERT_TRUE(ManagerPlansz::wczytajDane(assetgen::XmlCheck::readFile(xmls / "appData.txt"),
                                           assetgen::XmlCheck::readFile(xmls / "planszeDodatki.xml")));
    struct Wpis {
        unsigned set, nr;
        bool samouczek;
    };
    std::vector<Wpis> plansze;
    for (unsigned set = 0; set < ManagerPlansz::ileSetow(); ++set) {
        for (unsigned nr = 1; nr <= ManagerPlansz::ilePlansz(set); ++nr) {
            const DanePlanszy* d = ManagerPlansz::dane(set, nr);
            if (!d || d->silyDoWykorzystania.empty()) continue;
            const bool samouczek = d->dodatki && std::any_of(d->dodatki->begin(), d->dodatki->end(), [](const auto& e) {
                return e.klasa == Manual::KLASA;
            });
            plansze.push_back({set, nr, samouczek});
        }
    }
    if (plansze.empty()) GTEST_SKIP() << "the catalogue has no board that offers forces";
    FolderGry gra;
    for (const auto& [set, nr, samouczek] : plansze) {
        const std::string plansza = std::to_string(set) + " " + std::to_string(nr);
        const nlohmann::json r = gra.uruchom("--play " + plansza + " --start 300 --frames 1200", std::pair{set, nr});
        ASSERT_TRUE(r.is_object()) << plansza;
        EXPECT_EQ(r["attempts"], samouczek ? 0 : 1) << "board " << plansza;
        EXPECT_EQ(r["won"], false) << "board " << plansza << " is won without a force";
    }
}
