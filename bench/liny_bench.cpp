// A board heavy with ropes: 8 tied balloons on sagging ropes, 2 chains, 4
// dangling ropes and 40 other bodies. Worker side: one STEP with its
// positions frame against raw Chipmunk stepping an identical space the same
// way (goal: median <= 1 ms and <= 1.15 x raw). Main side: the frame applied
// to every view through the worker link, the connectors re-laid, the culling
// pass and the whole board drawn at 960 x 540 on the headless renderer (goal:
// median <= 4 ms). Both count heap allocations per STEP and per frame
// (goal: 0).

#include "AllocationCounter.h"
#include "GraNaEkranie.h"
#include "Percentiles.h"

#include "Gizmaro.h"
#include "core/Plansza.h"
#include "core/WorkerKomunikator.h"
#include "elementy/LinyTestowe.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "managers/ManagerPlansz.h"
#include "platform/display/DisposalQueue.h"
#include "platform/physics/Space.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/ScenaFizyki.h"
#include "workerSystem/SimulationWorker.h"

#include <SDL.h>
#include <chipmunk/chipmunk_structs.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

// One body of the board. The same list becomes both the catalogue XML for the views and the
// records for the worker, so the ids in a positions frame match the views they move.
struct Element {
    int id;
    std::string rodzaj;  // after "com.zembrikon.elementy."
    double x, y;
    // Id of the body at the other end of the rope, or -1 for none.
    int partner = -1;
};

const char* const BALONY[] = {"dynamiczne::Balon_zielony_powiazany", "dynamiczne::Balon_zolty_powiazany",
                              "dynamiczne::Balon_fioletowy_powiazany", "dynamiczne::Balon_niebieski"};

// Every balloon tied to a yellow anchor on a shelf, the chains and dangling
// ropes hovering, boxes resting on the shelves.
std::vector<Element> plansza() {
    // The id ranges must not overlap: 0 is the ball, 10 to 25 the balloons (even) with their
    // anchors (odd), 40 to 43 the chains with their weights, 50 to 53 the dangling ropes, 60 to 79
    // the shelves and 80 to 99 the boxes.
    std::vector<Element> e{{0, "dynamiczne::Pilka", 30, 30}};
    for (int i = 0; i < 8; ++i) {
        const double x = 60 + i * 110;
        // The fifth value ties the balloon to the anchor pushed next: for i = 3, balloon 16 at x
        // 390 names partner 17, whose anchor stands at x 430.
        e.push_back({10 + 2 * i, BALONY[i % 4], x, 200, 11 + 2 * i});
        e.push_back({11 + 2 * i, "statyczne::Zaczep_zolty", x + 40, 330});
    }
    for (int i = 0; i < 2; ++i) {
        e.push_back({40 + 2 * i, "testy::Lancuchowy", 300.0 + i * 300, 60, 41 + 2 * i});
        e.push_back({41 + 2 * i, "testy::Ciezarek", 310.0 + i * 300, 180});
    }
    for (int i = 0; i < 4; ++i) e.push_back({50 + i, "testy::Zwisajacy", 150.0 + i * 200, 40});
    for (int i = 0; i < 20; ++i) {
        // Two rows of ten: i = 13 gives column 3 of the second row, x 340 and y 480, with its box
        // at y 450.
        const double x = 40 + (i % 10) * 100.0, y = 360 + (i / 10) * 120.0;
        e.push_back({60 + i, "statyczne::Rura_dlugi", x, y});  // shelves
        e.push_back({80 + i, "testy::Ciezarek", x, y - 30});  // boxes on them
    }
    return e;
}

