#pragma once

#include "elementy/grafiki/StrzalkaMagnesu.h"

// The blue arrow: flies from the magnet's centre out along its lane.
class StrzalkaMagnesBlue : public StrzalkaMagnesu {
public:
    static constexpr Wyglad WYGLAD{"piorun_niebieski1_", 0.8, 0.4, 1.0f, 1.0f, 1.0f};

    explicit StrzalkaMagnesBlue(Losowanie& losuj) : StrzalkaMagnesu(WYGLAD, losuj) {}
};
