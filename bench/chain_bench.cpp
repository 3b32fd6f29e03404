#include "AllocationCounter.h"
#include "Percentiles.h"
#include "RawChipmunk.h"

#include "support/HangingChain.h"
#include "workerSystem/ScenaFizyki.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

// 30-link chains, each holding a 4.6 kg steel box, in one space with the
// scene's solver: a STEP through the bridge, against raw Chipmunk stepping an
// identical space with the same settings (the same engine steps, iterations,
// biases and joints, Chipmunk's own collision handlers), and the heap
// allocations of the bridge's STEP.
static void chains(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    const auto& solver = ScenaFizyki::SOLVER;
    auto build = [&](fixture::Space& space, std::vector<std::unique_ptr<fixture::HangingChain>>& out) {
        for (int i = 0; i < count; ++i) {
            out.push_back(std::make_unique<fixture::HangingChain>(
                space, fixture::ChainSetup{fixture::ChainSetup::Chain, 30, 4.6, 20.0, cpv(i * 120.0, 0)}));
        }
    };
    fixture::Space bridge({0, 600}, solver);
    fixture::Space copy({0, 600}, solver);
    std::vector<std::unique_ptr<fixture::HangingChain>> a, b;
    build(bridge, a);
    build(copy, b);
    cpSpace* raw = copy.raw();
    bench::useChipmunkHandlers(raw);
    const double h = ScenaFizyki::CZAS_KLATKI / solver.substeps;
    for (int i = 0; i < 120; ++i) {  // swinging, warmed up
        bridge.step(ScenaFizyki::CZAS_KLATKI);
        copy.step(ScenaFizyki::CZAS_KLATKI);
    }
    std::vector<double> step, rawStep;
    step.reserve(1 << 16);
    rawStep.reserve(1 << 16);
    std::uint64_t alokacje = 0;
    for (auto _ : state) {
        const auto a0 = bench::allocationCount();
        const auto t0 = std::chrono::steady_clock::now();
        bridge.step(ScenaFizyki::CZAS_KLATKI);
        const auto t1 = std::chrono::steady_clock::now();
        alokacje += bench::allocationCount() - a0;
        for (int i = 0; i < solver.substeps; ++i) {
            cpSpaceStep(raw, h);
        }
        const auto t2 = std::chrono::steady_clock::now();
        if (step.size() < step.capacity()) {
            step.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
            rawStep.push_back(std::chrono::duration<double, std::micro>(t2 - t1).count());
        }
    }
    state.counters["step_median_us"] = bench::quantile(step, 0.5);
    state.counters["raw_median_us"] = bench::quantile(rawStep, 0.5);
    state.counters["step_per_chain_us"] = bench::quantile(step, 0.5) / count;
    state.counters["overhead_ratio"] = bench::quantile(step, 0.5) / bench::quantile(rawStep, 0.5);
    state.counters["allocs_per_step"] = static_cast<double>(alokacje) / static_cast<double>(state.iterations());
}
BENCHMARK(chains)->Name("BM_ChainsHoldingSteelBoxes")->Arg(1)->Arg(8)->Iterations(3000);
