#pragma once

#include "elementy/RejestrKlas.h"

#include <functional>
#include <memory>
#include <string_view>

namespace platform::physics {
class Space;
}
class Przeszkoda_Fizyka;
class Sila_Fizyka;
class SimulationWorker;

// The worker's registry of physics classes: element kinds and forces by their
// class-name text plus "_Fizyka". Filled with every kind when first used.
class RejestrFizyki {
public:
    using FabrykaPrzeszkody = std::function<std::unique_ptr<Przeszkoda_Fizyka>(
        platform::physics::Space& space, SimulationWorker* simulationWorker, int id, double posX, double posY,
        double posRot, double skala, int warstwa, int idObiektPowiazany)>;
    using FabrykaSily =
        std::function<std::unique_ptr<Sila_Fizyka>(SimulationWorker* simulationWorker, unsigned id, double x, double y)>;

    static constexpr std::string_view SUFIKS = "_Fizyka";

    static RejestrFizyki& instance();

    // Factories of kinds whose constructors take the factory's own arguments,
    // so that registering a kind is one line.
    template <class Rodzaj>
    static FabrykaPrzeszkody przeszkoda() {
        return [](platform::physics::Space& space, SimulationWorker* worker, int id, double x, double y, double rot,
                  double skala, int warstwa, int powiazany) {
            return std::make_unique<Rodzaj>(space, worker, id, x, y, rot, skala, warstwa, powiazany);
        };
    }
    template <class Rodzaj>
    static FabrykaSily sila() {
        return [](SimulationWorker* worker, unsigned id, double x, double y) {
            return std::make_unique<Rodzaj>(worker, id, x, y);
        };
    }

    RejestrKlas<FabrykaPrzeszkody> przeszkody;
    RejestrKlas<FabrykaSily> sily;

private:
    RejestrFizyki();
};