// Writes the elements as a catalogue of one set with one board, in the form ManagerPlansz loads.
std::string katalog(const std::vector<Element>& elementy) {
    std::ostringstream x;
    x << "<applicationData><set nrSetu=\"0\" bitmapaSetu=\"s\" dostepny=\"true\">"
      << "<plansza nrSetu=\"0\" nrPlanszy=\"0\" dostepna=\"true\" wynikMax=\"3000\" wys=\"540\" szer=\"960\">";
    for (const Element& e : elementy) {
        x << "<p k=\"" << e.rodzaj << "\" id=\"" << e.id << "\" x=\"" << e.x << "\" y=\"" << e.y
          << "\" r=\"0\" s=\"1\" w=\"0\"";
        // Id 0 is the ball and -1 means no partner, so the attribute is written for positive ids
        // alone.
        if (e.partner > 0) x << " idObiektPowiazany=\"" << e.partner << "\"";
        x << "/>";
    }
    x << "<g nazwa=\"tlo_niebo\" x=\"0\" y=\"0\" r=\"0\" s=\"1\" w=\"0\" layer=\"tlo\"/>"
      << "<g nazwa=\"wzgorza\" x=\"0\" y=\"300\" r=\"0\" s=\"1\" w=\"0\" layer=\"mid\"/>"
      << "<pilka x=\"30\" y=\"30\"/><dolek x=\"900\" y=\"500\" s=\"1\" r=\"0\"/>"
      << "</plansza></set></applicationData>";
    return x.str();
}

// The worker's side of the same list. Here the class name carries the full prefix, which the
// catalogue's k attribute leaves out; fields not set here keep their defaults.
std::vector<RekordPrzeszkody> rekordy(const std::vector<Element>& elementy) {
    std::vector<RekordPrzeszkody> out;
    for (const Element& e : elementy) {
        RekordPrzeszkody r;
        r.id = e.id;
        r.klasa = "com.zembrikon.elementy." + e.rodzaj;
        r.posX = e.x;
        r.posY = e.y;
        r.idObiektPowiazany = e.partner;
        out.push_back(r);
    }
    return out;
}

// The worker, built from the board's records and started.
struct Worker {
    // The channel and the byte buffer must stay declared before the worker, since members are
    // initialised in order and its initialiser takes both.
    std::shared_ptr<platform::Channel> doMain = std::make_shared<platform::Channel>();
    std::shared_ptr<platform::ByteBuffer> bajty = std::make_shared<platform::ByteBuffer>(1 << 16);
    SimulationWorker worker{doMain, bajty};
    // Kept as a member so that the receiving loop in krok reuses one message instead of making a
    // new one per STEP.
    platform::Message wiadomosc;
    platform::Message step;

