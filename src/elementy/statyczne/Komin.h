#pragma once

#include <cstdint>
#include <limits>
#include <optional>

// What both halves of a chimney agree on about the smoke it makes: its id,
// its spawn point (board pixels from the chimney's start position, whatever
// the chimney's scale and rotation) and its scale at the start.
class Komin {
public:
    static constexpr const char* KLASA = "com.zembrikon.elementy.statyczne::Komin";
    static constexpr const char* KLASA_DYMU = "com.zembrikon.elementy.dynamiczne::ChmuraKomin";
    static constexpr double DYM_X = -10.0;
    static constexpr double DYM_Y = -175.0;
    static constexpr double SKALA_DYMU = 0.1;

    // Chimney id x 100000, when that fits the signed 32-bit ids of position
    // frames and is not the ball's 0; none otherwise.
    static std::optional<std::int32_t> idDymu(std::int64_t idKomina) {
        const std::int64_t id = idKomina * 100000;
        if (idKomina == 0 || id > std::numeric_limits<std::int32_t>::max() ||
            id < std::numeric_limits<std::int32_t>::min()) {
            return std::nullopt;
        }
        return static_cast<std::int32_t>(id);
    }
};
