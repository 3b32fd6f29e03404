#pragma once

#include "platform/app/Application.h"
#include "platform/assets/AssetManager.h"
#include "workerSystem/Rekordy.h"

#include <memory>
#include <vector>

class SimulationWorker;

namespace bench {

// The game's headless window at a size, with the built assets loaded and
// made current while it lives.
struct GraNaEkranie {
    GraNaEkranie(int szer, int wys);
    ~GraNaEkranie();
    GraNaEkranie(const GraNaEkranie&) = delete;
    GraNaEkranie& operator=(const GraNaEkranie&) = delete;

    std::unique_ptr<platform::Application> app;
    std::unique_ptr<platform::AssetManager> assets;  // null: no asset folder
};

// The worker built from `rekordy` on a board `wysokosc` high, and started.
void zbudujIUruchom(SimulationWorker& worker, const std::vector<RekordPrzeszkody>& rekordy, double wysokosc);

}  // namespace bench
