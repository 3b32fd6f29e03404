/*
 * Draws one connector as a picture in a container that is moved, turned and stretched so that it
 * spans two anchor points. The constructor fixes the picture and the unit length, uloz()
 * recomputes the pose from the two elements, and zapiszSpoczynek() copies that pose into the rest
 * fields, so it has to follow a uloz().
 */
#include "elementy/dynamiczne/Lacznik_Widok.h"

#include "elementy/Przeszkoda_Widok.h"
#include "core/Tekstury.h"

#include <cmath>
#include <memory>

Lacznik_Widok::Lacznik_Widok(Przeszkoda_Widok* cialo1, Przeszkoda_Widok* cialo2, Wek2 anchor1, Wek2 anchor2,
                             const std::string& tekstura, double dzielnik, double cwiercObrotu)
    : cialo1(cialo1), cialo2(cialo2), anchor1(anchor1), anchor2(anchor2), dzielnik(dzielnik),
      cwiercObrotu_(cwiercObrotu) {
    // The parameter hides the global function of the same name, hence the leading "::".
    auto img = std::make_unique<platform::Image>(::tekstura(tekstura));
    img->setPivot(img->width() / 2, 0);
    grafika = addChild(std::move(img));
}

void Lacznik_Widok::uloz() {
    const Wek2 a = cialo1->naPlanszy(anchor1);
    const Wek2 b = cialo2->naPlanszy(anchor2);
    const double dx = a.x - b.x, dy = a.y - b.y;
    setPosition(static_cast<float>(a.x), static_cast<float>(a.y));
    // The angle is that of A - B, so the quarter turn points local +y at B. With A (0,0), B (0,50)
    // and dzielnik 25 the rotation is 0 and the y scale 2.
    setRotation(static_cast<float>(cwiercObrotu_ + std::atan2(dy, dx)));
    setScaleY(static_cast<float>(std::sqrt(dx * dx + dy * dy) / dzielnik));
}

void Lacznik_Widok::zapiszSpoczynek() {
    posX = x();
    posY = y();
    posRot = rotation();
    skalaStartowa = scaleY();
}
