#include "elementy/RejestrFizyki.h"

#include "elementy/dynamiczne/Pilka_Fizyka.h"
#include "elementy/sily/Pochylnia_Fizyka.h"
#include "elementy/sily/Sprezyna_Fizyka.h"
#include "elementy/statyczne/Scenografia.h"
#include "elementy/statyczne/Scenografia_Fizyka.h"

#include <string>

RejestrFizyki& RejestrFizyki::instance() {
    static RejestrFizyki rejestr;
    return rejestr;
}

RejestrFizyki::RejestrFizyki() {
    przeszkody.zarejestruj("com.zembrikon.elementy.dynamiczne::Pilka_Fizyka",
                           [](platform::physics::Space& space, SimulationWorker* worker, int id, double x, double y,
                              double rot, double skala, int warstwa, int powiazany) {
                               return std::make_unique<Pilka_Fizyka>(space, worker, id, x, y, rot, skala, warstwa,
                                                                     powiazany);
                           });
    for (const OpisScenografii& opis : Scenografia::rodzaje()) {
        przeszkody.zarejestruj(Scenografia::PAKIET + opis.rodzaj + std::string(SUFIKS),
                               [&opis](platform::physics::Space& space, SimulationWorker* worker, int id, double x,
                                       double y, double rot, double skala, int warstwa, int powiazany) {
                                   return std::make_unique<Scenografia_Fizyka>(opis, space, worker, id, x, y, rot,
                                                                               skala, warstwa, powiazany);
                               });
    }
    sily.zarejestruj("com.zembrikon.elementy.sily.Sprezyna_Fizyka", [](SimulationWorker* worker, unsigned id, double x,
                                                                        double y) {
        return std::make_unique<Sprezyna_Fizyka>(worker, id, x, y);
    });
    sily.zarejestruj("com.zembrikon.elementy.sily.Pochylnia_Fizyka", [](SimulationWorker* worker, unsigned id, double x,
                                                                         double y) {
        return std::make_unique<Pochylnia_Fizyka>(worker, id, x, y);
    });
}
