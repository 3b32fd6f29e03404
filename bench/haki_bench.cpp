// The board of 60 hooks on 100-link chains (tests/support/PlanszaHakow.h)
// played headless, as a player opens it, and left before Start: the peak
// resident size of the game process (goal: under 300 MB).

#include "support/FolderAssetow.h"
#include "support/PlanszaHakow.h"

#include <SDL.h>
#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The folder above the one that holds this executable. SDL allocates the base path string, so it
// is freed here, after fs::path has taken its own copy.
fs::path folderBudowy() {
    fs::path root;
    if (char* base = SDL_GetBasePath()) {
        root = fs::path(base) / "..";
        SDL_free(base);
    }
    return root;
}

void BM_SixtyHooksOnHundredLinkChainsBeforeStart(benchmark::State& state) {
    const fs::path budowa = folderBudowy();
    // The process id keeps two runs at the same time apart, and the wipe below clears what a
    // former process with the same id left.
    const fs::path dir = fs::temp_directory_path() / ("gizmaro-bench-haki-" + std::to_string(getpid()));
    fs::remove_all(dir);
    testsupport::folderAssetow(budowa / "assets", dir / "assets", testsupport::katalogPlanszyHakow());
    fs::create_directories(dir / "stores");
    std::ofstream(dir / "stores" / "lifes.json") << R"({"life": 80, "lifeCzasZapisu": 1700000000000})";
    // The cd makes the relative names assets, stores and r.json resolve inside the temporary
    // folder. The game's own output is dropped, so its exit code and r.json are what comes back.
    const std::string cmd = "cd '" + dir.string() + "' && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy '" +
                            (budowa / "gizmaro-headless").string() +
                            "' --size 160x96 --assets assets --store-dir stores --play 0 " +
                            std::to_string(testsupport::kPlanszaHakow) + " --frames 150 --report r.json >/dev/null 2>&1";
    long peak = 0;
    // Stays -1 when no run has reported a figure, so that 0 means a report without worker errors.
    int bledy = -1;
    for (auto _ : state) {
        if (std::system(cmd.c_str()) != 0) {
            state.SkipWithError("the headless run failed");
            break;
        }
        std::ifstream in(dir / "r.json");
        const nlohmann::json r = nlohmann::json::parse(in, nullptr, false);
        peak = r.value("peak_rss_kb", 0L);
        bledy = r.value("worker_errors", -1);
    }
    std::printf("60 hooks on 100-link chains, before Start: peak RSS %.1f MB, %d worker errors\n", peak / 1024.0, bledy);
    state.counters["peak_rss_mb"] = peak / 1024.0;
    state.counters["worker_errors"] = bledy;
    // The error_code overload keeps a failed clean-up from throwing after the figures are taken.
    std::error_code ec;
    fs::remove_all(dir, ec);
}

}  // namespace

// A pass is one whole game process, and a second would overwrite peak rather than add to it.
BENCHMARK(BM_SixtyHooksOnHundredLinkChainsBeforeStart)->Unit(benchmark::kMillisecond)->Iterations(1);
