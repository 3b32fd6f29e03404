// One main-thread frame of a board at 960 x 540 on the headless renderer: a
// positions frame applied to every element view, the follow-up and culling
// passes, and the whole board drawn with real art; on the heaviest shipped
// board and on a synthetic one far heavier. Prints the median and p99
// milliseconds (goal: median <= 4, p99 <= 8).

#include "GraNaEkranie.h"
#include "Percentiles.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "elementy/Przeszkoda_Widok.h"
#include "managers/ManagerPlansz.h"
#include "platform/assets/AssetManager.h"
#include "platform/display/DisposalQueue.h"

#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Twelve columns by five rows in ciezkaPlansza, so 60 fills the grid exactly.
constexpr int kScenerii = 60;
constexpr int kObrazow = 40;
constexpr int kIkonek = 6;

// A board larger than the window, full of scenery, pictures and pick-ups.
std::string ciezkaPlansza() {
    // Used in turn, which gives ten of each kind.
    const char* scenografia[] = {"Chmura_1", "Chmura_4", "Chmura_6", "Rura_dlugi", "Rura_katDlugi", "Zaczep_zolty"};
    // Bushes and grass are listed twice, so the 40 pictures come out as 8 trees, 16 bushes and 16
    // patches of grass.
    const char* obrazy[] = {"drzewo", "krzak", "trawa", "krzak", "trawa"};
    std::ostringstream x;
    // Everything is derived from the loop index, without random numbers, so the board is the same
    // on each run. Scenery ids start at 1.
    x << "<applicationData><set nrSetu=\"0\" bitmapaSetu=\"s\" dostepny=\"true\">"
      << "<plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\" wynikMax=\"3000\" wys=\"960\" szer=\"1600\">";
    for (int i = 0; i < kScenerii; ++i)
        x << "<p k=\"statyczne::" << scenografia[i % 6] << "\" id=\"" << i + 1 << "\" x=\"" << 60 + (i % 12) * 125
          << "\" y=\"" << 100 + (i / 12) * 170 << "\" r=\"" << (i * 37) % 360 << "\" s=\"1\" w=\"" << i << "\"/>";
    // One sky, two rows of hills, then bushes, trees and grass.
    x << "<g nazwa=\"tlo_niebo\" x=\"0\" y=\"0\" r=\"0\" s=\"2\" w=\"0\" layer=\"tlo\"/>";
    // x goes 0, 500, 1000, 1500 while y alternates between 500 and 650.
    for (int i = 0; i < 4; ++i)
        x << "<g nazwa=\"wzgorza\" x=\"" << i * 500 << "\" y=\"" << 500 + (i % 2) * 150
          << "\" r=\"0\" s=\"1\" w=\"" << i << "\" layer=\"mid\"/>";
    // The steps of 97 and 53 wrap around and scatter the pictures: i = 16 lands at x 1552 % 1500 =
    // 52 and y 200 + 848 % 700 = 348.
    for (int i = 0; i < kObrazow; ++i)
        x << "<g nazwa=\"" << obrazy[i % 5] << "\" x=\"" << (i * 97) % 1500 << "\" y=\"" << 200 + (i * 53) % 700
          << "\" r=\"0\" s=\"1\" w=\"" << i << "\" layer=\"front\"/>";
    x << "<pilka x=\"200\" y=\"80\"/><dolek x=\"1500\" y=\"900\" s=\"1\" r=\"0\"/><dostepnaSilaIle ile=\"3\"/>";
    // Odd indices give Serce and even ones Bateria, three of each, 230 apart in x.
    for (int i = 0; i < kIkonek; ++i)
        x << "<pIkonki k=\"" << (i % 2 ? "Serce" : "Bateria") << "\" x=\"" << 150 + i * 230 << "\" y=\"" << 300 + (i % 3) * 200
          << "\"/>";
    x << "</plansza></set></applicationData>";
    return x.str();
}

