#pragma once

#include "deformatory/Deformator_Spowalniacz.h"
#include "elementy/Przeszkoda_Fizyka.h"
#include "elementy/Sila_Fizyka.h"
#include "platform/physics/Body.h"
#include "platform/physics/Space.h"
#include "workerSystem/Rekordy.h"
#include "math/Katy.h"

#include <chipmunk/chipmunk.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class SimulationWorker;

// The worker's one physics scene: builds the board from its records, steps
// it, writes the positions frames, resets, and adds, moves and removes forces.
class ScenaFizyki {
public:
    // One physics step; a STEP is two of them, stepped at once as
    // CZAS_KLATKI, so that a joint is judged for its break over the STEP.
    static constexpr double KROK = 1.0 / 120.0;
    static constexpr double CZAS_KLATKI = 2 * KROK;
    // How a STEP is solved; chosen by measurement (physics README): four
    // engine steps of 1/240 s with 12 iterations each (each physics step's
    // 10 velocity and 14 position passes), soft joint error correction, and
    // no contacts between two bodies a joint holds together.
    static constexpr platform::physics::Solver SOLVER{
        .iterations = 12, .substeps = 4, .jointErrorBias = 0.5, .jointedBodiesCollide = false};
    static constexpr cpCollisionType typKolizji = 1;

    explicit ScenaFizyki(SimulationWorker& simulationWorker);
    ~ScenaFizyki();
    ScenaFizyki(const ScenaFizyki&) = delete;
    ScenaFizyki& operator=(const ScenaFizyki&) = delete;

    void wyczyscScene();
    void utworzElementy(const std::vector<RekordPrzeszkody>& rekordy);
    void startGry();
    // The STEP's two physics steps, the forces' update, then the positions
    // frame.
    void update();
    // RESET_DONE first, then the new space with everything back, filled in
    // the order and at the poses the last attempt's space was when it
    // started, so that the retry steps exactly as that attempt did.
    void resetujScene();
    void utworzSila(int id, const std::string& klasa, double x, double y);
    void usunSila(int id);
    void updateSila(int id, double x, double y, double rotation);
    void upuscPilke(double y);
    void odbijPilke();

    // The first element with that id, or nullptr.
    Przeszkoda_Fizyka* znajdzPrzeszkode(int id) const;
    void onKolizja(platform::physics::Body& a, platform::physics::Body& b);
    static double rad2deg(double radians) { return Katy::naStopnie(radians); }
    static double deg2rad(double degrees) { return Katy::naRadiany(degrees); }
    static double wartoscBezwzgledna(double v);

    platform::physics::Space& space() { return *space_; }
    // The scene's static world anchor; it is in every space.
    platform::physics::Body& kotwica() { return kotwica_; }
    std::string toString() const;

    cpVect grawitacja{0, 600};
    double wysOkna = 0.0;
    Sila_Fizyka::ListaPrzeszkod przeszkody;
    std::map<int, std::unique_ptr<Sila_Fizyka>> sily;
    // The slowing fields' one list of deformers (CREATE_DEFORMERS builds it);
    // it goes with the board's elements.
    std::vector<Deformator_Spowalniacz> deformatory;
    int iloscDoWyslania = 0;
    double predkoscPilkiX = 0.0;
    double predkoscPilkiY = 0.0;

private:
    void nowaPrzestrzen();
    void utworzPrzeszkode(const RekordPrzeszkody& rekord);
    void powiazPrzeszkody();
    void odpalWszystkieAkcje();
    void resetujPrzeszkody();
    void resetujSily();
    void zapiszPozycje();
    Przeszkoda_Fizyka& pilka();
    Sila_Fizyka& sila(int id);

    SimulationWorker& simulationWorker_;
    platform::physics::Body kotwica_;
    // How the space was filled when the board was built, then at each START.
    platform::physics::Space::Order porzadek_;
    std::unique_ptr<platform::physics::Space> space_;  // goes before the bodies, detaching every one
    platform::physics::Space::Subscription sluchaczKolizji_;  // onKolizja on the space of now
};
