#include "managers/ManagerPlansz.h"
#include "platform/assets/AssetManager.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One headless run: its options, the screen it must end on, its own folder.
struct Przebieg {
    std::string nazwa;
    std::string opcje;
    int ekran;
    bool nowyGracz = false;  // an empty store: the privacy and notch windows come first
};

struct Folder {
    Folder() : path(fs::temp_directory_path() / ("gizmaro-sweep-" + std::to_string(getpid()))) {
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path path;
};

// The shipped catalogue's board count per set, read as the game reads it.
std::vector<unsigned> planszeKatalogu() {
    std::unique_ptr<platform::AssetManager> a =
        platform::AssetManager::create(1.0f, GIZMARO_BUILD_DIR "/assets", nullptr);
    if (!a) return {};
    a->loadAll();
    const std::vector<std::uint8_t>* appData = a->bytes("appData");
    const pugi::xml_document* dodatki = a->xml("planszeDodatki");
    if (!appData || !dodatki) return {};
    std::ostringstream dodatkiXml;
    dodatki->save(dodatkiXml);
    if (!ManagerPlansz::wczytajDane(std::string(appData->begin(), appData->end()), dodatkiXml.str())) return {};
    std::vector<unsigned> ile;
    for (unsigned s = 0; s < ManagerPlansz::ileSetow(); ++s) ile.push_back(ManagerPlansz::ilePlansz(s));
    return ile;
}

// A returning player's store, every board open (closed sets too).
void zapiszGracza(const fs::path& dir, const std::vector<unsigned>& plansze) {
    std::ofstream(dir / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
    nlohmann::json lista = nlohmann::json::array();
    for (unsigned s = 0; s < plansze.size(); ++s)
        for (unsigned p = 0; p < plansze[s]; ++p)
            lista.push_back({{"nrSetu", s}, {"nrPlanszy", p}, {"dostepna", true}, {"score", 0}});
    std::ofstream(dir / "planszeDane.json") << nlohmann::json{{"planszeDane", lista}}.dump();
}

}  // namespace

// Every screen and every board of the catalogue, each in a driver process of
// its own, eight at a time; none may ask for a name the assets lack.
TEST(AssetSweep, EveryScreenAndBoardFindsEveryAsset) {
    const std::vector<unsigned> plansze = planszeKatalogu();
    ASSERT_FALSE(plansze.empty());

    std::vector<Przebieg> przebiegi = {
        // Accept the privacy policy, no notch, Play, the first set, its first board.
        {"menus", "--frames 900 --tap 100 650 332 --tap 200 625 285 --tap 300 200 390 --tap 500 170 200 "
                  "--tap 720 150 95", 1, true},
        {"second_set", "--frames 300 --tap 60 200 390 --tap 200 400 200", 2},
        {"settings", "--frames 200 --tap 60 760 45 --tap 150 452 370", 4},  // and the notch tick
        {"obstacles", "--frames 200 --tap 60 600 390", 6},
    };
    for (unsigned s = 0; s < plansze.size(); ++s)
        for (unsigned p = 1; p <= plansze[s]; ++p)
            przebiegi.push_back({"set" + std::to_string(s) + "_board" + std::to_string(p),
                                 "--frames 150 --start 30 --play " + std::to_string(s) + " " + std::to_string(p), 1});

    const Folder folder;
    std::string polecenie = "cd '" + folder.path.string() + "' && (";
    for (std::size_t i = 0; i < przebiegi.size(); ++i) {
        const Przebieg& p = przebiegi[i];
        if (i > 0 && i % 8 == 0) polecenie += "wait; ";
        const fs::path dir = folder.path / p.nazwa;
        fs::create_directories(dir / "stores");
        if (!p.nowyGracz) zapiszGracza(dir / "stores", plansze);
        polecenie += "'" + std::string(GIZMARO_BUILD_DIR) + "/gizmaro-headless' --store-dir '" + (dir / "stores").string() +
                     "' " + p.opcje + " --report '" + (dir / "r.json").string() + "' >/dev/null 2>'" +
                     (dir / "err.txt").string() + "' & ";
    }
    polecenie += "wait)";
    ASSERT_EQ(std::system(polecenie.c_str()), 0);

    for (const Przebieg& p : przebiegi) {
        SCOPED_TRACE(p.nazwa + ": " + p.opcje);
        std::ifstream in(folder.path / p.nazwa / "r.json");
        ASSERT_TRUE(in) << "no report";
        const nlohmann::json raport = nlohmann::json::parse(in);
        EXPECT_EQ(raport.at("screen"), p.ekran);
        EXPECT_EQ(raport.at("missing_assets"), nlohmann::json::array()) << raport.at("missing_assets").dump();
    }
}
