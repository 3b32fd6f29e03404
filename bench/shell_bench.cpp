// Start-up costs of the game: deciphering and parsing the level catalogue
// (goal: under 20 ms), and a cold start on the headless renderer up to the
// first drawn frame of the welcome screen.

#include "BuildSettings.h"
#include "Gizmaro.h"
#include "managers/ManagerPlansz.h"
#include "platform/app/Application.h"
#include "platform/crypto/TextCipher.h"
#include "platform/store/Store.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

// The built asset folder: GIZMARO_ASSETS, else build/assets beside build/bench.
fs::path builtAssets() {
    // The variable wins over the derived folder and is taken as it stands, without a check that
    // the folder exists.
    if (const char* env = std::getenv("GIZMARO_ASSETS")) return env;
    char* base = SDL_GetBasePath();
    // Without a base path the folder is looked for relative to the working directory. SDL_free
    // accepts the null pointer of that case.
    fs::path root = base ? fs::path(base) / ".." / "assets" : fs::path("assets");
    SDL_free(base);
    return root;
}

// A file that cannot be opened gives an empty string rather than an error; CatalogueShipped relies
// on this to notice that the assets are not built.
std::string readText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A catalogue of the size a full game ships: 5 sets of 24 boards of 30 elements.
std::string largeCatalogue() {
    std::string xml = "<applicationData>";
    // 5 * 24 * 30 makes 3600 elements in all. The x values run from 0.5 to 1160.5, so the parser
    // meets fractions as well as whole numbers.
    for (int s = 0; s < 5; ++s) {
        xml += "<set nrSetu=\"" + std::to_string(s) + "\" bitmapaSetu=\"karta_set_1\" dostepny=\"true\">";
        for (int b = 0; b < 24; ++b) {
            xml += "<plansza nrSetu=\"" + std::to_string(s) + "\" nrPlanszy=\"" + std::to_string(b) +
                   "\" dostepna=\"false\" newForce=\"false\" newElement=\"true\" score=\"0\" wynikMax=\"9000\" wys=\"720\" szer=\"1600\">";
            for (int e = 0; e < 30; ++e)
                xml += "<p k=\"dynamiczne::Skrzynka\" id=\"" + std::to_string(e) + "\" x=\"" + std::to_string(40 * e) +
                       ".5\" y=\"310.25\" r=\"12.5\" s=\"1\" w=\"" + std::to_string(e % 4) + "\"/>";
            xml += "<g nazwa=\"chmurka\" k=\"PrzeciagalnyImage\" x=\"10\" y=\"20\" r=\"0\" s=\"1\" w=\"1\" layer=\"tlo\"/>"
                   "<pilka x=\"100\" y=\"200\"/><dolek x=\"1500\" y=\"600\" s=\"1\" r=\"0\"/>"
                   "<dostepnaSila k=\"Magnes\"/><dostepnaSila k=\"Sprezyna\"/><dostepnaSilaIle ile=\"6\"/>"
                   "<pIkonki k=\"Serce\" grafika=\"serce\" x=\"400\" y=\"300\"/></plansza>";
        }
        xml += "</set>";
    }
    return xml + "</applicationData>";
}

void CatalogueShipped(benchmark::State& state) {
    // Both files are read before the loop, so disk access stays out of the time.
    const fs::path root = builtAssets();
    const std::string appData = readText(root / "xmls" / "appData.txt");
    const std::string dodatki = readText(root / "xmls" / "planszeDodatki.xml");
    if (appData.empty()) {
        state.SkipWithError("no built assets (build the assets target, or set GIZMARO_ASSETS)");
        return;
    }
    for (auto _ : state) benchmark::DoNotOptimize(ManagerPlansz::wczytajDane(appData, dodatki));
    state.counters["bytes"] = static_cast<double>(appData.size());
}
BENCHMARK(CatalogueShipped)->Unit(benchmark::kMillisecond);

void CatalogueFullSize(benchmark::State& state) {
    // The text is enciphered once, outside the loop, because wczytajDane expects the catalogue in
    // that form and the timing should include deciphering it.
    const std::string appData = platform::TextCipher(build_settings::catalogueKey).encipher(largeCatalogue());
    const std::string dodatki = readText(builtAssets() / "xmls" / "planszeDodatki.xml");
    for (auto _ : state) benchmark::DoNotOptimize(ManagerPlansz::wczytajDane(appData, dodatki));
    state.counters["bytes"] = static_cast<double>(appData.size());
    // 5 sets of 24 boards, as largeCatalogue builds them; change both together.
    state.counters["boards"] = 120;
}
BENCHMARK(CatalogueFullSize)->Unit(benchmark::kMillisecond);

void ColdStartToWelcome(benchmark::State& state) {
    const fs::path stores = fs::temp_directory_path() / ("gizmaro-bench-stores-" + std::to_string(::getpid()));
    long frames = 0;
    for (auto _ : state) {
        // Each pass starts from an empty store folder, so nothing saved by the previous start
        // shortens this one.
        fs::remove_all(stores);
        fs::create_directories(stores);
        // Stores still open are closed before the directory is set, and the static flag is reset,
        // because both outlast the Game object of a former pass.
        platform::Store::closeAll();
        platform::Store::setDirectory(stores);
        Game::graUruchomiona = false;
        platform::AppConfig config;
        config.headless = true;
        config.width = 960;
        config.height = 540;
        platform::Application app(config);
        Gizmaro::Ustawienia u;
        u.katalogAssetow = builtAssets();
        u.trybWorkera = platform::Worker::Mode::Inline;
        // Declared after app, which it uses, so it is destroyed first. Both destructors run at the
        // end of the pass, after timing has resumed, and so count towards the result.
        Gizmaro gizmaro(app, std::move(u));
        frames = 0;
        // The limit ends a start that never reaches the welcome screen; the frames counter then
        // shows 10001.
        while (gizmaro.game()->idBiezacegoEkranu() != Game::WELCOME_SCREEN && frames < 10000) {
            app.runFrame();
            ++frames;
        }
        app.runFrame();  // the first frame that draws the welcome screen
        ++frames;
        state.PauseTiming();
        platform::Store::closeAll();
        state.ResumeTiming();
    }
    fs::remove_all(stores);
    // The count comes from the last pass, as frames is set back to 0 in each.
    state.counters["frames"] = static_cast<double>(frames);
}
// Three passes, since each one builds and tears down the whole game.
BENCHMARK(ColdStartToWelcome)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
