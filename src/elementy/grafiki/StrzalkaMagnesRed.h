#pragma once

#include "elementy/grafiki/StrzalkaMagnesu.h"

// The red arrow: flies from the magnet's range ring towards its centre.
class StrzalkaMagnesRed : public StrzalkaMagnesu {
public:
    static constexpr Wyglad WYGLAD{"piorun_czerwony1_", 1.6, 0.8, 2.0f, 0.8f, 0.0f};

    explicit StrzalkaMagnesRed(Losowanie& losuj) : StrzalkaMagnesu(WYGLAD, losuj) {}
};
