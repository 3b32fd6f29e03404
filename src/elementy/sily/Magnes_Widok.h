#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Sila_Widok.h"
#include "elementy/grafiki/StrzalkaMagnesu.h"
#include "managers/ManagerObiektow.h"
#include "math/Losowanie.h"

#include <cstdint>

// View of the magnet: a dotted range ring, the picture and, while an attempt
// runs, red lightning arrows flying from the ring towards the centre and blue
// ones flying out along the lane (local +y). Arrows come from the view's own
// two pools.
class Magnes_Widok : public Sila_Widok {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.sily.Magnes";
    static constexpr std::size_t PULA = 30;

    explicit Magnes_Widok(std::uint32_t id);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    void rysujZasieg();
    void wyczyscZasieg();
    void utworzPule();
    // One red and one blue arrow a frame while fewer than maxStrzalek fly.
    void update() override;

    int r = 120;
    int maxStrzalek = 80;
    platform::Sprite* warstwaZasiegu = nullptr;
    platform::Sprite* warstwaStrzalek = nullptr;
    Losowanie losuj;
    ManagerObiektow<StrzalkaMagnesu> pulaStrzalek;
    ManagerObiektow<StrzalkaMagnesu> pulaStrzalekNiebieskich;
    StrzalkaMagnesu* strzalka = nullptr;
    StrzalkaMagnesu* strzalkaNiebieska = nullptr;
    double katStrzalki = 0.0;  // degrees
};