// Reads back one pixel so that SDL carries out its queued draw commands within the timed frame. It
// has to come before the present, after which the back buffer's contents are no longer defined.
void finish(SDL_Renderer* r) {
    Uint32 pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    SDL_RenderReadPixels(r, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    benchmark::DoNotOptimize(pixel);
}

// The shipped board with the most elements, pictures and pick-ups, or none.
bool najciezszaZKatalogu(platform::AssetManager& assets, unsigned& set, unsigned& nr) {
    // Null when the asset is absent; the caller then skips the benchmark.
    const std::vector<std::uint8_t>* appData = assets.bytes("appData");
    if (!appData) return false;
    std::optional<std::string> xml = ManagerPlansz::odszyfrujKatalog(std::string(appData->begin(), appData->end()));
    // Loading replaces the catalogue held by ManagerPlansz, and the loop below and the later
    // wczytajPlansze both read it from there.
    if (!xml || !ManagerPlansz::wczytajKatalog(*xml)) return false;
    std::size_t najwiecej = 0;
    for (unsigned s = 0; s < ManagerPlansz::ileSetow(); ++s)
        for (unsigned n = 1; n <= ManagerPlansz::ilePlansz(s); ++n) {
            const DanePlanszy* d = ManagerPlansz::dane(s, n);
            const std::size_t ile = d->przeszkody.size() + d->grafiki.size() + d->przeszkodyIkonki.size();
            // The strict comparison keeps the first of equally heavy boards. A catalogue with no
            // elements leaves najwiecej at 0, so the function returns false with set and nr
            // untouched.
            if (ile > najwiecej) {
                najwiecej = ile;
                set = s;
                nr = n;
            }
        }
    return najwiecej > 0;
}

// `shipped`: the heaviest shipped board; otherwise a synthetic board far
// heavier than any shipped one.
void klatkaPlanszy(benchmark::State& state, bool shipped) {
    bench::GraNaEkranie gra(960, 540);
    if (!gra.assets) {
        state.SkipWithError("no asset folder");
        return;
    }
    platform::Application* app = gra.app.get();
    platform::AssetManager* assets = gra.assets.get();
    // These values already name the single board of the synthetic catalogue; the shipped case
    // overwrites them.
    unsigned set = 0, nr = 1;
    if (shipped) {
        if (!najciezszaZKatalogu(*assets, set, nr)) {
            state.SkipWithError("no shipped catalogue");
            return;
        }
    } else {
        ManagerPlansz::wczytajKatalog(ciezkaPlansza());
    }
    auto ekran = std::make_unique<platform::Sprite>();
    ekran->setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    Plansza* plansza = ekran->addChild(std::make_unique<Plansza>(480, 800));
    platform::Sprite* e = app->stage().addChild(std::move(ekran));
    plansza->wczytajPlansze(set, nr);
    // Moves the synthetic board up and left, so that part of it lies beyond those edges and the
    // culling pass has something to hide.
    if (!shipped) plansza->setPosition(-300.0f, -200.0f);

    std::vector<double> ms;
    int klatka = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        ++klatka;
        // Stands in for a worker's positions frame. The id shifts the phase, so the elements do
        // not swing together: frame 20 and id 3 give a = 4, an angle of 0.04 and offsets of at
        // most 3 on each axis.
        for (const auto& [id, w] : plansza->przeszkody) {
            const double a = 0.05 * klatka + id;
            plansza->ustawPrzeszkode(id, w->posX + 3 * std::sin(a), w->posY + 3 * std::cos(a), 0.01 * a, 1.0);
        }
        // The horizontal speed swings between -700 and 700, so the ball's direction changes sign
        // during the run.
        plansza->ustawPredkoscPilki(700 * std::sin(0.1 * klatka), 400.0);
        // The order matters: the follow-up pass works on the positions just set, and visibility is
        // settled before the frame is drawn.
        plansza->odswiezPrzeszkody();
        plansza->odswiezWidocznosc();
        app->stage().renderFrame(app->renderSupport());
        finish(app->renderer());
        SDL_RenderPresent(app->renderer());
        // The present is part of this time, since the clock is read after it.
        ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["frame_median_ms"] = bench::quantile(ms, 0.5);
    state.counters["frame_p99_ms"] = bench::quantile(ms, 0.99);
    state.counters["views"] = static_cast<double>(plansza->przeszkody.size());
    state.counters["pictures"] = static_cast<double>(plansza->grafiki.size());
    state.counters["draw_calls"] = app->renderSupport().drawCalls();
    // The board goes with its parent sprite, and the queue is flushed while the application in gra
    // still exists.
    e->destroy();
    platform::DisposalQueue::instance().flush();
}

void KlatkaNajciezszejPlanszy(benchmark::State& state) { klatkaPlanszy(state, true); }
void KlatkaPlanszyObciazonej(benchmark::State& state) { klatkaPlanszy(state, false); }

}  // namespace

// Wall-clock time decides how long each run lasts, at least two seconds.
BENCHMARK(KlatkaNajciezszejPlanszy)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
BENCHMARK(KlatkaPlanszyObciazonej)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
