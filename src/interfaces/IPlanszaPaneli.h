#pragma once

#include <string>

class Sila_Widok;
class WorkerKomunikator;

// What the in-game panels, the force holders and the rotation ring ask of the
// board. The board implements it; the play screen hands it to its panels.
class IPlanszaPaneli {
public:
    virtual ~IPlanszaPaneli() = default;

    // graTrwa: an attempt runs.
    virtual bool czyGraTrwa() const = 0;
    // Stops a running attempt (RESET); nothing otherwise.
    virtual void stopGry() = 0;
    // A force dropped from the shop, (x, y) in the play screen's layout units.
    // False when no force could be placed (an unknown class).
    virtual bool dodajSile(const std::string& klasa, double x, double y) = 0;
    // wybranaSila while it is still placed on this board, else null.
    virtual Sila_Widok* wybranaPostawionaSila() const = 0;
    // Takes the selected force off the board (REMOVE_FORCE) and hides the ring.
    virtual void usunSile() = 0;
    virtual unsigned numerSetu() const = 0;
    virtual unsigned numerPlanszy() const = 0;
    // trwaObracanie: the ring is being dragged, the board does not pan.
    virtual void ustawTrwaObracanie(bool trwa) = 0;
    // The worker link, through which the ring sends a turned force's
    // UPDATE_FORCE; null when the board has no link.
    virtual WorkerKomunikator* komunikator() = 0;
};
