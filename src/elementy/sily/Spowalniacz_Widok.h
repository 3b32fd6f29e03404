#pragma once

#include "core/ZasobyGry.h"
#include "elementy/Sila_Widok.h"
#include "platform/display/Disc.h"
#include "platform/particles/ParticleSystem.h"

#include <cstdint>

// View of the slowing field: a grey disc of its reach, an endless particle
// cloud and the field's picture.
class Spowalniacz_Widok : public Sila_Widok {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.sily.Spowalniacz";
    // Names its texture, "texture-spowalniacz2".
    static constexpr const char* CZASTECZKI = "particle-spowalniacz2";

    explicit Spowalniacz_Widok(std::uint32_t id);
    // The asset names it asks for.
    static ZasobyGry zasoby();

    platform::Disc* tarczaZasiegu = nullptr;
    platform::ParticleSystem* czasteczki = nullptr;  // null when its configuration is missing
};
