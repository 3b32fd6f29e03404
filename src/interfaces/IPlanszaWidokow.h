#pragma once

#include "platform/display/Sprite.h"

class Przeszkoda_Widok;
class Sila_Widok;
class WorkerKomunikator;
struct DanePrzeszkody;

// What the element and force views ask of the board they stand on. The board
// implements it; a view finds it as its nearest ancestor.
class IPlanszaWidokow {
public:
    virtual ~IPlanszaWidokow() = default;

    // The board's trwaReset: elements are tweening back after a reset.
    virtual bool czyTrwaReset() const = 0;
    // Stops a running attempt and sends RESET.
    virtual void stopGry() = 0;
    // A force was grabbed: allow the rotation ring, show the trash button,
    // make it the selected force (wybranaSila, idWybranejSily).
    virtual void chwycSile(Sila_Widok& sila) = 0;
    // The ring at the force's pose, tied to it and shown.
    virtual void pokazPierscien(Sila_Widok& sila) = 0;
    virtual void przesunPierscien(double x, double y) = 0;
    // The worker link, or null when the board has none.
    virtual WorkerKomunikator* komunikator() = 0;

    // Sends BOUNCE_BALL.
    virtual void odbijPilke() = 0;
    // Redraws the energy battery of the play screen.
    virtual void odswiezBaterie() = 0;

    // A view of an element that the level data does not hold (a chimney's
    // smoke), made and placed as an element record without a layer.
    virtual void utworzPrzeszkodeBezWarstwy(const DanePrzeszkody& rekord) = 0;
    // A destroyed view leaves the element layer; the board keeps it until a
    // reset brings it back or the board is cleared. A view that is not among
    // the destroyed ones stays where it is.
    virtual void zdejmijZniszczony(Przeszkoda_Widok& widok) = 0;

    // The nearest ancestor of `widok` that is a board, or null.
    static IPlanszaWidokow* dla(platform::DisplayObject& widok) {
        for (platform::DisplayObject* o = widok.parent(); o; o = o->parent()) {
            if (auto* plansza = dynamic_cast<IPlanszaWidokow*>(o)) {
                return plansza;
            }
        }
        return nullptr;
    }
};
