// What the frame loop costs where nothing moves, how soon the game shows its
// welcome screen, and how much memory it holds:
// - IdleScreenCpu: process CPU time (every thread: main, GL rasteriser,
//   audio) per second of the welcome screen and of a board before Start,
//   paced at 60 frames a second, with the screen left alone ("idle") and
//   drawn every frame ("animating"), and the main thread's share of it.
//   Goal: idle at most 5 % of animating.
// - ColdStartPaced: real time from creating the window to the first drawn
//   frame of the welcome screen at 60 fps pacing (goal: at most 450 ms at
//   800 x 480), and the longest loading frame (goal: at most 33 ms).
// - PeakResidentVsBare: the game's peak resident size at 2160 x 1080
//   against a bare SDL2 + GL program holding the same atlas pages as
//   textures (goal: at most 1.2 x).

#include "Gizmaro.h"
#include "core/Game.h"
#include "core/Plansza.h"
#include "platform/app/Application.h"
#include "platform/assets/AssetFolders.h"
#include "platform/display/Redraw.h"
#include "platform/store/Store.h"
#include "screens/PlayScreen.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

namespace fs = std::filesystem;

namespace {

constexpr double kFps = 60;
// A board with nothing of its own that moves before Start (set 0, board 8).
constexpr unsigned kSet = 0;
constexpr unsigned kPlansza = 8;

struct Rozmiar {
    int w, h;
    float dpi;
};
constexpr Rozmiar kRozmiary[] = {{800, 480, 0}, {2160, 1080, 400}};

fs::path folderBenchu() {
    char* base = SDL_GetBasePath();
    fs::path dir = base ? fs::path(base) : fs::current_path();
    SDL_free(base);
    return dir;
}

// The built asset folder: GIZMARO_ASSETS, else build/assets beside build/bench.
fs::path zbudowaneAssety() {
    if (const char* env = std::getenv("GIZMARO_ASSETS")) return env;
    return folderBenchu() / ".." / "assets";
}

// CPU seconds of the whole process (every thread) or of the calling thread.
double czasCpu(clockid_t zegar) {
    timespec t{};
    clock_gettime(zegar, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

// Frames at 60 a second in real time, as the game's own loop paces them.
class Tempo {
public:
    Tempo() : nastepna_(std::chrono::steady_clock::now()) {}
    void czekaj() {
        nastepna_ += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1 / kFps));
        std::this_thread::sleep_until(nastepna_);
    }

private:
    std::chrono::steady_clock::time_point nastepna_;
};

// A store folder of its own for one run, with the privacy policy accepted
// when asked (the welcome screen then shows no question).
class FolderZapisow {
public:
    explicit FolderZapisow(bool zgoda) {
        dir_ = fs::temp_directory_path() / ("gizmaro-bench-frames-" + std::to_string(::getpid()));
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        if (zgoda) std::ofstream(dir_ / "privacypolicy.json") << R"({"privacypolicyYES": true, "notchYES": false})";
        platform::Store::closeAll();
        platform::Store::setDirectory(dir_);
        Game::graUruchomiona = false;
    }
    ~FolderZapisow() {
        platform::Store::closeAll();
        fs::remove_all(dir_);
    }
    const fs::path& dir() const { return dir_; }

private:
    fs::path dir_;
};

// The shipped game on the headless renderer, loading as a window does.
struct GraWOknie {
    GraWOknie(const Rozmiar& r) {
        platform::AppConfig config;
        config.headless = true;
        config.width = r.w;
        config.height = r.h;
        config.dpi = r.dpi;
        app = std::make_unique<platform::Application>(config);
        Gizmaro::Ustawienia u;
        u.katalogAssetow = zbudowaneAssety();
        u.budzetLadowania = Gizmaro::kBudzetLadowania;
        gizmaro = std::make_unique<Gizmaro>(*app, std::move(u));
    }
    ~GraWOknie() {
        gizmaro.reset();
        app.reset();
    }
    Game* game() const { return gizmaro->game(); }
    bool naPowitaniu() const { return game() && game()->idBiezacegoEkranu() == Game::WELCOME_SCREEN; }