    Worker() {
        // Room for the recorded forces up front, so that refilling the list in updateRodzajow need
        // not grow it on this board.
        pchniecia.reserve(64);
        // The test kinds (testy::) are registered before the scene is built from records that name
        // them.
        liny::zarejestruj();
        bench::zbudujIUruchom(worker, rekordy(plansza()), 540);
        step.code = MessageType::STEP;
    }
    cpSpace* raw() { return worker.scenaFizyki().space().raw(); }
    // Raw Chipmunk doing what one STEP asks of the engine, the carriers'
    // lifts given as the steady forces the bridge makes of them.
    void krokSurowy() {
        const int n = ScenaFizyki::SOLVER.substeps;
        // The forces are added again before each substep because Chipmunk clears a body's force
        // and torque once it has integrated its velocity. Added once per frame, they would act for
        // just 1/n of it.
        for (int i = 0; i < n; ++i) {
            for (const Pchniecie& p : pchniecia) {
                p.cialo->f = cpvadd(p.cialo->f, p.sila);
                p.cialo->t += p.moment;
            }
            // The n substeps together cover one CZAS_KLATKI, with the same count the scene's
            // solver settings give.
            cpSpaceStep(raw(), ScenaFizyki::CZAS_KLATKI / n);
        }
    }
    // The kinds' own per-frame work (the lifts), so that the raw copy moves
    // as the scene does.
    void updateRodzajow() {
        // The list is rebuilt after a raw step and used by the next one, so the very first raw
        // step runs without lifts.
        pchniecia.clear();
        for (const auto& e : worker.scenaFizyki().przeszkody) {
            // Elements of other types get no per-frame work here.
            if (e->typ != "przeszkoda-dynamiczna") continue;
            if (const auto* n = dynamic_cast<const Nosiciel_Fizyka*>(e.get())) {
                const cpVect ramie = cpv(n->opis.ramieWyporu, 0);
                const double t = ScenaFizyki::CZAS_KLATKI;
                // An impulse J given over a frame of length t equals the steady force J / t, since
                // n substeps of t / n add up to J again. The torque is the cross product with the
                // horizontal arm: arm 3 and impulse (0, -2) give 3 * -2 = -6, so the torque is -6
                // / t.
                pchniecia.push_back({n->body.raw(), cpvmult(n->impulsWyporu, 1 / t), cpvcross(ramie, n->impulsWyporu) / t});
            } else {
                e->update();
            }
        }
    }
    // A force and torque to hold on one body for a whole frame. The body pointer is borrowed from
    // the scene, which must outlive the list.
    struct Pchniecie {
        cpBody* cialo;
        cpVect sila;
        double moment;
    };
    std::vector<Pchniecie> pchniecia;
    // The frame of one STEP into `ramka` (false when none came).
    bool krok(platform::Message& ramka) {
        worker.onChannelMessage(step);
        bool jest = false;
        // The channel is emptied to the end, so that messages of other kinds do not pile up over
        // thousands of steps. If several positions frames wait, the last one wins.
        while (doMain->tryReceive(wiadomosc)) {
            if (wiadomosc.code == MessageType::POSITIONS) {
                // Swapped, not copied: the caller's old buffer goes back into wiadomosc, and no
                // memory is allocated for the hand-over.
                std::swap(ramka.bytes, wiadomosc.bytes);
                ramka.code = wiadomosc.code;
                jest = true;
            }
        }
        return jest;
    }
};

