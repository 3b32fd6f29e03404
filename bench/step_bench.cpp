#include "AllocationCounter.h"
#include "GraNaEkranie.h"
#include "Percentiles.h"
#include "RawChipmunk.h"

#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/RejestrFizyki.h"
#include "platform/physics/Space.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/Rekordy.h"
#include "workerSystem/ScenaFizyki.h"
#include "workerSystem/SimulationWorker.h"
#include "math/Konwersja.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

using platform::physics::BodyType;

namespace {

std::vector<cpVect> prostokat(double w, double h) { return {{0, 0}, {w, 0}, {w, h}, {0, h}}; }

// Benchmark-only kinds: a 20 x 20 dynamic box and a 60 x 12 static piece.
class Pudlo : public Przeszkoda_Fizyka {
public:
    Pudlo(SimulationWorker* w, int id, double x, double y, double r, double s) : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 20;
        wys = 20;
        polygony = {prostokat(szer, wys)};
        typ = "dynamiczna";
        wysrodkujPolygony();
        utworzCialo(BodyType::Dynamic);
    }
};

class PudloStalowe : public Pudlo {
public:
    PudloStalowe(SimulationWorker* w, int id, double x, double y, double r, double s) : Pudlo(w, id, x, y, r, s) {
        material = "stal";
    }
};

class Polka : public Przeszkoda_Fizyka {
public:
    Polka(SimulationWorker* w, int id, double x, double y, double r, double s) : Przeszkoda_Fizyka(w, id, x, y, r, s) {
        szer = 60;
        wys = 12;
        polygony = {prostokat(szer, wys)};
        typ = "statyk";
        wysrodkujPolygony();
        skalujPolygony();
        utworzCialo(BodyType::Static);
    }
};

template <class T>
RejestrFizyki::FabrykaPrzeszkody fabryka() {
    return [](platform::physics::Space&, SimulationWorker* w, int id, double x, double y, double r, double s, int,
              int) { return std::make_unique<T>(w, id, x, y, r, s); };
}

RekordPrzeszkody rekord(int id, const std::string& klasa, double x, double y, double rot = 0, double skala = 1) {
    RekordPrzeszkody r;
    r.id = id;
    r.klasa = klasa;
    r.posX = x;
    r.posY = y;
    r.posRot = rot;
    r.skala = skala;
    return r;
}

// The ball, 300 boxes in a heap over a floor (every third of steel when
// `stalowe`), 100 static pieces.
std::vector<RekordPrzeszkody> ciezkaPlansza(bool stalowe = false) {
    auto& r = RejestrFizyki::instance();
    r.przeszkody.zarejestruj("bench.dynamiczne::Pudlo_Fizyka", fabryka<Pudlo>());
    r.przeszkody.zarejestruj("bench.dynamiczne::PudloStalowe_Fizyka", fabryka<PudloStalowe>());
    r.przeszkody.zarejestruj("bench.statyczne::Polka_Fizyka", fabryka<Polka>());
    std::vector<RekordPrzeszkody> out;
    auto dodaj = [&](int id, const char* klasa, double x, double y, double rot) { out.push_back(rekord(id, klasa, x, y, rot)); };
    dodaj(0, "com.zembrikon.elementy.dynamiczne::Pilka", 40, 100, 0);
    for (int i = 0; i < 300; ++i) {
        dodaj(100 + i, stalowe && i % 3 == 0 ? "bench.dynamiczne::PudloStalowe" : "bench.dynamiczne::Pudlo",
              120 + (i % 30) * 24.0, 900 - (i / 30) * 24.0, 0.01 * (i % 7));
    }
    for (int i = 0; i < 60; ++i) {  // the floor
        dodaj(1000 + i, "bench.statyczne::Polka", 30 + i * 58.0, 1000, 0);
    }
    for (int i = 0; i < 40; ++i) {  // walls and shelves
        dodaj(2000 + i, "bench.statyczne::Polka", i < 20 ? 0.0 : 3600.0, 1000 - (i % 20) * 60.0, 1.5708);
    }
    return out;
}

