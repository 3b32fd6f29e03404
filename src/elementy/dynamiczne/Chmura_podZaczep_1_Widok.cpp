/*
 * Draws the hung cloud and its two lines. The lines are children of the cloud, so they are laid
 * out once, in its own coordinates, and follow it without an update. That holds because the
 * physics half keeps the cloud's points at fixed distances from the hook.
 */
#include "elementy/dynamiczne/Chmura_podZaczep_1_Widok.h"

#include "core/Tekstury.h"
#include "elementy/dynamiczne/Chmura_podZaczep_1.h"

#include <cmath>
#include <memory>

namespace {

constexpr const char* TEKSTURA = "chmura_podZaczep_1";
constexpr const char* TEKSTURA_LINKI = "linka3";

std::unique_ptr<platform::Image> linka() {
    auto img = std::make_unique<platform::Image>(tekstura(TEKSTURA_LINKI));
    // With the pivot in the corner, the position is the line's start and rotation turns it about
    // that end.
    img->setPivot(0, 0);
    img->setVisible(false);  // until it is laid out
    return img;
}

}  // namespace

ZasobyGry Chmura_podZaczep_1_Widok::zasoby() { return {.tekstury = {TEKSTURA, TEKSTURA_LINKI}}; }

Chmura_podZaczep_1_Widok::Chmura_podZaczep_1_Widok(std::int32_t id, double posX, double posY, double kat,
                                                   double skala, std::uint32_t warstwa,
                                                   std::int32_t idObiektPowiazany)
    : Przeszkoda_Widok(id, posX, posY, kat, skala) {
    _warstwa = warstwa;
    setIdObiektPowiazany(idObiektPowiazany);
    auto l1 = linka();
    auto l2 = linka();
    _grafika(TEKSTURA);
    // Added after the cloud's picture so that the lines are drawn over it.
    linka1 = addChild(std::move(l1));
    linka2 = addChild(std::move(l2));
    typ = "dynamiczna";
}

void Chmura_podZaczep_1_Widok::powiazObiekty(Przeszkoda_Widok* partner) {
    Przeszkoda_Widok::powiazObiekty(partner);
    if (!partner) return;
    // Read first: a partner without the point throws before its hook picture is switched on.
    const Wek2 a = partner->punktZaczepu(Chmura_podZaczep_1::ZACZEP_PARTNERA);
    partner->wlaczZaczep(Chmura_podZaczep_1::ZACZEP_PARTNERA, "niebieski");
    const double d1 = odlegloscZaczepow(*partner, *this, a, Chmura_podZaczep_1::P1);
    const double d2 = odlegloscZaczepow(*partner, *this, a, Chmura_podZaczep_1::P2);
    ulozLinki(d1, d2, Chmura_podZaczep_1::P1, Chmura_podZaczep_1::P2, a);
}

double Chmura_podZaczep_1_Widok::odlegloscZaczepow(const Przeszkoda_Widok& a, const Przeszkoda_Widok& b, Wek2 pa,
                                                   Wek2 pb) {
    // The two points are local to different objects, so both go to board coordinates before they
    // are compared.
    const Wek2 na = a.naPlanszy(pa), nb = b.naPlanszy(pb);
    return std::hypot(na.x - nb.x, na.y - nb.y);
}

void Chmura_podZaczep_1_Widok::ulozLinki(double dlugosc1, double dlugosc2, Wek2 punkt1, Wek2 punkt2,
                                         Wek2 punktPartnera) {
    // Needs a tied partner: odczepLinki sets obiektPowiazany to null.
    const Wek2 a = obiektPowiazany->naPlanszy(punktPartnera);
    ulozLinke(*linka1, dlugosc1, punkt1, a);
    ulozLinke(*linka2, dlugosc2, punkt2, a);
}

void Chmura_podZaczep_1_Widok::ulozLinke(platform::Image& linka, double dlugosc, Wek2 punkt, Wek2 a) {
    const Wek2 p = naPlanszy(punkt);
    linka.setPosition(static_cast<float>(punkt.x), static_cast<float>(punkt.y));
    linka.setWidth(static_cast<float>(dlugosc - 2));
    // The angle is measured on the board but set on a child, so the cloud's own turn is taken off:
    // -1.5 rad on the board under a cloud turned by 0.2 gives -1.7.
    linka.setRotation(static_cast<float>(std::atan2(a.y - p.y, a.x - p.x) - rotation()));
    linka.setVisible(true);
}

// The lines stay as hidden children, and a later tying shows them again through ulozLinke.
void Chmura_podZaczep_1_Widok::odczepLinki() {
    setIdObiektPowiazany(0);
    obiektPowiazany = nullptr;
    linka1->setVisible(false);
    linka2->setVisible(false);
}
