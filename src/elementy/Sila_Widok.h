#pragma once

#include "math/Wek2.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

#include <cstdint>
#include <limits>
#include <set>
#include <string>

// Main-side base of the five placed forces. A touch on a placed force stops
// the attempt, selects the force and drags it; lifting the finger sends its
// pose as UPDATE_FORCE. Board pixels, rotation in radians.
class WorkerKomunikator;

class Sila_Widok : public platform::Sprite {
public:
    explicit Sila_Widok(std::uint32_t id);

    // grafika := an image of the texture, pivot at its centre.
    virtual void _grafika(const std::string& nazwaTekstury);
    // Per frame while an attempt runs.
    virtual void update() {}
    virtual void wznowAnimacje() {}
    virtual void zatrzymajAnimacje() {}
    virtual void onTouch(platform::TouchEvent& event);
    // Its UPDATE_FORCE record (id, position, rotation) through `link`.
    void wyslijPozycje(WorkerKomunikator& link) const;

    std::uint32_t id;
    std::string nazwaKlasy;
    std::string typ = "sila";
    platform::Image* grafika = nullptr;
    platform::MovieClip* animacja = nullptr;
    Wek2 punktPoczatkowy;
    double przesuniecieDotykuX = std::numeric_limits<double>::quiet_NaN();
    double przesuniecieDotykuY = std::numeric_limits<double>::quiet_NaN();

private:
    // Through the link of the board it stands on, if any.
    void wyslijPozycje();

    std::set<int> odrzuconeDotyki_;  // touches that began during a reset's return
};