struct Strona {
    std::shared_ptr<platform::Channel> doMain = std::make_shared<platform::Channel>();
    std::shared_ptr<platform::ByteBuffer> bajty = std::make_shared<platform::ByteBuffer>(1 << 16);
    SimulationWorker worker{doMain, bajty};
    platform::Message wiadomosc;
    platform::ByteBuffer ramka{1 << 16};

    explicit Strona(const std::vector<RekordPrzeszkody>& plansza) { bench::zbudujIUruchom(worker, plansza, 2000); }
    // ADD_FORCE (and CREATE_DEFORMERS for a slowing field), then its pose.
    void postaw(int id, const char* klasa, double x, double y, double rot) {
        platform::ByteBuffer b;
        Rekordy::zapiszSile(b, id, klasa, x, y);
        platform::Message m;
        m.code = MessageType::ADD_FORCE;
        m.bytes.assign(b.bytes().begin(), b.bytes().end());
        worker.onChannelMessage(m);
        b.clear();
        Rekordy::zapiszPozycjeSily(b, {id, x, y, rot});
        m.code = MessageType::UPDATE_FORCE;
        m.bytes.assign(b.bytes().begin(), b.bytes().end());
        worker.onChannelMessage(m);
        if (std::string_view(klasa).ends_with("Spowalniacz")) {
            platform::Message d;
            d.code = MessageType::CREATE_DEFORMERS;
            d.values[0] = id;
            d.valueCount = 1;
            worker.onChannelMessage(d);
        }
    }
    // The main side's work on a frame: decode every record.
    double odbierz() {
        double suma = 0;
        while (doMain->tryReceive(wiadomosc)) {
            if (wiadomosc.code != MessageType::POSITIONS) {
                continue;
            }
            ramka.swapBytes(wiadomosc.bytes);
            const int n = ramka.readShort();
            for (int i = 0; i < n; ++i) {
                suma += ramka.readInt();
                suma += ramka.readFloat() + ramka.readFloat() + ramka.readFloat() + ramka.readFloat();
            }
            suma += ramka.readFloat() + ramka.readFloat();
        }
        return suma;
    }
};

// A STEP as raw Chipmunk takes it with the scene's solver: SOLVER.substeps
// engine steps.
void surowyKrok(cpSpace* raw) {
    const double h = ScenaFizyki::CZAS_KLATKI / ScenaFizyki::SOLVER.substeps;
    for (int i = 0; i < ScenaFizyki::SOLVER.substeps; ++i) {
        cpSpaceStep(raw, h);
    }
}

// The placed forces' work on the raw copy, outside its timing, so that both
// copies go through the same states.
void silyBezPomiaru(Strona& surowa) {
    for (auto& [id, s] : surowa.worker.scenaFizyki().sily) s->update();
}

