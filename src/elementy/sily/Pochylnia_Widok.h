#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Sila_Widok.h"

#include <cstdint>

// View of the ramp: one centred picture.
class Pochylnia_Widok : public Sila_Widok {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.sily.Pochylnia";

    explicit Pochylnia_Widok(std::uint32_t id);
    // The asset names it asks for.
    static ZasobyGry zasoby();
};
