#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Przeszkoda_Widok.h"
#include "platform/display/Image.h"

#include <cstdint>

// View half of the hung cloud: the cloud and, above it, its two lines to the
// partner's hook point 0, laid out once when it is tied and then moved and
// turned with the cloud; a blue hook picture on the partner. Hits are
// silent.
class Chmura_podZaczep_1_Widok : public Przeszkoda_Widok {
public:
    Chmura_podZaczep_1_Widok(std::int32_t id, double posX, double posY, double kat, double skala,
                             std::uint32_t warstwa, std::int32_t idObiektPowiazany = -1);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // Throws std::out_of_range when the partner has no hook point 0.
    void powiazObiekty(Przeszkoda_Widok* partner) override;
    // Line i starts at cloud point i and runs towards the partner's point,
    // ending 2 px short of it.
    void ulozLinki(double dlugosc1, double dlugosc2, Wek2 punkt1, Wek2 punkt2, Wek2 punktPartnera);
    // The distance of point `pa` of `a` from point `pb` of `b`, at their
    // display poses.
    static double odlegloscZaczepow(const Przeszkoda_Widok& a, const Przeszkoda_Widok& b, Wek2 pa, Wek2 pb);
    // No partner; both lines hidden.
    void odczepLinki();

    platform::Image* linka1 = nullptr;
    platform::Image* linka2 = nullptr;

private:
    void ulozLinke(platform::Image& linka, double dlugosc, Wek2 punkt, Wek2 naPlanszyPartnera);
};