// One STEP with its positions frame (worker side, then main-side decoding),
// against raw Chipmunk stepping an identical space through the same engine
// steps (two sub-steps of the scene's solver) with its own collision
// handlers.
void mierzKroki(benchmark::State& state, Strona& scena, Strona& surowa, int rozgrzewka = 600) {
    bench::useChipmunkHandlers(surowa.worker.scenaFizyki().space().raw(), {ScenaFizyki::typKolizji});
    platform::Message step;
    step.code = MessageType::STEP;
    for (int i = 0; i < rozgrzewka; ++i) {  // let the heap settle and warm every buffer
        scena.worker.onChannelMessage(step);
        scena.odbierz();
        surowyKrok(surowa.worker.scenaFizyki().space().raw());
        silyBezPomiaru(surowa);
        surowa.odbierz();
    }
    std::vector<double> krok, surowy;
    krok.reserve(1 << 16);
    surowy.reserve(1 << 16);
    std::uint64_t alokacjeWorkera = 0, alokacjeMain = 0, alokacjeSurowe = 0, alokacjeSil = 0;
    cpSpace* raw = surowa.worker.scenaFizyki().space().raw();
    for (auto _ : state) {
        const auto a0 = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        scena.worker.onChannelMessage(step);
        const auto a1 = bench::allocationCount();
        benchmark::DoNotOptimize(scena.odbierz());
        const auto t1 = std::chrono::steady_clock::now();
        const auto a2 = bench::allocationCount();
        surowyKrok(raw);
        const auto t2 = std::chrono::steady_clock::now();
        const auto a3 = bench::allocationCount();
        silyBezPomiaru(surowa);
        alokacjeSil += bench::allocationCount() - a3;
        surowa.odbierz();  // the copy's own reports, so its channel never grows inside the raw timing
        alokacjeSurowe += a3 - a2;
        alokacjeWorkera += a1 - a0;
        alokacjeMain += a2 - a1;
        if (krok.size() < krok.capacity()) {
            krok.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            surowy.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    const double n = static_cast<double>(std::max<std::size_t>(krok.size(), 1));
    state.counters["step_median_us"] = bench::quantile(krok, 0.5);
    state.counters["step_p99_us"] = bench::quantile(krok, 0.99);
    state.counters["raw_median_us"] = bench::quantile(surowy, 0.5);
    state.counters["raw_p99_us"] = bench::quantile(surowy, 0.99);
    state.counters["overhead_ratio"] = bench::quantile(krok, 0.5) / bench::quantile(surowy, 0.5);
    state.counters["worker_allocs_per_step"] = static_cast<double>(alokacjeWorkera) / n;
    state.counters["main_allocs_per_step"] = static_cast<double>(alokacjeMain) / n;
    state.counters["raw_allocs_per_step"] = static_cast<double>(alokacjeSurowe) / n;
    // The forces' own update, measured on the raw copy.
    state.counters["forces_allocs_per_step"] = static_cast<double>(alokacjeSil) / n;
}

}  // namespace

static void BM_StepHeavyBoard(benchmark::State& state) {
    const auto plansza = ciezkaPlansza();
    Strona scena(plansza);
    Strona surowa(plansza);
    mierzKroki(state, scena, surowa);
}
BENCHMARK(BM_StepHeavyBoard)->Iterations(3000);

// The same board, a third of its boxes steel, with two magnets, two fans and a
// slowing field placed at the heap. The raw copy has the same bodies (the fans'
// housings included) and goes through the same states: the forces' work is
// done on it too, outside its timing.
static void BM_StepHeavyBoardWithForces(benchmark::State& state) {
    const auto plansza = ciezkaPlansza(true);
    Strona scena(plansza);
    Strona surowa(plansza);
    for (Strona* s : {&scena, &surowa}) {
        s->postaw(0, "com.zembrikon.elementy.sily.Magnes", 250, 760, 3.14159);     // lanes up, over the heap
        s->postaw(1, "com.zembrikon.elementy.sily.Magnes", 650, 760, 3.14159);
        s->postaw(2, "com.zembrikon.elementy.sily.Wiatrak", 80, 960, 3.14159);     // blowing at both sides
        s->postaw(3, "com.zembrikon.elementy.sily.Wiatrak", 860, 960, 0);
        s->postaw(4, "com.zembrikon.elementy.sily.Spowalniacz", 450, 880, 0);      // inside the heap
    }
    mierzKroki(state, scena, surowa, 3000);
}
BENCHMARK(BM_StepHeavyBoardWithForces)->Iterations(3000);

namespace {

// 100 small wooden boxes stacked five high in two blocks on a floor of long
// pipes, and 4 TNT crates between and beside them, dropped from 30 to 250 px:
// each goes off where it lands, flinging the boxes, which break on what they
// hit. With `spadek` false the crates stand on the floor and nothing happens.
std::vector<RekordPrzeszkody> planszaWybuchow(bool spadek, std::vector<int>& idTnt) {
    std::vector<RekordPrzeszkody> out;
    auto dodaj = [&](int id, const std::string& klasa, double x, double y, double skala = 1) {
        out.push_back(rekord(id, klasa, x, y, 0, skala));
    };
    const std::string D = "com.zembrikon.elementy.dynamiczne::", S = "com.zembrikon.elementy.statyczne::";
    constexpr double gora = 1000 - 4 * 12;  // the top of a long pipe at scale 4
    dodaj(0, D + "Pilka", 1400, gora - 10.5);
    for (int i = 0; i < 3; ++i) dodaj(1 + i, S + "Rura_dlugi", 300 + 470 * i, 1000, 4);
    for (int i = 0; i < 100; ++i) {
        const int kolumna = i % 20, rzad = i / 20;
        const double x = kolumna < 10 ? 100 + 40 * kolumna : 700 + 40 * (kolumna - 10);
        dodaj(10 + i, D + "Box_maly", x, gora - 15 - 30 * rzad);
    }
    const double tnt[][2] = {{520, 30}, {580, 80}, {640, 150}, {1150, 250}};
    for (int i = 0; i < 4; ++i) {
        idTnt.push_back(200 + i);
        dodaj(200 + i, D + "Tnt", tnt[i][0], gora - 30.5 - (spadek ? tnt[i][1] : 0));
    }
    return out;
}

double srednia(const std::vector<double>& v) {
    double s = 0;
    for (double x : v) s += x;
    return v.empty() ? 0.0 : s / static_cast<double>(v.size());
}

}  // namespace

// The STEPs in which crates go off, against the other STEPs of the same
// attempts (each iteration one attempt of 90 STEPs after a reset, so every
// attempt starts in a new space) and against the same board at rest, its
// crates standing, stepped on in one space: its steady-state STEP allocates
// nothing.
static void BM_StepWithABlast(benchmark::State& state) {
    std::vector<int> idTnt, stojace;
    Strona scena(planszaWybuchow(true, idTnt));
    Strona spokojna(planszaWybuchow(false, stojace));
    platform::Message step, reset, start;
    step.code = MessageType::STEP;
    reset.code = MessageType::RESET;
    start.code = MessageType::START;
    std::vector<double> wybuch, bezWybuchu, poWybuchu, spokoj, alokacjeSpokoju;
    for (int i = 0; i < 600; ++i) {
        spokojna.worker.onChannelMessage(step);
        spokojna.odbierz();
    }
    std::size_t wybuchow = 0, prob = 0;
    for (auto _ : state) {
        for (int k = 0; k < 20; ++k) {
            const auto a0 = bench::allocationCount();
            const auto t0 = std::chrono::steady_clock::now();
            spokojna.worker.onChannelMessage(step);
            const auto t1 = std::chrono::steady_clock::now();
            alokacjeSpokoju.push_back(static_cast<double>(bench::allocationCount() - a0));
            spokoj.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            spokojna.odbierz();
        }
        scena.worker.onChannelMessage(reset);
        scena.worker.onChannelMessage(start);
        scena.odbierz();
        bool poprzedni = false;
        for (int k = 0; k < 90; ++k) {
            const auto t0 = std::chrono::steady_clock::now();
            scena.worker.onChannelMessage(step);
            const auto t1 = std::chrono::steady_clock::now();
            bool teraz = false;
            while (scena.doMain->tryReceive(scena.wiadomosc)) {
                const platform::Message& m = scena.wiadomosc;
                if (m.code == MessageType::DESTROYED &&
                    std::find(idTnt.begin(), idTnt.end(), Konwersja::naInt32(m.value(0))) != idTnt.end()) {
                    teraz = true;
                    ++wybuchow;
                }
            }
            const double us = std::chrono::duration<double, std::micro>(t1 - t0).count();
            (teraz ? wybuch : bezWybuchu).push_back(us);
            if (poprzedni && !teraz) poWybuchu.push_back(us);
            poprzedni = teraz;
        }
        ++prob;
    }
    state.counters["blasts_per_attempt"] =
        static_cast<double>(wybuchow) / static_cast<double>(std::max<std::size_t>(prob, 1));
    state.counters["blast_step_median_us"] = bench::quantile(wybuch, 0.5);
    state.counters["plain_step_median_us"] = bench::quantile(bezWybuchu, 0.5);
    state.counters["step_after_blast_median_us"] = bench::quantile(poWybuchu, 0.5);
    state.counters["blast_to_plain_ratio"] = bench::quantile(wybuch, 0.5) / bench::quantile(bezWybuchu, 0.5);
    state.counters["resting_step_median_us"] = bench::quantile(spokoj, 0.5);
    state.counters["resting_allocs_per_step"] = srednia(alokacjeSpokoju);
}
BENCHMARK(BM_StepWithABlast)->Iterations(200);