void BM_StepRopeBoard(benchmark::State& state) {
    // Two separate worlds built from the same records: one is driven by STEP messages, the other
    // stepped directly through Chipmunk.
    Worker scena, surowa;
    platform::Message ramka, odrzut;
    for (int i = 0; i < 600; ++i) {  // settle and warm every buffer
        scena.krok(ramka);
        surowa.krokSurowy();
        surowa.updateRodzajow();
    }
    std::vector<double> krok, surowy;
    // Reserved before the loop, and the size check below stops sampling at capacity instead of
    // letting the vectors grow.
    krok.reserve(1 << 16);
    surowy.reserve(1 << 16);
    std::uint64_t alokacje = 0;
    for (auto _ : state) {
        const auto a0 = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(scena.krok(ramka));
        const auto t1 = std::chrono::steady_clock::now();
        // Read before the raw step, so the count covers the worker's STEP and the draining of its
        // channel, nothing else.
        alokacje += bench::allocationCount() - a0;
        surowa.krokSurowy();
        const auto t2 = std::chrono::steady_clock::now();
        // Runs after t2, so working out the lifts is not charged to the raw side.
        surowa.updateRodzajow();
        if (krok.size() < krok.capacity()) {
            krok.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            surowy.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    state.counters["step_median_us"] = bench::quantile(krok, 0.5);
    state.counters["step_p99_us"] = bench::quantile(krok, 0.99);
    state.counters["raw_median_us"] = bench::quantile(surowy, 0.5);
    // The ratio of the two medians: 575 us against 500 us would give 1.15, the upper bound of the
    // goal.
    state.counters["overhead_ratio"] = bench::quantile(krok, 0.5) / bench::quantile(surowy, 0.5);
    // The floor of 1 avoids dividing by zero when no sample was taken.
    state.counters["allocs_per_step"] = static_cast<double>(alokacje) / static_cast<double>(std::max<std::size_t>(krok.size(), 1));
    state.counters["bodies"] = static_cast<double>(scena.worker.scenaFizyki().space().bodies().size());
}

void BM_FrameRopeBoard(benchmark::State& state) {
    bench::GraNaEkranie gra(960, 540);
    if (!gra.assets) {
        state.SkipWithError("no asset folder");
        return;
    }
    platform::Application* app = gra.app.get();
    Worker worker;
    // The catalogue must be in ManagerPlansz before wczytajPlansze below asks for a board of it.
    ManagerPlansz::wczytajKatalog(katalog(plansza()));
    auto ekran = std::make_unique<platform::Sprite>();
    ekran->setScale(static_cast<float>(1.0 / Gizmaro::skalaEkranu));
    Plansza* p = ekran->addChild(std::make_unique<Plansza>(540, 960));
    platform::Sprite* e = app->stage().addChild(std::move(ekran));
    // Boards are asked for by a number counted from 1, so this is the one whose XML says nrPlanszy
    // 0.
    p->wczytajPlansze(0, 1);
    WorkerKomunikator lacze(platform::Worker::Mode::Inline);
    // The link is handed each frame by a direct call to onChannelMessage. The frames come from the
    // local worker above, not from the link's own.
    lacze.ustawPlansze(p);
    platform::Message ramka;
    // The warm-up runs the same path as the measured loop, so that first-use work falls outside
    // the figures.
    for (int i = 0; i < 120; ++i) {
        worker.krok(ramka);
        lacze.onChannelMessage(ramka);
        app->stage().renderFrame(app->renderSupport());
        SDL_RenderPresent(app->renderer());
    }

    std::vector<double> ms, ukladanie;
    std::uint64_t alokacjeRamki = 0, alokacjeRysowania = 0;
    for (auto _ : state) {
        // Stepping the physics stays before a0 and t0, as this benchmark measures the main side
        // alone.
        worker.krok(ramka);
        const auto a0 = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        lacze.onChannelMessage(ramka);
        const auto a1 = bench::allocationCount();
        const auto t1 = std::chrono::steady_clock::now();
        app->stage().renderFrame(app->renderSupport());
        Uint32 pixel = 0;
        SDL_Rect one{0, 0, 1, 1};
        // SDL queues draw commands; reading back one pixel makes it carry them out, so that t2
        // includes the drawing itself and not just the queueing.
        SDL_RenderReadPixels(app->renderer(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
        benchmark::DoNotOptimize(pixel);
        const auto a2 = bench::allocationCount();
        const auto t2 = std::chrono::steady_clock::now();
        // t1 splits the frame: up to it the positions are applied, after it the board is drawn. ms
        // holds both parts together. These vectors may grow, but outside the counted spans.
        ukladanie.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
        ms.push_back(std::chrono::duration<double, std::milli>(t2 - t0).count());
        SDL_RenderPresent(app->renderer());
        alokacjeRamki += a1 - a0;
        alokacjeRysowania += a2 - a1;
    }
    const double n = static_cast<double>(std::max<std::size_t>(ms.size(), 1));
    state.counters["frame_median_ms"] = bench::quantile(ms, 0.5);
    state.counters["frame_p99_ms"] = bench::quantile(ms, 0.99);
    state.counters["apply_median_ms"] = bench::quantile(ukladanie, 0.5);
    state.counters["apply_allocs_per_frame"] = static_cast<double>(alokacjeRamki) / n;
    state.counters["draw_allocs_per_frame"] = static_cast<double>(alokacjeRysowania) / n;
    state.counters["views"] = static_cast<double>(p->przeszkody.size());
    // The link outlives the board in this function, so its pointer is cleared before the board's
    // parent is destroyed and the disposal queue emptied.
    lacze.ustawPlansze(nullptr);
    e->destroy();
    platform::DisposalQueue::instance().flush();
}

}  // namespace

// A fixed count, well inside the 65536 samples reserved, so that every step is sampled.
BENCHMARK(BM_StepRopeBoard)->Iterations(3000);
BENCHMARK(BM_FrameRopeBoard)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);
