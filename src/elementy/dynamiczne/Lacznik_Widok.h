#pragma once

#include "math/Wek2.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

#include <string>

class Przeszkoda_Widok;

// A picture stretched between a point of one element and a point of another
// (rope, chain and steel cable pieces). The picture hangs from the middle of
// its top edge along the container's local +y axis and is `dzielnik` pixels
// long at scale 1, so a laid connector reaches exactly from A to B. Laying
// reads the two elements' current poses and writes four display properties;
// it makes no objects.
class Lacznik_Widok : public platform::Sprite {
public:
    Lacznik_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1, Wek2 anchor2,
                  const std::string& tekstura, double dzielnik, double cwiercObrotu);

    // At A (anchor1 of cialo1 on the board), turned by a quarter turn plus
    // the angle of A - B, scaled along y by |A - B| / dzielnik. Anchors are
    // never scaled by the elements' scale.
    void uloz();
    // The current pose becomes the rest pose.
    void zapiszSpoczynek();
    // From A to B as last laid (or as tweened).
    double dlugosc() const { return scaleY() * dzielnik; }

    Przeszkoda_Widok* cialo1;
    Przeszkoda_Widok* cialo2;
    const Wek2 anchor1;
    const Wek2 anchor2;
    platform::Image* grafika = nullptr;
    double dzielnik;
    double posX = 0.0, posY = 0.0, posRot = 0.0;
    double skalaStartowa = 1.0;

private:
    double cwiercObrotu_;
};