    std::unique_ptr<platform::Application> app;
    std::unique_ptr<Gizmaro> gizmaro;
};

// range(0): 0 the welcome screen, 1 a board before Start; range(1): the size;
// range(2): 1 draws every frame, as an animated screen does.
void IdleScreenCpu(benchmark::State& state) {
    const Rozmiar& r = kRozmiary[state.range(1)];
    FolderZapisow zapisy(true);
    GraWOknie gra(r);
    for (int i = 0; i < 10000 && !gra.naPowitaniu(); ++i) gra.app->runFrame();
    if (!gra.naPowitaniu()) {
        state.SkipWithError("the welcome screen never came (build the assets target?)");
        return;
    }
    if (state.range(0) == 1) {
        Game::_set = kSet;
        gra.game()->zmienEkran(Game::PLAY_SCREEN);
        auto* ekran = dynamic_cast<PlayScreen*>(gra.game()->aktualnyEkran());
        if (!ekran || !ekran->planszaGry) {
            state.SkipWithError("no play screen");
            return;
        }
        ekran->planszaGry->wczytajPlansze(kSet, kPlansza);
    }
    // Past every entrance: the buttons, the deferred start, the board's arrival.
    for (int i = 0; i < 240; ++i) gra.app->runFrame();
    const long rysowanePrzed = gra.app->framesDrawn();
    long klatki = 0;
    double watekGlowny = 0;
    for (auto _ : state) {
        Tempo tempo;
        const double cpu0 = czasCpu(CLOCK_PROCESS_CPUTIME_ID);
        const double watek0 = czasCpu(CLOCK_THREAD_CPUTIME_ID);
        for (int i = 0; i < kFps; ++i) {
            if (state.range(2)) platform::Redraw::request();
            gra.app->runFrame();
            tempo.czekaj();
        }
        klatki += static_cast<long>(kFps);
        watekGlowny += czasCpu(CLOCK_THREAD_CPUTIME_ID) - watek0;
        state.SetIterationTime(czasCpu(CLOCK_PROCESS_CPUTIME_ID) - cpu0);
    }
    state.counters["draws_per_s"] = (gra.app->framesDrawn() - rysowanePrzed) * kFps / std::max(1L, klatki);
    state.counters["main_thread_ms_per_s"] = watekGlowny * 1000 * kFps / std::max(1L, klatki);
    state.SetLabel(std::string(state.range(0) ? "board " : "welcome ") + std::to_string(r.w) + "x" + std::to_string(r.h) +
                   (state.range(2) ? " animating" : " idle"));
}
BENCHMARK(IdleScreenCpu)
    ->ArgsProduct({{0, 1}, {0, 1}, {0, 1}})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// range(0): the size.
void ColdStartPaced(benchmark::State& state) {
    const Rozmiar& r = kRozmiary[state.range(0)];
    double najdluzsza = 0;
    long klatki = 0;
    for (auto _ : state) {
        FolderZapisow zapisy(true);
        const auto t0 = std::chrono::steady_clock::now();
        {
            GraWOknie gra(r);
            Tempo tempo;
            klatki = 0;
            najdluzsza = 0;
            // Until the frame that draws the welcome screen first.
            bool powitanie = false;
            while (!powitanie && klatki < 10000) {
                gra.app->runFrame();
                ++klatki;
                powitanie = gra.naPowitaniu();
                if (!powitanie) najdluzsza = std::max(najdluzsza, gra.app->lastFrameMillis());
                if (!powitanie) tempo.czekaj();
            }
            state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
        }
    }
    state.counters["frames"] = static_cast<double>(klatki);
    state.counters["longest_loading_frame_ms"] = najdluzsza;
    state.SetLabel(std::to_string(r.w) + "x" + std::to_string(r.h));
}
BENCHMARK(ColdStartPaced)->DenseRange(0, 1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// The peak resident size, in kB, a command prints as its last line or writes
// as "peak_rss_kb" into a JSON report; 0 when it failed.
long szczytProcesu(const std::string& polecenie, const fs::path& raport = {}) {
    FILE* p = ::popen(polecenie.c_str(), "r");
    if (!p) return 0;
    std::string wyjscie;
    char bufor[256];
    while (std::fgets(bufor, sizeof bufor, p)) wyjscie = bufor;
    if (::pclose(p) != 0) return 0;
    if (raport.empty()) return std::strtol(wyjscie.c_str(), nullptr, 10);
    std::ifstream in(raport);
    const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    return j.is_object() && j.contains("peak_rss_kb") ? j["peak_rss_kb"].get<long>() : 0;
}

void PeakResidentVsBare(benchmark::State& state) {
    const Rozmiar& r = kRozmiary[1];
    const fs::path headless = folderBenchu() / ".." / "gizmaro-headless";
    const fs::path bare = folderBenchu() / "gizmaro_bare_pages";
    const fs::path assety = zbudowaneAssety();
    const fs::path strony = assety / platform::textureFolderName(1.6f);
    long gra = 0, goly = 0;
    for (auto _ : state) {
        FolderZapisow zapisy(false);
        const fs::path raport = zapisy.dir() / "report.json";
        const std::string rozmiar = std::to_string(r.w) + "x" + std::to_string(r.h);
        gra = szczytProcesu(headless.string() + " --assets " + assety.string() + " --store-dir " + zapisy.dir().string() +
                                " --size " + rozmiar + " --dpi 400 --frames 240 --report " + raport.string() + " 2>/dev/null",
                            raport);
        goly = szczytProcesu(bare.string() + " " + rozmiar + " " + strony.string() + " 2>/dev/null");
    }
    if (gra <= 0 || goly <= 0) {
        state.SkipWithError("gizmaro-headless or gizmaro_bare_pages failed");
        return;
    }
    state.counters["game_peak_mb"] = gra / 1024.0;
    state.counters["bare_peak_mb"] = goly / 1024.0;
    state.counters["ratio"] = static_cast<double>(gra) / goly;
}
BENCHMARK(PeakResidentVsBare)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
