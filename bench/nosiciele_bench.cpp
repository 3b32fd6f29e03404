// The carriers on their loads (tests/support/NosicieleNaLadunkach.h), 10 s
// each through the worker: how far the worst joint of their ropes ends from
// its length or range, and the most force any of those joints carried over a
// STEP, per carrier and over the table. Figures, not timings.

#include "support/NosicieleNaLadunkach.h"

#include "elementy/LinyTestowe.h"
#include "elementy/dynamiczne/Nosiciel_Fizyka.h"
#include "platform/worker/ByteBuffer.h"
#include "platform/worker/Channel.h"
#include "platform/worker/Message.h"
#include "workerSystem/MessageType.h"
#include "workerSystem/ScenaFizyki.h"
#include "workerSystem/SimulationWorker.h"

#include "GraNaEkranie.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

void BM_CarrierTable(benchmark::State& state) {
    liny::zarejestruj();
    double najgorszy = 0, najwiekszaSila = 0;
    for (auto _ : state) {
        for (const fixture::NosicielNaLadunku& n : fixture::nosicieleNaLadunkach()) {
            auto doMain = std::make_shared<platform::Channel>();
            SimulationWorker worker(doMain, std::make_shared<platform::ByteBuffer>(1 << 16));
            bench::zbudujIUruchom(worker, n.rekordy, 5000);
            const auto& nosiciel =
                dynamic_cast<const Nosiciel_Fizyka&>(*worker.scenaFizyki().znajdzPrzeszkode(n.nosiciel));
            platform::Message step, odebrana;
            step.code = MessageType::STEP;
            double sila = 0;
            for (int i = 0; i < 600; ++i) {
                worker.onChannelMessage(step);
                while (doMain->tryReceive(odebrana)) {
                }
                for (const auto& l : nosiciel.liny)
                    for (const auto& j : l->jointy)
                        if (j->active()) sila = std::max(sila, j->force());
            }
            double blad = 0;
            for (const auto& l : nosiciel.liny) blad = std::max(blad, fixture::bladLiny(*l));
            std::printf("carrier %-26s settle %.3f px, peak joint force %.0f\n", n.nazwa, blad, sila);
            najgorszy = std::max(najgorszy, blad);
            najwiekszaSila = std::max(najwiekszaSila, sila);
        }
    }
    state.counters["settle_px_max"] = najgorszy;
    state.counters["peak_joint_force"] = najwiekszaSila;
}

}  // namespace

BENCHMARK(BM_CarrierTable)->Unit(benchmark::kMillisecond)->Iterations(1);
