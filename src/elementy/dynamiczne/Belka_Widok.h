#pragma once

#include "elementy/Przeszkoda_Widok.h"
#include "elementy/dynamiczne/Belki.h"

#include <cstdint>

class Lacznik_stalowy_Widok;

// View half of a steel beam: its picture and the two steel cables to its
// partner on the board's rope layer, laid again after every positions frame
// and tweened back on reset.
class Belka_Widok : public Przeszkoda_Widok {
public:
    static constexpr double CZAS_POWROTU = 0.8;

    Belka_Widok(const OpisBelki& opis, std::int32_t id, double posX, double posY, double kat, double skala,
                std::uint32_t warstwa, std::int32_t idObiektPowiazany);

    // Lays both cables out from the start poses; throws std::out_of_range
    // when the partner lacks hook point 0 or 1, or the one its twin's first
    // joint holds.
    void powiazObiekty(Przeszkoda_Widok* partner) override;
    // Both cables laid again from the current poses.
    void update() override;
    // Half transparent, both cables tween back to their rest poses in 0.8 s,
    // turning the short way, their lengths kept; opaque again once the
    // second is back.
    void resetElementowPowiazanych() override;
    // Both cables leave the board.
    void usun() override;

    const OpisBelki& opis;
    Lacznik_stalowy_Widok* lacznik1 = nullptr;
    Lacznik_stalowy_Widok* lacznik2 = nullptr;

private:
    Lacznik_stalowy_Widok* dodajLacznik(platform::Sprite& warstwa, Przeszkoda_Widok& partner, std::size_t nr);
};
