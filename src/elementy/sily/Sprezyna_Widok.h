#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Sila_Widok.h"
#include "interfaces/IOdbijajacaSila.h"

#include <cstdint>

// View of the spring: a clip of the plate that plays once per launch.
class Sprezyna_Widok : public Sila_Widok, public IOdbijajacaSila {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.sily.Sprezyna";
    static constexpr const char* DZWIEK = "64739002";
    static constexpr const char* KLIP = "sila_sprezyna_";

    explicit Sprezyna_Widok(std::uint32_t id);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    // The spring has launched something: the clip from its first frame and
    // the spring sound.
    void odbij() override;

    unsigned szybkoscAnimacji = 30;
};
