// Boards no level holds but a catalogue could, played by the game on the
// headless renderer with the worker inline: 800 boxes in 40 heaps of 20 on
// one spot each (every box overlapping the 19 others of its heap), the same
// 800 boxes all on one spot, and 500 bombs on one spot. Each frame is a STEP
// (every touching pair begins at once, boxes break, bombs blow each other up)
// with its positions frame applied to every view and the board drawn. Prints
// the median and the slowest frame and STEP in milliseconds (goal for the
// heaps: every STEP within 50) and the worker errors (0). On one spot the engine's own
// contact solving dominates: tens of thousands of arbiters for the boxes,
// two million for the four-shape bombs.

#include "GraNaEkranie.h"
#include "Percentiles.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "managers/ManagerPlansz.h"
#include "platform/display/DisposalQueue.h"
#include "support/Tlok.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int kKlatek = 120;         // two seconds of play
constexpr int kKlatekJednegoMiejsca = 10;  // the first frames, the heaviest

void graj(benchmark::State& state, const std::string& rodzaj, int ile, int kupki) {
    bench::GraNaEkranie gra(960, 540);
    if (!gra.assets) {
        state.SkipWithError("no asset folder");
        return;
    }
    platform::Application* app = gra.app.get();
    ManagerPlansz::wczytajKatalog(testsupport::tlok(rodzaj, ile, kupki));
    WorkerKomunikator lacze(platform::Worker::Mode::Inline);
    auto ekran = std::make_unique<platform::Sprite>();
    ekran->setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    Plansza* p = ekran->addChild(std::make_unique<Plansza>(540, 960));
    platform::Sprite* e = app->stage().addChild(std::move(ekran));
    p->ustawKomunikator(&lacze);
    lacze.ustawPlansze(p);
    p->wczytajPlansze(0, 1);
    lacze.odbierzWiadomosci();
    p->startGry();

    std::vector<double> ms, krok;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        app->stage().advanceTime(1.0 / 60.0);  // the board sends its STEP, handled inline
        krok.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        lacze.odbierzWiadomosci();
        app->stage().renderFrame(app->renderSupport());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(app->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
        SDL_RenderPresent(app->renderer());
    }
    state.counters["frame_median_ms"] = bench::quantile(ms, 0.5);
    state.counters["frame_max_ms"] = ms.empty() ? 0.0 : *std::max_element(ms.begin(), ms.end());
    state.counters["step_median_ms"] = bench::quantile(krok, 0.5);
    state.counters["step_max_ms"] = krok.empty() ? 0.0 : *std::max_element(krok.begin(), krok.end());
    state.counters["worker_errors"] = lacze.liczbaBledow();
    state.counters["views"] = static_cast<double>(p->przeszkody.size());
    lacze.ustawPlansze(nullptr);
    e->destroy();
    platform::DisposalQueue::instance().flush();
}

void BM_FrameOverlappingBoxes(benchmark::State& state) { graj(state, "dynamiczne::Box", 800, 40); }
void BM_FrameBoxesOnOneSpot(benchmark::State& state) { graj(state, "dynamiczne::Box", 800, 1); }
void BM_FrameBombsOnOneSpot(benchmark::State& state) { graj(state, "dynamiczne::Bomb", 500, 1); }

}  // namespace

BENCHMARK(BM_FrameOverlappingBoxes)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlatek);
BENCHMARK(BM_FrameBoxesOnOneSpot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlatekJednegoMiejsca);
BENCHMARK(BM_FrameBombsOnOneSpot)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(kKlatekJednegoMiejsca);
