#pragma once

class Obiekt_Fizyczny;

// How the scene rates a contact between two of its bodies.
class OcenaKontaktu {
public:
    static constexpr double PROG_UDERZENIA = 0.2;

    // 0.01 x (|cut(pedX1 - pedX2)| + |cut(pedY1 - pedY2)|), each difference
    // cut to a 32-bit integer before its absolute value is taken.
    static double silaUderzenia(const Obiekt_Fizyczny& a, const Obiekt_Fizyczny& b);
    // The top of the picture box (y - wys / 2) lies below the board's height;
    // never for an object without a picture box.
    static bool ponizejPlanszy(const Obiekt_Fizyczny& o, double wysOkna);
    // Moving kinds take hits: "dynamiczna" and "przeszkoda-dynamiczna".
    static bool przyjmujeUderzenia(const Obiekt_Fizyczny& o);
};
