#pragma once

#include "platform/worker/ByteBuffer.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One element record of BUILD_BOARD.
struct RekordPrzeszkody {
    std::int32_t id = 0;
    std::string klasa;
    double posX = 0, posY = 0, posRot = 0, skala = 1;
    std::int32_t warstwa = 0;
    std::int32_t idObiektPowiazany = -1;
    bool dodatkowaAkcja = false;
    double dodatkowaWartoscX = 0, dodatkowaWartoscY = 0;
};

// The force record of ADD_FORCE.
struct RekordSily {
    std::int32_t id = 0;
    std::string klasa;
    double x = 0, y = 0;
};

// The force pose of UPDATE_FORCE.
struct PozycjaSily {
    std::int32_t id = 0;
    double x = 0, y = 0, rotation = 0;
};

// Byte layouts of the records that travel with the worker messages. Every
// writer empties the sender's buffer and writes from position 0; every reader
// sets position 0 first. Ids travel
// as 16-bit shorts (low 16 bits kept), reals as 32-bit floats.
class Rekordy {
public:
    // A real as a record carries it: rounded to a 32-bit float (values beyond
    // the float range as infinities). Both sides start from these values.
    static double jakWRekordzie(double v);

    static void zapiszPrzeszkody(platform::ByteBuffer& bufor, std::span<const RekordPrzeszkody> przeszkody);
    static void czytajPrzeszkody(platform::ByteBuffer& bufor, std::vector<RekordPrzeszkody>& przeszkody);
    // The records as the worker reads them from BUILD_BOARD (ids cut to 16
    // bits, reals rounded to floats).
    static std::vector<RekordPrzeszkody> jakPoPrzeslaniu(std::span<const RekordPrzeszkody> przeszkody);

    static void zapiszSile(platform::ByteBuffer& bufor, std::int32_t id, std::string_view klasa, double x, double y);
    static RekordSily czytajSile(platform::ByteBuffer& bufor);

    static void zapiszUsunSile(platform::ByteBuffer& bufor, std::int32_t id);
    static std::int32_t czytajUsunSile(platform::ByteBuffer& bufor);

    static void zapiszPozycjeSily(platform::ByteBuffer& bufor, const PozycjaSily& pozycja);
    static PozycjaSily czytajPozycjeSily(platform::ByteBuffer& bufor);

    // Every real of a record must be finite (the physics engine aborts on
    // anything else): throws std::invalid_argument naming the record and the
    // field otherwise. The force readers check their records themselves.
    static void sprawdz(const RekordPrzeszkody& r);
    static void sprawdz(const RekordSily& r);
    static void sprawdz(const PozycjaSily& p);
};
