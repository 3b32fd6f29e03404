#pragma once

#include "elementy/Obiekt_Fizyczny.h"
#include "elementy/PunktyZaczepu.h"
#include "math/Wek2.h"
#include "math/Katy.h"

#include <chipmunk/chipmunk.h>

#include <vector>

namespace platform::physics {
class Space;
}
class ScenaFizyki;

// Physics base of every element kind: start pose and reset, hits, damage and
// destruction, linking, and the per-frame update of moving obstacles.
class Przeszkoda_Fizyka : public Obiekt_Fizyczny {
public:
    Przeszkoda_Fizyka(SimulationWorker* simulationWorker, int id, double x, double y, double rotation, double skala);

    virtual void update() {}
    virtual void takeHit(double sila);
    // The body leaves its space and DESTROYED is reported.
    virtual void boom();
    virtual void resetHitow();
    // Back to the start pose with every velocity zeroed, into `space`.
    virtual void reset(platform::physics::Space& space);
    // The body at its start pose with every velocity, force and torque zeroed,
    // wherever it is.
    void zatrzymajNaStarcie();
    virtual void odpalAkcje();
    virtual void wykonajAkcje();
    virtual void resetElementowPowiazanych(platform::physics::Space* space);
    virtual void powiazObiekty(Przeszkoda_Fizyka* partner);
    // A carrier cuts its ropes at the end that holds the explosive that has
    // just blown up; any other kind does nothing.
    virtual void odetnijSznurki() {}
    // Scales every shape to `nowaSkala` relative to the scale already applied.
    virtual void skaluj(double nowaSkala);

    // Moves every polygon vertex by (-szer / 2, -wys / 2): the body's origin is
    // the picture box's centre.
    void wysrodkujPolygony();
    // Multiplies every vertex by skala x odwrotnoscSkali.
    void skalujPolygony();
    static double rad2deg(double radians) { return Katy::naStopnie(radians); }
    // pktZaczepu := `punkty` (a kind's list from its table).
    void ustawPunktyZaczepu(const std::vector<Wek2>& punkty);
    // Hook point `nr`; throws std::out_of_range naming the element when it
    // has no such point.
    cpVect punktZaczepu(std::size_t nr) const;
    // How far apart point `pa` of `a` and point `pb` of `b` are on the board,
    // at the bodies' current poses.
    static double odlegloscZaczepow(const Przeszkoda_Fizyka& a, const Przeszkoda_Fizyka& b, cpVect pa, cpVect pb);

    int id = 0;
    double skala = 1.0;
    double odwrotnoscSkali = 1.0;
    std::vector<cpVect> pktZaczepu{{PunktyZaczepu::DOMYSLNY.x, PunktyZaczepu::DOMYSLNY.y}};
    Przeszkoda_Fizyka* obiektPowiazany = nullptr;
    int idObiektPowiazany = -1;
    double wytrzymalosc = 50.0;
    double obrazenia = 0.0;
    double posX = 0.0, posY = 0.0, posRot = 0.0;
    bool dodatkowaAkcja = false;
    double dodatkowaWartoscX = 0.0, dodatkowaWartoscY = 0.0;
    ScenaFizyki* scenaFizyki = nullptr;

private:
    double skalaKsztaltow_ = 1.0;  // shape scale relative to the shapes as built
};
